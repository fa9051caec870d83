#pragma once
// Bytes that cross a serial line or pseudo-terminal order what each side
// did before sending them before what the other side does after reading
// them. The kernel gives that order; ThreadSanitizer cannot see it, so
// both ends say it here (nothing happens in other builds).
class LineOrder {
 public:
  // Before bytes are written to a line.
  static void Sending();
  // After bytes were read from a line.
  static void Received();
};

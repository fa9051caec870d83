#pragma once

// The program's trace and log facility. Trace calls carry a level, the
// source file, the line and a printf-style text; the sink discards them, so
// nothing is formatted or written. Never instantiated.
class HLogPrint {
 public:
  HLogPrint() = delete;

  static constexpr const char* kLogName = "KM31.LOG";

  // Start and end banners of the application run.
  static void Start();
  static void End();
  static void Print(int level, int reserved, const char* file, int line, const char* format, ...);
  // The trace entry of the alignment and serial code.
  static void DebugTrace(const char* format, ...);
};

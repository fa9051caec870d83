#pragma once

// The caps-, num- and scroll-lock indicators of the keyboard (all off where
// the display does not tell).
struct LockKeys {
  bool caps = false;
  bool num = false;
  bool scroll = false;
  static LockKeys Read();
};

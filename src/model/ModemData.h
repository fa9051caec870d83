#pragma once
#include <cstdint>

// Modem unit settings; the timers count half seconds.
class ModemData {
 public:
  ModemData() = default;
  virtual ~ModemData() = default;

  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  int modemFunc0 = 0;
  int modemFunc1 = 83;
  int modemFunc2 = 0;
  int modemMisc = 5;
  int fadeTimer = 5;
  int pttFailTimer = 5;
};

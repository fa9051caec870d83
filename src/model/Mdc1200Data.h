#pragma once
#include <cstdint>
#include <string>

#include "model/MdcAccessors.h"

// The MDC1200 settings: ANI timing and switches, and eleven pairs of
// message value and PTT ID (pair 0 the emergency pair), four hex digits each.
class Mdc1200Data {
 public:
  static constexpr int kPairs = kMdcPairs;
  static constexpr int kMaxDelayMs = 1000;
  static constexpr int kDelayUnitMs = 20;

  Mdc1200Data() = default;
  virtual ~Mdc1200Data() = default;

  void SetDefaults();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  // A typed PTT ID or message value, zero-filled on the left to four digits;
  // a PTT ID of 0000 is not a radio's identity and becomes 0001.
  static std::string PttIdOfText(const std::string& text);
  static std::string MessageValueOfText(const std::string& text);

  int aniDelay = 0;  // 20 ms units
  int aniLockout = 0;
  int aniPress = 0;
  int aniRelease = 0;
  int waitTone = 0;
  int courtesyTone = 0;
  int aniWithSubAudio = 0;
  std::string messageValue[kPairs];
  std::string pttId[kPairs];
};

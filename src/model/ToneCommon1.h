#pragma once
#include <cstdint>

// Common signalling parameters, part 1. The only reader and writer of the
// image's signalling-family bit, which it shares with TheOptionState.
class ToneCommon1 {
 public:
  ToneCommon1() = default;
  virtual ~ToneCommon1() = default;

  void SetDefaults2Tone();
  void SetDefaults5Tone();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  int tagDisplay = 0;
  int aniDisplay = 0;
  int displayDigit[8] = {};
  int groupTone = 0;
  int repeatTone = 0;
  int lastTone = 0;  // 0 none, n tone digit n - 1
  int compareDigit[8] = {};
  int callEncode[6] = {};  // calls 1-5, then the emergency call
};

#pragma once
#include <cstdint>

// Common signalling parameters, part 2: timings and options. The tag
// display bit is shared with ToneCommon1.
class ToneCommon2 {
 public:
  ToneCommon2() = default;
  virtual ~ToneCommon2() = default;

  void SetDefaults2Tone();
  void SetDefaults5Tone();
  void LoadFromImage(const std::uint8_t* img);
  // A first decode tone above 15 is written as none (255); with a first
  // decode tone on a model with the decode-tone option the minimum decode
  // digit is written as 0.
  void StoreToImage(std::uint8_t* img) const;

  int GetTagDisplay() const { return tagDisplay; }
  void SetTagDisplay(int value) { tagDisplay = value ? 1 : 0; }

  int clearToTranspond = 0;
  int pttCall = 0;
  int autoResetBeep = 0;
  int decodeOption = 0;
  int periodicAni = 0;
  int aniLockout = 0;
  int extendedFirstTone = 0;
  int secondLastGap = 0;
  int lastGap = 0;
  int leadInDelay = 0;
  int leadOutDelay = 0;
  int transpondDelay = 0;
  int clearToTranspondTime = 0;
  int autoResetTime = 0;
  int beepRepeatCount = 0;
  int beepRepeatInterval = 0;
  int idDecodeTime = 0;
  int ackDecodeTime = 0;
  int ackRetries = 0;
  int autoTxTime = 0;
  int minDecodeDigit = 0;
  int tagDisplay = 1;
  int firstDecodeTone = 0;
  int accBackup = 0;
  int accPortBackup[4] = {};
};

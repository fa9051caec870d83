#pragma once
#include <cstdint>

// Option-unit settings of the Option screen. Loading also decodes the option
// unit into TheOptionState; storing writes it from there.
class OptionUnitData {
 public:
  // Sets only encryptionType: users load the object before reading it.
  OptionUnitData();
  virtual ~OptionUnitData() = default;

  void LoadFromImage(const std::uint8_t* img);
  // Also drops encryptionType to 0 unless the unit is 1.
  void StoreToImage(std::uint8_t* img) const;

  std::uint8_t lcdDisplay = 0;              // 0 "Normal", 1 "Inverted"
  std::uint8_t lighting = 0;                // 1 = lighting on
  std::uint8_t beep = 0;                    // 1 = beep on
  mutable std::uint8_t encryptionType = 0;  // 0 "ZCU-12", 1 "Hi Level"; not in the image
  std::uint8_t sqlLevelOffset = 0;
  std::uint8_t dtmfKeypad = 0;
  std::uint8_t dtmfOption = 0;
  std::uint8_t lcdContrast = 0;
  std::uint8_t dimmerLevel = 0;
  std::uint8_t keyLock = 0;
  std::uint8_t passThroughFlag = 0;
  std::uint8_t subBandUnit = 0;  // product type 2: kind 0-2, else 0/1
  std::uint8_t recMode = 0;
  std::uint8_t playMode = 0;
  std::uint8_t powerOnRec = 0;
  std::uint8_t keypadMic = 0;  // 0 "Enable", 1 "Disable"
  std::uint8_t previousUnitCode = 0;
  std::uint8_t unitChanged = 0;
  std::uint8_t audioPitch = 0;
};

#pragma once
#include <cstdint>
#include <string>

// General radio options: the Power Saving and Miscellaneous settings and the
// power-on text.
class OptionData {
 public:
  OptionData();
  virtual ~OptionData() = default;

  void SetDefaults();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;
  // Only the power-on text and the Power Saving fields.
  void StorePowerSaving(std::uint8_t* img) const;

  std::string powerOnTag;  // 12 characters
  std::uint8_t txTimer = 0;
  std::uint8_t penaltyTimer = 0;
  std::uint8_t releaseTimer = 0;
  std::uint8_t autoPowerOff = 0;
  std::uint8_t rxSaveRatio = 0;
  std::uint8_t beepLevel = 0;
  std::uint8_t micGain = 0;
  std::uint8_t lampMode = 0;
  std::uint8_t rxLamp = 0;
  std::uint8_t afVrMin = 0;
  std::uint8_t systemSave = 0;
  std::uint8_t extMicGain = 3;  // handheld only
  std::uint8_t txPowerLimit = 0;
  std::uint8_t dcsComplement = 0;
  std::uint8_t powerOnCondition = 0;
  std::uint8_t pttDelay = 0;
  std::uint8_t bell = 0;
  std::uint8_t monitorMode = 0;
  std::uint8_t noiseCancelMic = 0;
  std::uint8_t tailElimOn = 0;
  std::uint8_t tailElim180 = 0;
  std::uint8_t cloning = 0;
  std::uint8_t lchkMode = 0;
  std::uint8_t lchkBeep = 0;
  std::uint8_t lchkTxTime = 0;
  std::uint8_t externalPtt = 0;
  std::uint8_t offHookScan = 0;
  std::uint8_t offHookSignalling = 0;
  std::uint8_t offHookCall4 = 0;
  std::uint8_t onHookCall5 = 0;
  std::uint8_t hornAlertTime = 0;
  std::uint8_t powerOnKeyLock = 0;
  std::uint8_t micPtt = 0;  // the same bit as systemSave; stored after it
  std::uint8_t rssiBeepMid = 0;
  std::uint8_t rssiBeepLow = 0;
  std::uint8_t userLedOn = 0;   // handheld only, 10 ms units
  std::uint8_t userLedOff = 0;  // handheld only, 10 ms units
};

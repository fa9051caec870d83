#pragma once
#include <cstdint>

// Programmable keys and front-panel options, with the tables of functions
// already in use that the Key Function and Front Panel screens offer once.
class KeyFunctions {
 public:
  static constexpr int kHandheldKeys = 12;
  static constexpr int kMobileKeys = 14;
  static constexpr int kTogglePositions = 3;
  static constexpr int kPanelLeds = 2;
  static constexpr int kKeyFunctionMarks = 67;  // mark m stands for function m + 1
  static constexpr int kLedFunctionMarks = 16;
  // In-use tables.
  enum { kMainKeys = 0, kMicKeys = 1, kKeypadKeys = 2 };
  // Functions that the screens and checks refer to.
  static constexpr int kDualWatch = 4;
  static constexpr int kToggleDualWatch = 2;
  static constexpr int kGroupLockKey = 64;

  KeyFunctions();
  virtual ~KeyFunctions() = default;

  void SetDefaults();
  void SetDefaultKeys();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;
  // Only the front-panel fields and the panel LEDs (file conversion).
  void LoadSubset(const std::uint8_t* img);
  void StoreSubset(std::uint8_t* img) const;

  // True when a key or toggle position holds Dual Watch.
  bool HasDualWatchKey() const;
  // Reminds the user (message 54) to enable PRI in a group when a Dual Watch
  // key exists and none of the 32 groups has a priority channel;
  // groupPriority holds each group's priority position (0 none).
  void CheckDualWatchPriority(const std::uint8_t* groupPriority) const;
  // The same over the groups of the document's channel table.
  void CheckDualWatchPriority() const;

  // 0 when a handheld older than firmware 1.43 (version: the radio's two
  // BCD bytes, high first) has the group lock key on one of its keys.
  static int IsGroupLockKeySupported(unsigned version, const std::uint8_t* img);
  // Replaces the group lock key on the handheld keys of img by None.
  static void ClearGroupLockKey(std::uint8_t* img);

  std::uint8_t setModeLock = 0;
  std::uint8_t rotarySwitchMode = 0;
  std::uint8_t pttLock = 0;
  std::uint8_t dialLock = 0;
  std::uint8_t keyLock = 0;
  std::uint8_t keyHoldTime = 0;
  std::uint8_t handheldKeys[kHandheldKeys] = {};
  std::uint8_t toggleSwitch[kTogglePositions] = {};
  std::uint8_t mobileKeys[kMobileKeys] = {};
  std::uint8_t panelLed[kPanelLeds] = {};
  std::uint8_t keyInUse[3][kKeyFunctionMarks] = {};
  std::uint8_t ledInUse[kLedFunctionMarks] = {};

 private:
  void LoadFrontPanel(const std::uint8_t* img);
  void StoreFrontPanel(std::uint8_t* img) const;
  void LoadLeds(const std::uint8_t* img);
  void StoreLeds(std::uint8_t* img) const;
  void BuildHandheldMarks();
  void BuildMobileMarks();
  void Mark(int table, unsigned function);
};

// Key function of the in-use tables that toggle-switch function t stands for.
int ToggleKeyFunction(unsigned toggle);

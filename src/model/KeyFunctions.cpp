/*
 * Moves key, toggle-switch, front-panel and LED settings between the image and the members, keys
 * as screen codes, and derives the in-use tables from them. The radio kind in TheRadioSetup picks
 * the handheld or mobile branch, and the LCD type and TheOptionState decide which functions are
 * dropped, so both objects must be decoded before LoadFromImage. Values are cleaned on the way in;
 * storing writes the members as they stand. The tables are set by loads and defaults, so assigning
 * to a key member directly leaves them unchanged.
 */
#include "model/KeyFunctions.h"

#include <algorithm>
#include <cstring>

#include "dialogs/520_frontpanel.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/KeyAccessors.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioSetup.h"
#include "platform/MessageBox.h"

namespace {
constexpr unsigned kMaxToggle = 14;
constexpr unsigned kMaxLed = 15;
constexpr unsigned kFirstInvalidMobileCode = 67;
constexpr int kHandheldMicKeys[] = {4, 5};
constexpr int kFilteredHandheldKeys = 10;  // the 2-tone filter covers keys 0-9
constexpr int kFirstKeypadKey = 8;
// Mobile keys a set without a display does not have.
constexpr int kNoDisplayMobileKeys[] = {1, 3, 4, 5, 7, 8};
constexpr int kGroupCount = 32;

// Without a set-up this gives 0, and the code below then takes the mobile branch.
int RawProductType() { return TheRadioSetup ? TheRadioSetup->productType : 0; }
bool IsHandheld() { return RawProductType() != 0; }
bool IsTwoTone() { return TheOptionState && TheOptionState->signallingFamily == 1; }

// The 5-tone status and code functions do not exist in the 2-tone family.
unsigned FilterTwoTone(unsigned code) {
  bool fiveToneOnly = code == 23 || (code >= 45 && code <= 48);
  return fiveToneOnly && IsTwoTone() ? 0 : code;
}

void ReadHandheldKeys(const std::uint8_t* img, std::uint8_t (&keys)[KeyFunctions::kHandheldKeys]) {
  for (int i = 0; i < KeyFunctions::kHandheldKeys; ++i) {
    unsigned code = KeyCodeImageToScreen(fgetHandheldKey(img, i));
    // Keys 10 and 11 keep a 5-tone code even in the 2-tone family.
    if (i < kFilteredHandheldKeys) code = FilterTwoTone(code);
    keys[i] = static_cast<std::uint8_t>(code);
  }
}

void WriteHandheldKeys(std::uint8_t* img, const std::uint8_t (&keys)[KeyFunctions::kHandheldKeys]) {
  for (int i = 0; i < KeyFunctions::kHandheldKeys; ++i)
    fsetHandheldKey(img, i, KeyCodeScreenToImage(keys[i]));
}
}  // namespace

int ToggleKeyFunction(unsigned toggle) {
  // Indexed by the toggle value: 2 gives 4 (Dual Watch) and 9 gives 26. The map needs kMaxToggle +
  // 1 entries, or the bound below lets an index run past it.
  static constexpr int kMap[] = {0, 3, 4, 5, 6, 7, 8, 35, 58, 26, 59, 60, 61, 62, 63};
  return toggle <= kMaxToggle ? kMap[toggle] : 0;
}

KeyFunctions::KeyFunctions() { SetDefaults(); }

void KeyFunctions::SetDefaults() {
  setModeLock = 0;
  rotarySwitchMode = 0;
  pttLock = 0;
  dialLock = 1;
  keyLock = 1;
  keyHoldTime = 0;
  SetDefaultKeys();
  std::fill(std::begin(panelLed), std::end(panelLed), 0);
  std::fill(std::begin(ledInUse), std::end(ledInUse), 0);
}

// Clears all in-use tables but resets only the keys of the current radio kind; the other kind's
// arrays keep their values. After a change of kind it has to be called again.
void KeyFunctions::SetDefaultKeys() {
  std::memset(keyInUse, 0, sizeof keyInUse);
  if (!IsHandheld()) {
    std::fill(std::begin(mobileKeys), std::end(mobileKeys), 0);
    return;
  }
  std::fill(std::begin(handheldKeys), std::end(handheldKeys), 0);
  handheldKeys[2] = 1;  // [Monitor]: MON
  handheldKeys[3] = 2;  // [Lamp]: LAMP
  toggleSwitch[0] = 3;  // Low
  toggleSwitch[1] = 0;
  toggleSwitch[2] = 9;  // LCD INV
  // Marks for the four assignments above: MON, LAMP, and toggle values 3 and 9, which
  // ToggleKeyFunction maps to 5 and 26. A different default needs a different mark here.
  for (int function : {1, 2, 5, 26}) Mark(kMainKeys, function);
}

// Function 1 uses slot 0 and function 67 slot 66; 0 means no function and marks nothing.
void KeyFunctions::Mark(int table, unsigned function) {
  // Codes past the table cannot be offered on any key; they mark nothing.
  if (function >= 1 && function <= kKeyFunctionMarks) keyInUse[table][function - 1] = 1;
}

void KeyFunctions::LoadFrontPanel(const std::uint8_t* img) {
  setModeLock = static_cast<std::uint8_t>(fgetSetModeLock(img));
  rotarySwitchMode = static_cast<std::uint8_t>(fgetRotarySwitchMode(img));
  pttLock = static_cast<std::uint8_t>(fgetPttLock(img));
  dialLock = static_cast<std::uint8_t>(fgetDialLock(img));
  keyLock = static_cast<std::uint8_t>(fgetKeyLock(img));
  keyHoldTime = static_cast<std::uint8_t>(fgetKeyHoldTime(img));
}

void KeyFunctions::StoreFrontPanel(std::uint8_t* img) const {
  fsetSetModeLock(img, setModeLock);
  fsetRotarySwitchMode(img, rotarySwitchMode);
  fsetPttLock(img, pttLock);
  fsetDialLock(img, dialLock);
  fsetKeyLock(img, keyLock);
  fsetKeyHoldTime(img, keyHoldTime);
}

void KeyFunctions::LoadLeds(const std::uint8_t* img) {
  std::fill(std::begin(ledInUse), std::end(ledInUse), 0);
  for (int i = 0; i < kPanelLeds; ++i) {
    unsigned v = fgetPanelLed(img, i);
    // Larger values become 0, which also keeps v - 1 inside ledInUse; the next StoreLeds writes
    // that 0 to the image.
    if (v > kMaxLed) v = 0;
    panelLed[i] = static_cast<std::uint8_t>(v);
    if (v >= 1) ledInUse[v - 1] = 1;
  }
}

void KeyFunctions::StoreLeds(std::uint8_t* img) const {
  for (int i = 0; i < kPanelLeds; ++i) fsetPanelLed(img, i, panelLed[i]);
}

void KeyFunctions::BuildHandheldMarks() {
  std::fill(std::begin(keyInUse[kMainKeys]), std::end(keyInUse[kMainKeys]), 0);
  for (int i = 0; i < kHandheldKeys; ++i) {
    // Keys 4 and 5 mark a table of their own, so a function on one of them does not count as used
    // for the main keys.
    bool micKey = std::find(std::begin(kHandheldMicKeys), std::end(kHandheldMicKeys), i) !=
                  std::end(kHandheldMicKeys);
    Mark(micKey ? kMicKeys : kMainKeys, handheldKeys[i]);
  }
  // Toggle values have their own numbering and are translated before sharing the table: toggle 2
  // marks function 4.
  for (auto t : toggleSwitch) Mark(kMainKeys, static_cast<unsigned>(ToggleKeyFunction(t)));
}

// Keys 0-7 and 8-13 mark separate tables, so a function used in one group still counts as free in
// the other.
void KeyFunctions::BuildMobileMarks() {
  std::fill(std::begin(keyInUse[kMainKeys]), std::end(keyInUse[kMainKeys]), 0);
  std::fill(std::begin(keyInUse[kKeypadKeys]), std::end(keyInUse[kKeypadKeys]), 0);
  for (int i = 0; i < kMobileKeys; ++i)
    Mark(i < kFirstKeypadKey ? kMainKeys : kKeypadKeys, mobileKeys[i]);
}

void KeyFunctions::LoadFromImage(const std::uint8_t* img) {
  LoadFrontPanel(img);
  if (IsHandheld()) {
    ReadHandheldKeys(img, handheldKeys);
    for (int i = 0; i < kTogglePositions; ++i) {
      unsigned v = fgetToggleSwitch(img, i);
      // The four-bit field can hold 15, one past the last toggle function; that value is read as
      // 0.
      toggleSwitch[i] = static_cast<std::uint8_t>(v > kMaxToggle ? 0 : v);
    }
    BuildHandheldMarks();
  } else {
    for (int i = 0; i < kMobileKeys; ++i) {
      unsigned code = KeyCodeImageToScreen(fgetMobileKey(img, i));
      // The limit applies to screen codes, so the translation comes first: image code 88 is 61
      // here and stays, though it is above 67 as stored.
      if (code >= kFirstInvalidMobileCode) code = 0;
      mobileKeys[i] = static_cast<std::uint8_t>(FilterTwoTone(code));
    }
    // This comes before the marks are built, so functions on keys the set lacks do not count as
    // used.
    if (TheRadioSetup && TheRadioSetup->lcdType == 0)
      for (int i : kNoDisplayMobileKeys) mobileKeys[i] = 0;
    BuildMobileMarks();
  }
  LoadLeds(img);
}

// Writes the key bytes of the current kind alone, because the two layouts share bytes and a second
// write would overwrite the first.
void KeyFunctions::StoreToImage(std::uint8_t* img) const {
  StoreFrontPanel(img);
  if (IsHandheld()) {
    WriteHandheldKeys(img, handheldKeys);
    for (int i = 0; i < kTogglePositions; ++i) fsetToggleSwitch(img, i, toggleSwitch[i]);
  } else {
    fsetMobileKeyFunctions(img, mobileKeys);
  }
  StoreLeds(img);
}

// Leaves the keys, the toggle positions and keyInUse alone, while LoadLeds rebuilds ledInUse.
void KeyFunctions::LoadSubset(const std::uint8_t* img) {
  LoadFrontPanel(img);
  LoadLeds(img);
}

void KeyFunctions::StoreSubset(std::uint8_t* img) const {
  StoreFrontPanel(img);
  StoreLeds(img);
}

// Searches the current kind's keys only, since the other kind's array may hold values from earlier
// use.
bool KeyFunctions::HasDualWatchKey() const {
  if (!IsHandheld())
    return std::find(std::begin(mobileKeys), std::end(mobileKeys), kDualWatch) !=
           std::end(mobileKeys);
  // The last four handheld keys cannot take Dual Watch.
  if (std::find(handheldKeys, handheldKeys + 8, kDualWatch) != handheldKeys + 8) return true;
  return std::find(std::begin(toggleSwitch), std::end(toggleSwitch), kToggleDualWatch) !=
         std::end(toggleSwitch);
}

void KeyFunctions::CheckDualWatchPriority(const std::uint8_t* groupPriority) const {
  if (!HasDualWatchKey()) return;
  // A null array counts as no group having a priority channel, so the reminder appears.
  bool anyPriority = groupPriority && std::any_of(groupPriority, groupPriority + kGroupCount,
                                                  [](std::uint8_t p) { return p != 0; });
  if (!anyPriority) MessageById(IDS_DUAL_WATCH_NEEDS_PRIORITY, MB_OK, MB_ICONQUESTION);
}

void KeyFunctions::CheckDualWatchPriority() const {
  CheckDualWatchPriority(TheChannelTable ? TheChannelTable->priority : nullptr);
}

int KeyFunctions::IsGroupLockKeySupported(unsigned version, const std::uint8_t* img) {
  int pt = RawProductType();
  // Product types other than 2 and 3 are accepted at every version. BCD bytes with the high one
  // first keep their order as a plain number: 0x0142 is below 0x0143.
  if ((pt != 2 && pt != 3) || version >= 0x0143) return 1;
  std::uint8_t keys[kHandheldKeys];
  ReadHandheldKeys(img, keys);
  return std::find(std::begin(keys), std::end(keys), kGroupLockKey) != std::end(keys) ? 0 : 1;
}

// Reads all twelve keys, replaces screen code 64 and writes all twelve back. Because
// ReadHandheldKeys filters, 5-tone functions on keys 0-9 are also stored as 0 in the 2-tone
// family. The radio kind is not tested here, so img has to be a handheld's.
void KeyFunctions::ClearGroupLockKey(std::uint8_t* img) {
  std::uint8_t keys[kHandheldKeys];
  ReadHandheldKeys(img, keys);
  std::replace(std::begin(keys), std::end(keys), static_cast<std::uint8_t>(kGroupLockKey),
               std::uint8_t{0});
  WriteHandheldKeys(img, keys);
}

#pragma once
#include <cstdint>

#include "model/ImageFieldAccessors.h"

// Key assignments and front-panel fields. Keys are stored with image codes:
// the screen codes 53-59 as 81-87, 60 as 54 and 61-64 as 88-91.
namespace key_field {
constexpr ImageField kPttLock{Area::Eeprom, 54, 5, 1};
constexpr ImageField kDialLock{Area::Eeprom, 54, 6, 1};
constexpr ImageField kKeyLock{Area::Eeprom, 54, 4, 1};
constexpr ImageField kRotarySwitchMode{Area::Settings, 661, 3, 1};
constexpr ImageField kKeyHoldTime{Area::Settings, 662, 2, 2};
constexpr ImageField kSetModeLock{Area::Settings, 667, 5, 1};
// Toggle-switch positions A, centre, B.
constexpr ImageField kToggleSwitch[3] = {
    {Area::Settings, 660, 4, 4}, {Area::Settings, 660, 0, 4}, {Area::Settings, 661, 4, 4}};
constexpr ImageField kPanelLed{Area::Settings, 741, 0, 8, 1};
constexpr int kHandheldKeyOffsets[12] = {644, 645, 646, 647, 648, 649,
                                         654, 655, 656, 657, 658, 659};
constexpr int kMobileKeyOffsets[14] = {644, 645, 648, 649, 650, 651, 652,
                                       653, 654, 655, 656, 657, 658, 659};
}  // namespace key_field

unsigned KeyCodeImageToScreen(unsigned code);
unsigned KeyCodeScreenToImage(unsigned code);

KM_FIELD_ACCESSORS(PttLock, key_field::kPttLock)
KM_FIELD_ACCESSORS(DialLock, key_field::kDialLock)
KM_FIELD_ACCESSORS(KeyLock, key_field::kKeyLock)
KM_FIELD_ACCESSORS(RotarySwitchMode, key_field::kRotarySwitchMode)
KM_FIELD_ACCESSORS(KeyHoldTime, key_field::kKeyHoldTime)
KM_FIELD_ACCESSORS(SetModeLock, key_field::kSetModeLock)

// Raw image codes of handheld key i (0-11) and mobile key i (0-13).
unsigned fgetHandheldKey(const std::uint8_t* img, int i);
void fsetHandheldKey(std::uint8_t* img, int i, unsigned imageCode);
unsigned fgetMobileKey(const std::uint8_t* img, int i);
void fsetMobileKey(std::uint8_t* img, int i, unsigned imageCode);
// Toggle-switch function of position i (0 A, 1 centre, 2 B), as stored.
unsigned fgetToggleSwitch(const std::uint8_t* img, int i);
void fsetToggleSwitch(std::uint8_t* img, int i, unsigned value);
// Panel LED function i (0 byte 741, 1 byte 742), as stored.
unsigned fgetPanelLed(const std::uint8_t* img, int i);
void fsetPanelLed(std::uint8_t* img, int i, unsigned value);

// The 14 mobile keys from screen codes.
void fsetMobileKeyFunctions(std::uint8_t* img, const std::uint8_t (&keys)[14]);

// Model option bits of byte 3 that unlock key functions.
int HasP25EncryptionOption(const std::uint8_t* img);
int HasCallAlertOption(const std::uint8_t* img);

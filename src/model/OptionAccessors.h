/*
 * Maps option settings to bits of the radio image and gives them fget and fset pairs, which
 * OptionData uses to load and store. An ImageField names the area, the byte, the lowest bit and
 * the width in bits; the accessor macros build plain pairs from it, while the hand-written inline
 * pairs convert between the stored code and the value shown. Both kinds share one signature, so a
 * single table can hold them. Several fields share a byte, and SystemSave and MicPtt share one
 * bit, so the order of storing matters there.
 */
#pragma once
#include <cstdint>
#include <string>

#include "model/ImageFieldAccessors.h"

// Fields of OptionData: power saving, miscellaneous and power-on settings.
namespace option_field {
// Bits 4 to 6 of byte 641, so the time is 0 to 7.
constexpr ImageField kHornAlertTime{Area::Settings, 641, 4, 3};
// Byte 642 holds three timers: TX in bits 5-7, penalty in 2-3 and release in 0-1.
constexpr ImageField kTxTimer{Area::Settings, 642, 5, 3};
constexpr ImageField kPenaltyTimer{Area::Settings, 642, 2, 2};
constexpr ImageField kReleaseTimer{Area::Settings, 642, 0, 2};
constexpr ImageField kExternalPtt{Area::Settings, 643, 7, 1};
constexpr ImageField kAutoPowerOff{Area::Settings, 643, 6, 1};
constexpr ImageField kPttDelay{Area::Settings, 643, 5, 1};
constexpr ImageField kMonitorMode{Area::Settings, 643, 3, 1};
constexpr ImageField kRxSaveRatio{Area::Settings, 643, 0, 3};
constexpr ImageField kLampMode{Area::Settings, 661, 2, 1};
// Written by fsetSystemSave and fsetMicPtt alike; the later call decides the bit.
constexpr ImageField kSystemSave{Area::Settings, 662, 7, 1};  // also the mic PTT choice
constexpr ImageField kTailElimOn{Area::Settings, 662, 6, 1};
constexpr ImageField kTailElim180{Area::Settings, 662, 5, 1};
constexpr ImageField kRxLamp{Area::Settings, 662, 4, 1};
constexpr ImageField kDcsComplement{Area::Settings, 662, 1, 1};
constexpr ImageField kCloning{Area::Settings, 662, 0, 1};
constexpr ImageField kOffHookScan{Area::Settings, 663, 7, 1};
constexpr ImageField kOffHookSignalling{Area::Settings, 663, 6, 1};
constexpr ImageField kOffHookCall4{Area::Settings, 663, 5, 1};
constexpr ImageField kOnHookCall5{Area::Settings, 663, 4, 1};
constexpr ImageField kNoiseCancelMic{Area::Settings, 663, 1, 1};
constexpr ImageField kLchkMode{Area::Settings, 666, 0, 2};
constexpr ImageField kPowerOnCondition{Area::Settings, 668, 5, 3};
// With no bit position given the field takes the whole byte, which the gain codes need as they
// reach 253.
constexpr ImageField kMicGain{Area::Settings, 669};
constexpr ImageField kLchkBeep{Area::Settings, 670, 7, 1};
constexpr ImageField kLchkTxTime{Area::Settings, 670, 6, 1};
constexpr ImageField kUserLedOn{Area::Settings, 752};
constexpr ImageField kUserLedOff{Area::Settings, 753};
constexpr ImageField kExtMicGain{Area::Settings, 757};
// Only the offset of this field is used; the text takes this byte and the next 11.
constexpr ImageField kPowerOnTag{Area::Settings, 1024};
constexpr int kPowerOnTagLength = 12;
constexpr ImageField kPowerOnKeyLock{Area::Eeprom, 54, 7, 1};  // stored inverted
// The other four bits of byte 55 are the LCD contrast of OptionUnitAccessors.h, so the width must
// stay 4.
constexpr ImageField kBeepLevel{Area::Eeprom, 55, 0, 4};
constexpr ImageField kAfVrMin{Area::Eeprom, 56};
constexpr ImageField kBell{Area::Eeprom, 57, 6, 1};
// Byte 58 also holds the audio pitch in bits 0-1 and three more options in bits 5-7.
constexpr ImageField kTxPowerLimit{Area::Eeprom, 58, 2, 2};  // 0 and 1 exchanged
}  // namespace option_field

// Microphone gain index 0-6 <-> the stored gain byte; reading takes the
// nearest code, a tie going to the lower index.
unsigned GainCodeToIndex(unsigned code);
// An index above 6 gives the last code, 25.
unsigned GainIndexToCode(unsigned index);

// The power-on text: 12 bytes copied as they are.
std::string fgetPowerOnTag(const std::uint8_t* img);
// Writes the first 12 characters, blank-padded.
void fsetPowerOnTag(std::uint8_t* img, const std::string& tag);

KM_FIELD_ACCESSORS(HornAlertTime, option_field::kHornAlertTime)
KM_FIELD_ACCESSORS(TxTimer, option_field::kTxTimer)
KM_FIELD_ACCESSORS(PenaltyTimer, option_field::kPenaltyTimer)
KM_FIELD_ACCESSORS(ReleaseTimer, option_field::kReleaseTimer)
KM_FIELD_ACCESSORS(ExternalPtt, option_field::kExternalPtt)
KM_FIELD_ACCESSORS(AutoPowerOff, option_field::kAutoPowerOff)
KM_FIELD_ACCESSORS(PttDelay, option_field::kPttDelay)
KM_FIELD_ACCESSORS(MonitorMode, option_field::kMonitorMode)
KM_FIELD_ACCESSORS(RxSaveRatio, option_field::kRxSaveRatio)
KM_FIELD_ACCESSORS(LampMode, option_field::kLampMode)
KM_FIELD_ACCESSORS(SystemSave, option_field::kSystemSave)
KM_FIELD_ACCESSORS(MicPtt, option_field::kSystemSave)
KM_FIELD_ACCESSORS(TailElimOn, option_field::kTailElimOn)
KM_FIELD_ACCESSORS(TailElim180, option_field::kTailElim180)
KM_FIELD_ACCESSORS(RxLamp, option_field::kRxLamp)
KM_FIELD_ACCESSORS(DcsComplement, option_field::kDcsComplement)
KM_FIELD_ACCESSORS(Cloning, option_field::kCloning)
KM_FIELD_ACCESSORS(OffHookScan, option_field::kOffHookScan)
KM_FIELD_ACCESSORS(OffHookSignalling, option_field::kOffHookSignalling)
KM_FIELD_ACCESSORS(OffHookCall4, option_field::kOffHookCall4)
KM_FIELD_ACCESSORS(OnHookCall5, option_field::kOnHookCall5)
KM_FIELD_ACCESSORS(NoiseCancelMic, option_field::kNoiseCancelMic)
KM_FIELD_ACCESSORS(LchkBeep, option_field::kLchkBeep)
KM_FIELD_ACCESSORS(LchkTxTime, option_field::kLchkTxTime)
KM_FIELD_ACCESSORS(UserLedOn, option_field::kUserLedOn)
KM_FIELD_ACCESSORS(UserLedOff, option_field::kUserLedOff)
KM_FIELD_ACCESSORS(BeepLevel, option_field::kBeepLevel)
KM_FIELD_ACCESSORS(AfVrMin, option_field::kAfVrMin)
KM_FIELD_ACCESSORS(Bell, option_field::kBell)

// LCHK mode 0 TRX, 1 RX, 2 TX; the unused code 3 reads as 0.
KM_BOUNDED_FIELD_ACCESSORS(LchkMode, option_field::kLchkMode, 2)
// Power-on condition 0-4; larger stored values read as 0.
KM_BOUNDED_FIELD_ACCESSORS(PowerOnCondition, option_field::kPowerOnCondition, 4)
inline unsigned fgetMicGain(const std::uint8_t* img) {
  // A byte between two codes is not kept by a load and store: 100 reads as index 2, which stores
  // 113.
  return GainCodeToIndex(option_field::kMicGain.Get(img));
}
inline void fsetMicGain(std::uint8_t* img, unsigned index) {
  option_field::kMicGain.Set(img, GainIndexToCode(index));
}
inline unsigned fgetExtMicGain(const std::uint8_t* img) {
  // Same code table as fgetMicGain, so index 3 means the byte 80 for both.
  return GainCodeToIndex(option_field::kExtMicGain.Get(img));
}
inline void fsetExtMicGain(std::uint8_t* img, unsigned index) {
  option_field::kExtMicGain.Set(img, GainIndexToCode(index));
}
// TX power limit 0 "L3", 1 "L2", 2 "L1", 3 "Disable"; 0 and 1 are stored
// exchanged.
inline unsigned SwapLowTwo(unsigned v) { return v < 2 ? 1 - v : v; }
inline unsigned fgetTxPowerLimit(const std::uint8_t* img) {
  // The exchange is its own inverse, so reading and writing use the same function: stored 0 reads
  // as 1, "L2".
  return SwapLowTwo(option_field::kTxPowerLimit.Get(img));
}
inline void fsetTxPowerLimit(std::uint8_t* img, unsigned value) {
  // Masked before the exchange, so 4 counts as 0 and is stored as 1.
  option_field::kTxPowerLimit.Set(img, SwapLowTwo(value & 3));
}
// Power-on key lock, 1 when the stored bit is 0 (also OptionUnitData's key lock).
inline unsigned fgetPowerOnKeyLock(const std::uint8_t* img) {
  return option_field::kPowerOnKeyLock.Get(img) ? 0 : 1;
}
inline void fsetPowerOnKeyLock(std::uint8_t* img, unsigned value) {
  // Any value but 0 clears the bit, so a later read gives 1.
  option_field::kPowerOnKeyLock.Set(img, value ? 0 : 1);
}

#pragma once
// The adjustment data: the working copy in the first EEPROM words, the
// tuning table in EEPROM words 223-249 and the Shipping Default in the last
// four flash pages of the layout.
#include <cstdint>

#include "model/AlignLineAccessors.h"
#include "model/ImageField.h"

constexpr int kTuneEntries = 9;
constexpr int kTuneEntrySize = 6;
constexpr int kDefaultLineSize = 5;
// Mobile offsets of the Shipping Default; the handheld area lies 2304 above.
constexpr int kShippingDefaultStart = 31616;
constexpr int kShippingDefaultEnd = 32128;

namespace AlignField {
inline constexpr ImageField AdjustChecksum{Area::Eeprom, 4, 0, 16};
inline constexpr ImageField RssiSqlWide{Area::Eeprom, 6};
inline constexpr ImageField TxSaveWide{Area::Eeprom, 7};
inline constexpr ImageField ThNsqWide{Area::Eeprom, 8};
inline constexpr ImageField TiNsqWide{Area::Eeprom, 9};
inline constexpr ImageField RssiSqlNarrow{Area::Eeprom, 10};
inline constexpr ImageField TxSaveNarrow{Area::Eeprom, 11};
inline constexpr ImageField ThNsqNarrow{Area::Eeprom, 12};
inline constexpr ImageField TiNsqNarrow{Area::Eeprom, 13};
inline constexpr ImageField TxPowerLowHigh{Area::Eeprom, 14};
inline constexpr ImageField TxPowerLowMid{Area::Eeprom, 15};
inline constexpr ImageField TxPowerELow{Area::Eeprom, 16};
inline constexpr ImageField TxPowerHigh{Area::Eeprom, 17};
inline constexpr ImageField MaxDevWide{Area::Eeprom, 18};
inline constexpr ImageField MaxDevNarrow{Area::Eeprom, 19};
inline constexpr ImageField MaxDevSuperNarrow{Area::Eeprom, 20};
inline constexpr ImageField AdjustByte22{Area::Eeprom, 22};
inline constexpr ImageField MaxDevDigital{Area::Eeprom, 23};
inline constexpr ImageField AdjustByte24{Area::Eeprom, 24};
inline constexpr ImageField CtcssDevWide{Area::Eeprom, 26};
inline constexpr ImageField CtcssDevNarrow{Area::Eeprom, 27};
inline constexpr ImageField DcsDevWide{Area::Eeprom, 28};
inline constexpr ImageField DcsDevNarrow{Area::Eeprom, 29};
inline constexpr ImageField BattWarnLevel{Area::Eeprom, 30};
inline constexpr ImageField EepromProtectLevel{Area::Eeprom, 31};
inline constexpr AlignLineField WorkingRxSensLine = MakeAlignLine(Area::Eeprom, 32);
inline constexpr ImageField FreqDa{Area::Eeprom, 37};
inline constexpr ImageField SeqToneDev{Area::Eeprom, 38};
// Tuning table entry k at 446 + 6k (its sixth byte is spare).
inline constexpr AlignLineField TuneLine = MakeAlignLine(Area::Eeprom, 446, kTuneEntrySize);
inline constexpr ImageField ProductionCode{Area::StatusAlign, 32028};
inline constexpr ImageField DefaultByte32029{Area::StatusAlign, 32029};
inline constexpr ImageField DefaultChecksum{Area::StatusAlign, 32030, 0, 16};
// Shipping Default line record k at 32056 + 5k.
inline constexpr AlignLineField DefaultLine =
    MakeAlignLine(Area::StatusAlign, 32056, kDefaultLineSize);
// The firmware type word and its Shipping Default copy.
inline constexpr ImageField FirmwareTypeWord{Area::Eeprom, 502, 0, 16};
inline constexpr ImageField DefaultFirmwareTypeWord{Area::StatusAlign, 32020, 0, 16};
// Mic Gain as the alignment writes it: the raw byte of flash block 1.
inline constexpr ImageField MicGainByte{Area::Settings, 669};
}  // namespace AlignField

#define KM_ALIGN_FIELD(Name)                             \
  inline int fget##Name(const std::uint8_t* img) {       \
    return static_cast<int>(AlignField::Name.Get(img));  \
  }                                                      \
  inline void fset##Name(std::uint8_t* img, int v) {     \
    AlignField::Name.Set(img, static_cast<unsigned>(v)); \
  }
KM_ALIGN_FIELD(AdjustChecksum)
KM_ALIGN_FIELD(RssiSqlWide)
KM_ALIGN_FIELD(TxSaveWide)
KM_ALIGN_FIELD(ThNsqWide)
KM_ALIGN_FIELD(TiNsqWide)
KM_ALIGN_FIELD(RssiSqlNarrow)
KM_ALIGN_FIELD(TxSaveNarrow)
KM_ALIGN_FIELD(ThNsqNarrow)
KM_ALIGN_FIELD(TiNsqNarrow)
KM_ALIGN_FIELD(TxPowerLowHigh)
KM_ALIGN_FIELD(TxPowerLowMid)
KM_ALIGN_FIELD(TxPowerELow)
KM_ALIGN_FIELD(TxPowerHigh)
KM_ALIGN_FIELD(MaxDevWide)
KM_ALIGN_FIELD(MaxDevNarrow)
KM_ALIGN_FIELD(MaxDevSuperNarrow)
KM_ALIGN_FIELD(AdjustByte22)
KM_ALIGN_FIELD(MaxDevDigital)
KM_ALIGN_FIELD(AdjustByte24)
KM_ALIGN_FIELD(CtcssDevWide)
KM_ALIGN_FIELD(CtcssDevNarrow)
KM_ALIGN_FIELD(DcsDevWide)
KM_ALIGN_FIELD(DcsDevNarrow)
KM_ALIGN_FIELD(BattWarnLevel)
KM_ALIGN_FIELD(EepromProtectLevel)
KM_ALIGN_FIELD(FreqDa)
KM_ALIGN_FIELD(SeqToneDev)
KM_ALIGN_FIELD(ProductionCode)
KM_ALIGN_FIELD(DefaultByte32029)
KM_ALIGN_FIELD(DefaultChecksum)
KM_ALIGN_FIELD(MicGainByte)
#undef KM_ALIGN_FIELD

// Line records addressed by entry: the tuning table (k 0-8) and the
// Shipping Default line records (k 0-8).
#define KM_ALIGN_LINE_LIST(name, line)                               \
  inline int fget##name##Freq(const std::uint8_t* img, int k) {      \
    return static_cast<int>((line).freq.Get(img, k));                \
  }                                                                  \
  inline int fget##name##Value(const std::uint8_t* img, int k) {     \
    return static_cast<int>((line).value.Get(img, k));               \
  }                                                                  \
  inline int fget##name##SlopeUp(const std::uint8_t* img, int k) {   \
    return static_cast<int>((line).slopeAbove.Get(img, k));          \
  }                                                                  \
  inline int fget##name##SlopeDown(const std::uint8_t* img, int k) { \
    return static_cast<int>((line).slopeBelow.Get(img, k));          \
  }
KM_ALIGN_LINE_LIST(TuneLine, AlignField::TuneLine)
KM_ALIGN_LINE_LIST(DefaultLine, AlignField::DefaultLine)
#undef KM_ALIGN_LINE_LIST

// A Shipping Default byte by its mobile offset (31631-31633, 32020-32055).
inline int fgetDefaultCopyByte(const std::uint8_t* img, int mobileOffset) {
  return img[FieldOffset(Area::StatusAlign, mobileOffset)];
}
inline void fsetDefaultCopyByte(std::uint8_t* img, int mobileOffset, int v) {
  img[FieldOffset(Area::StatusAlign, mobileOffset)] = static_cast<std::uint8_t>(v);
}

// Sum of the 17 big-endian words at bytes 6-39.
int ComputeAdjustChecksum(const std::uint8_t* img);
// The same sum over the Shipping Default copies, with zeros in the places of
// working bytes 21 and 25.
int ComputeShippingDefaultChecksum(const std::uint8_t* img);

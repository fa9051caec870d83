#pragma once
#include <cstdint>

#include "model/ImageField.h"
#include "model/RadioImage.h"

// Places of the signalling and tone-table areas (mobile offsets).
constexpr int kSelToneBase = 27504;
constexpr int kSystemBase = 27789;
constexpr int kSystemSize = 10;
constexpr int kEncodeBase = 27949;
constexpr int kEncodeSize = 18;
constexpr int kDecodeBase = 28525;
constexpr int kDecodeSizeMobile = 21;
constexpr int kDecodeSizeHandheld = 23;
constexpr int kToneTableBase = 28928;
constexpr int kToneUnitOffset = 29405;
constexpr int kDecodeTickOffset = 29407;
constexpr int kDecodeBandwidthOffset = 29409;
constexpr int kFormatTimingBase = 29440;
constexpr int kDefaultToneUnitWord = 1465;

// A bit field of a list record, addressed from the record's first byte.
struct RecField {
  int byte;
  int bit;
  int bits;
  unsigned Get(const std::uint8_t* rec) const { return GetBits(rec, byte, bit, bits); }
  void Set(std::uint8_t* rec, unsigned v) const { SetBits(rec, byte, bit, bits, v); }
};

// The emergency flag of a decode record.
unsigned fgetDecEmergency(const std::uint8_t* rec);
void fsetDecEmergency(std::uint8_t* rec, unsigned value);

// Sixteen or thirty-two big-endian words; an erased word 0xFFFF is 0.
void fgetWordList16(const std::uint8_t* area, int values[16]);
void fsetWordList16(std::uint8_t* area, const int values[16]);
void fgetWordList32(const std::uint8_t* area, int values[32]);
void fsetWordList32(std::uint8_t* area, const int values[32]);

// Scalar fields of the common parameters and the tone timing, one
// accessor pair each: fgetName(img) / fsetName(img, value).
#define KM_TONE_FIELDS(X)                                    \
  X(SignallingFamily, Area::Settings, 668, 4, 1)             \
  X(TagDisplay, Area::Signalling, 27760, 7, 1)               \
  X(AniDisplay, Area::Signalling, 27762, 7, 1)               \
  X(GroupTone, Area::Signalling, 27764, 4, 4)                \
  X(RepeatTone, Area::Signalling, 27764, 0, 4)               \
  X(LastToneNibble, Area::Signalling, 27765, 4, 4)           \
  X(AutoResetBeep, Area::Signalling, 27765, 2, 1)            \
  X(DecodeOption, Area::Signalling, 27765, 3, 1)             \
  X(ClearToTranspond, Area::Signalling, 27765, 1, 1)         \
  X(PttCall, Area::Signalling, 27765, 0, 1)                  \
  X(PeriodicAni, Area::Signalling, 27772, 4, 4)              \
  X(AniLockout, Area::Signalling, 27772, 0, 4)               \
  X(ExtendedFirstTone, Area::Signalling, 27773, 0, 8)        \
  X(SecondLastGap, Area::Signalling, 27774, 0, 8)            \
  X(LastGap, Area::Signalling, 27775, 0, 8)                  \
  X(LeadInDelay, Area::Signalling, 27776, 0, 8)              \
  X(LeadOutDelay, Area::Signalling, 27777, 0, 8)             \
  X(TranspondDelay, Area::Signalling, 27778, 4, 4)           \
  X(ClearToTranspondTime, Area::Signalling, 27778, 0, 4)     \
  X(AutoResetTime, Area::Signalling, 27779, 0, 8)            \
  X(BeepRepeatCount, Area::Signalling, 27780, 4, 4)          \
  X(BeepRepeatInterval, Area::Signalling, 27780, 0, 4)       \
  X(IdDecodeTime, Area::Signalling, 27781, 0, 8)             \
  X(AckDecodeTime, Area::Signalling, 27782, 4, 4)            \
  X(AckRetries, Area::Signalling, 27782, 0, 4)               \
  X(AutoTxTime, Area::Signalling, 27783, 0, 8)               \
  X(MinDecodeDigit, Area::Signalling, 27784, 0, 8)           \
  X(FirstDecodeTone, Area::Signalling, 27785, 0, 8)          \
  X(AccBackup, Area::Eeprom, 235, 4, 1)                      \
  X(AccPortBackups, Area::Eeprom, 235, 0, 4)                 \
  X(GroupTonePeriod, Area::ToneTable, 29404, 0, 8)           \
  X(ToneUnitWord, Area::ToneTable, kToneUnitOffset, 0, 16)   \
  X(DecodeTick, Area::ToneTable, kDecodeTickOffset, 0, 16)   \
  X(DecodeBandwidth, Area::ToneTable, kDecodeBandwidthOffset, 0, 8) \
  X(TimingSpare, Area::ToneTable, 29410, 0, 8)

namespace tone_field {
#define KM_TONE_DESCRIPTOR(name, area, off, bit, bits) \
  constexpr ImageField name{area, off, bit, bits};
KM_TONE_FIELDS(KM_TONE_DESCRIPTOR)
#undef KM_TONE_DESCRIPTOR

// Repeated fields: a byte or a bit per index.
constexpr ImageField DisplayDigits{Area::Signalling, 27761, 0, 8};
constexpr ImageField CompareDigits{Area::Signalling, 27763, 0, 8};
constexpr ImageField CallEncode{Area::Signalling, 27766, 0, 8, 1};
constexpr ImageField TonePeriod{Area::ToneTable, 29376, 0, 8, 2};
constexpr ImageField ToneGap{Area::ToneTable, 29377, 0, 8, 2};
}  // namespace tone_field

#define KM_TONE_ACCESSORS(name, area, off, bit, bits)                                 \
  inline unsigned fget##name(const std::uint8_t* img) { return tone_field::name.Get(img); } \
  inline void fset##name(std::uint8_t* img, unsigned v) { tone_field::name.Set(img, v); }
KM_TONE_FIELDS(KM_TONE_ACCESSORS)
#undef KM_TONE_ACCESSORS

inline unsigned fgetDisplayDigit(const std::uint8_t* img, int k) {
  return (tone_field::DisplayDigits.Get(img) >> k) & 1u;
}
inline void fsetDisplayDigit(std::uint8_t* img, int k, unsigned v) {
  SetBits(img, tone_field::DisplayDigits.Offset(), k, 1, v);
}
inline unsigned fgetCompareDigit(const std::uint8_t* img, int k) {
  return (tone_field::CompareDigits.Get(img) >> k) & 1u;
}
inline void fsetCompareDigit(std::uint8_t* img, int k, unsigned v) {
  SetBits(img, tone_field::CompareDigits.Offset(), k, 1, v);
}
inline unsigned fgetCallEncode(const std::uint8_t* img, int n) {
  return tone_field::CallEncode.Get(img, n);
}
inline void fsetCallEncode(std::uint8_t* img, int n, unsigned v) {
  tone_field::CallEncode.Set(img, n, v);
}
inline unsigned fgetTonePeriod(const std::uint8_t* img, int t) {
  return tone_field::TonePeriod.Get(img, t);
}
inline void fsetTonePeriod(std::uint8_t* img, int t, unsigned v) {
  tone_field::TonePeriod.Set(img, t, v);
}
inline unsigned fgetToneGap(const std::uint8_t* img, int t) { return tone_field::ToneGap.Get(img, t); }
inline void fsetToneGap(std::uint8_t* img, int t, unsigned v) { tone_field::ToneGap.Set(img, t, v); }

// The tone-table fields of an image of either layout (product type 0
// mobile, any other handheld), for the conversion between radio kinds.
unsigned fgetToneUnitByType(const std::uint8_t* img, int productType);
unsigned fgetDecodeTickByType(const std::uint8_t* img, int productType);
unsigned fgetDecodeBandwidthByType(const std::uint8_t* img, int productType);

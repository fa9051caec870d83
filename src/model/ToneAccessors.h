#pragma once
#include <cstddef>
#include <cstdint>

#include "model/ImageField.h"
#include "model/ImageFieldAccessors.h"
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
// The tone unit (Hz per generator count) is stored as a word of 1/10000 Hz:
// the default, and the clocks of the two radio kinds.
constexpr int kToneUnitWordScale = 10000;
constexpr int kDefaultToneUnitWord = 1465;
constexpr int kMobileToneUnitWord = 2930;
constexpr int kHandheldToneUnitWord = 1953;

// A bit field of a list record, addressed from the record's first byte.
struct RecField {
  int byte;
  int bit;
  int bits;
  unsigned Get(const std::uint8_t* rec) const { return GetBits(rec, byte, bit, bits); }
  void Set(std::uint8_t* rec, unsigned v) const { SetBits(rec, byte, bit, bits, v); }
};

// A list entry's int field that a record field holds as it is.
template <class Entry>
struct RecBinding {
  int Entry::*member;
  RecField field;
};

template <class Entry, std::size_t N>
void LoadRecFields(Entry& e, const std::uint8_t* rec, const RecBinding<Entry> (&fields)[N]) {
  for (const auto& f : fields) e.*f.member = static_cast<int>(f.field.Get(rec));
}

template <class Entry, std::size_t N>
void StoreRecFields(const Entry& e, std::uint8_t* rec, const RecBinding<Entry> (&fields)[N]) {
  for (const auto& f : fields) f.field.Set(rec, static_cast<unsigned>(e.*f.member));
}

// The emergency flag of a decode record.
unsigned fgetDecEmergency(const std::uint8_t* rec);
void fsetDecEmergency(std::uint8_t* rec, unsigned value);

// Sixteen or thirty-two big-endian words; an erased word 0xFFFF is 0.
void fgetWordList16(const std::uint8_t* area, int values[16]);
void fsetWordList16(std::uint8_t* area, const int values[16]);
void fgetWordList32(const std::uint8_t* area, int values[32]);
void fsetWordList32(std::uint8_t* area, const int values[32]);

// Fields of the common parameters and the tone timing: kName and the
// accessor pair fgetName(img) / fsetName(img, value).
KM_IMAGE_FIELD(SignallingFamily, Area::Settings, 668, 4, 1)
KM_IMAGE_FIELD(TagDisplay, Area::Signalling, 27760, 7, 1)
KM_IMAGE_FIELD(AniDisplay, Area::Signalling, 27762, 7, 1)
KM_IMAGE_FIELD(GroupTone, Area::Signalling, 27764, 4, 4)
KM_IMAGE_FIELD(RepeatTone, Area::Signalling, 27764, 0, 4)
KM_IMAGE_FIELD(LastToneNibble, Area::Signalling, 27765, 4, 4)
KM_IMAGE_FIELD(AutoResetBeep, Area::Signalling, 27765, 2, 1)
KM_IMAGE_FIELD(DecodeOption, Area::Signalling, 27765, 3, 1)
KM_IMAGE_FIELD(ClearToTranspond, Area::Signalling, 27765, 1, 1)
KM_IMAGE_FIELD(PttCall, Area::Signalling, 27765, 0, 1)
KM_IMAGE_FIELD(PeriodicAni, Area::Signalling, 27772, 4, 4)
KM_IMAGE_FIELD(AniLockout, Area::Signalling, 27772, 0, 4)
KM_IMAGE_FIELD(ExtendedFirstTone, Area::Signalling, 27773, 0, 8)
KM_IMAGE_FIELD(SecondLastGap, Area::Signalling, 27774, 0, 8)
KM_IMAGE_FIELD(LastGap, Area::Signalling, 27775, 0, 8)
KM_IMAGE_FIELD(LeadInDelay, Area::Signalling, 27776, 0, 8)
KM_IMAGE_FIELD(LeadOutDelay, Area::Signalling, 27777, 0, 8)
KM_IMAGE_FIELD(TranspondDelay, Area::Signalling, 27778, 4, 4)
KM_IMAGE_FIELD(ClearToTranspondTime, Area::Signalling, 27778, 0, 4)
KM_IMAGE_FIELD(AutoResetTime, Area::Signalling, 27779, 0, 8)
KM_IMAGE_FIELD(BeepRepeatCount, Area::Signalling, 27780, 4, 4)
KM_IMAGE_FIELD(BeepRepeatInterval, Area::Signalling, 27780, 0, 4)
KM_IMAGE_FIELD(IdDecodeTime, Area::Signalling, 27781, 0, 8)
KM_IMAGE_FIELD(AckDecodeTime, Area::Signalling, 27782, 4, 4)
KM_IMAGE_FIELD(AckRetries, Area::Signalling, 27782, 0, 4)
KM_IMAGE_FIELD(AutoTxTime, Area::Signalling, 27783, 0, 8)
KM_IMAGE_FIELD(MinDecodeDigit, Area::Signalling, 27784, 0, 8)
KM_IMAGE_FIELD(FirstDecodeTone, Area::Signalling, 27785, 0, 8)
KM_IMAGE_FIELD(AccBackup, Area::Eeprom, 235, 4, 1)
KM_IMAGE_FIELD(AccPortBackups, Area::Eeprom, 235, 0, 4)
KM_IMAGE_FIELD(GroupTonePeriod, Area::ToneTable, 29404, 0, 8)
KM_IMAGE_FIELD(ToneUnitWord, Area::ToneTable, kToneUnitOffset, 0, 16)
KM_IMAGE_FIELD(DecodeTick, Area::ToneTable, kDecodeTickOffset, 0, 16)
KM_IMAGE_FIELD(DecodeBandwidth, Area::ToneTable, kDecodeBandwidthOffset, 0, 8)
KM_IMAGE_FIELD(TimingSpare, Area::ToneTable, 29410, 0, 8)

// Bits 0-7 of one byte: the display and compare digits 1-8.
KM_IMAGE_FIELD(DisplayDigits, Area::Signalling, 27761)
KM_IMAGE_FIELD(CompareDigits, Area::Signalling, 27763)
// The encode entries of call buttons 1-5 and the emergency call.
KM_IMAGE_LIST_FIELD(CallEncode, Area::Signalling, 27766, 0, 8, 1)
// Tone period (ms) and gap (5 ms units) of tone table t.
KM_IMAGE_LIST_FIELD(TonePeriod, Area::ToneTable, 29376, 0, 8, 2)
KM_IMAGE_LIST_FIELD(ToneGap, Area::ToneTable, 29377, 0, 8, 2)

inline unsigned fgetDisplayDigit(const std::uint8_t* img, int k) {
  return (fgetDisplayDigits(img) >> k) & 1u;
}
inline void fsetDisplayDigit(std::uint8_t* img, int k, unsigned v) {
  SetBits(img, kDisplayDigits.Offset(), k, 1, v);
}
inline unsigned fgetCompareDigit(const std::uint8_t* img, int k) {
  return (fgetCompareDigits(img) >> k) & 1u;
}
inline void fsetCompareDigit(std::uint8_t* img, int k, unsigned v) {
  SetBits(img, kCompareDigits.Offset(), k, 1, v);
}

// The tone-table fields of an image of either layout (product type 0
// mobile, any other handheld), for the conversion between radio kinds.
unsigned fgetToneUnitByType(const std::uint8_t* img, int productType);
unsigned fgetDecodeTickByType(const std::uint8_t* img, int productType);
unsigned fgetDecodeBandwidthByType(const std::uint8_t* img, int productType);

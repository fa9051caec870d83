/*
 * Reads and writes the OTAR settings of the radio image, turning inverted bits into plain 0/1
 * values and replacing out-of-range numbers. Enable, TEK display and response kind share byte
 * 31360, and the two retry values share byte 31361, before the layout displacement.
 */
#pragma once
#include "model/ImageFieldAccessors.h"

// OTAR settings. The enable and TEK display bits are stored inverted.
KM_IMAGE_FIELD(OtarEnableBit, Area::StatusAlign, 31360, 7, 1)
KM_IMAGE_FIELD(OtarTekDisplayBit, Area::StatusAlign, 31360, 6, 1)
KM_IMAGE_FIELD(OtarResponseKind, Area::StatusAlign, 31360, 4, 2)
KM_IMAGE_FIELD(OtarRetryCountRaw, Area::StatusAlign, 31361, 4, 4)
KM_IMAGE_FIELD(OtarRetryDuration, Area::StatusAlign, 31361, 0, 4)
KM_IMAGE_FIELD(OtarRsiRaw, Area::Eeprom, 384, 0, 24)
// The 16-bit SLN of key slot n (0-15).
KM_IMAGE_LIST_FIELD(Sln, Area::Eeprom, 256, 0, 16, 4)

constexpr unsigned kOtarRsiMax = 9999999;
// An RSI outside 1-9999999 stands for 1.
inline unsigned ValidOtarRsi(unsigned rsi) { return rsi >= 1 && rsi <= kOtarRsiMax ? rsi : 1; }

// A clear bit means on: bit 7 at 0 reads as 1, and storing a non-zero value clears it.
inline unsigned fgetOtarEnable(const std::uint8_t* img) { return fgetOtarEnableBit(img) ? 0 : 1; }
inline void fsetOtarEnable(std::uint8_t* img, unsigned on) { fsetOtarEnableBit(img, on ? 0 : 1); }
inline unsigned fgetOtarTekDisplay(const std::uint8_t* img) {
  return fgetOtarTekDisplayBit(img) ? 0 : 1;
}
inline void fsetOtarTekDisplay(std::uint8_t* img, unsigned on) {
  fsetOtarTekDisplayBit(img, on ? 0 : 1);
}
// The 24-bit field can hold up to 16777215, so the range is checked on reading as well as on
// writing.
inline unsigned fgetOtarRsi(const std::uint8_t* img) { return ValidOtarRsi(fgetOtarRsiRaw(img)); }
inline void fsetOtarRsi(std::uint8_t* img, unsigned rsi) { fsetOtarRsiRaw(img, ValidOtarRsi(rsi)); }
// A retry count above 10 reads as 1.
inline unsigned fgetOtarRetryCount(const std::uint8_t* img) {
  unsigned v = fgetOtarRetryCountRaw(img);
  return v > 10 ? 1 : v;
}
// Passes v on as given; OtarData::SetRetryCount keeps it within 0-10 beforehand.
inline void fsetOtarRetryCount(std::uint8_t* img, unsigned v) { fsetOtarRetryCountRaw(img, v); }

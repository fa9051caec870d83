/*
 * Moves the OTAR settings between the image and the object, with loading routed through the
 * setters so that each value gets its range check.
 */
#include "model/OtarData.h"

#include "model/OtarAccessors.h"

// Resets spare too, which neither loading nor storing touches.
void OtarData::SetDefaults() { *this = OtarData(); }

void OtarData::SetRsi(int v) { rsi = v >= 1 && v <= static_cast<int>(kOtarRsiMax) ? v : 1; }

void OtarData::LoadFromImage(const std::uint8_t* img) {
  SetEnable(static_cast<int>(fgetOtarEnable(img)));
  SetTekDisplay(static_cast<int>(fgetOtarTekDisplay(img)));
  // The two-bit field can read 3, which the setter turns into 0.
  SetResponseKind(static_cast<int>(fgetOtarResponseKind(img)));
  SetRsi(static_cast<int>(fgetOtarRsi(img)));
  SetRetryCount(static_cast<int>(fgetOtarRetryCount(img)));
  SetRetryDuration(static_cast<int>(fgetOtarRetryDuration(img)));
}

void OtarData::StoreToImage(std::uint8_t* img) const {
  fsetOtarEnable(img, static_cast<unsigned>(enable));
  fsetOtarTekDisplay(img, static_cast<unsigned>(tekDisplay));
  fsetOtarResponseKind(img, static_cast<unsigned>(responseKind));
  fsetOtarRsi(img, static_cast<unsigned>(rsi));
  fsetOtarRetryCount(img, static_cast<unsigned>(retryCount));
  fsetOtarRetryDuration(img, static_cast<unsigned>(retryDuration));
}

int GetOtarReportLineCount() { return 7; }

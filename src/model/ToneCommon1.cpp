/*
 * Loads, stores and presets the first part of the common signalling parameters. The signalling
 * family is not a member: loading passes the image's bit to SetSignallingFamilyOf and storing asks
 * SignallingFamilyOf, so a load also changes state outside this object.
 */
#include "model/ToneCommon1.h"

#include "model/ToneAccessors.h"
#include "model/ToneGlobals.h"

namespace {
struct Defaults {
  int tagDisplay, aniDisplay, digits[8], groupTone, repeatTone;
};
constexpr Defaults kTwoTone{0, 1, {0, 0, 1, 1, 1, 1, 1, 1}, 15, 15};
constexpr Defaults kFiveTone{1, 1, {0, 0, 0, 0, 0, 1, 1, 1}, 10, 14};
// The last value belongs to the emergency call.
constexpr int kCallEncodeDefaults[6] = {0, 1, 2, 3, 4, 31};

void Apply(ToneCommon1& c, const Defaults& d) {
  c.tagDisplay = d.tagDisplay;
  c.aniDisplay = d.aniDisplay;
  // One digit table presets both the display and the compare digits.
  for (int k = 0; k < 8; ++k) c.displayDigit[k] = c.compareDigit[k] = d.digits[k];
  c.groupTone = d.groupTone;
  c.repeatTone = d.repeatTone;
  c.lastTone = 0;
  for (int n = 0; n < 6; ++n) c.callEncode[n] = kCallEncodeDefaults[n];
}
}  // namespace

// Fills the members only; the signalling family has to be set separately.
void ToneCommon1::SetDefaults2Tone() { Apply(*this, kTwoTone); }
void ToneCommon1::SetDefaults5Tone() { Apply(*this, kFiveTone); }

void ToneCommon1::LoadFromImage(const std::uint8_t* img) {
  SetSignallingFamilyOf(fgetSignallingFamily(img));
  tagDisplay = fgetTagDisplay(img);
  aniDisplay = fgetAniDisplay(img);
  for (int k = 0; k < 8; ++k) {
    displayDigit[k] = fgetDisplayDigit(img, k);
    compareDigit[k] = fgetCompareDigit(img, k);
  }
  groupTone = fgetGroupTone(img);
  repeatTone = fgetRepeatTone(img);
  // No tone shares the nibble 15 with tone digit 15 and reads back as 16.
  lastTone = fgetLastToneNibble(img) + 1;
  for (int n = 0; n < 6; ++n) callEncode[n] = fgetCallEncode(img, n);
}

void ToneCommon1::StoreToImage(std::uint8_t* img) const {
  fsetSignallingFamily(img, SignallingFamilyOf());
  fsetTagDisplay(img, tagDisplay);
  fsetAniDisplay(img, aniDisplay);
  for (int k = 0; k < 8; ++k) {
    fsetDisplayDigit(img, k, displayDigit[k]);
    fsetCompareDigit(img, k, compareDigit[k]);
  }
  fsetGroupTone(img, groupTone);
  fsetRepeatTone(img, repeatTone);
  // Undoes the plus one of the load: tone 1 gives nibble 0. None gives -1 & 15 = 15, the same
  // nibble as tone 16, so a stored 0 loads as 16.
  fsetLastToneNibble(img, (lastTone - 1) & 15);
  for (int n = 0; n < 6; ++n) fsetCallEncode(img, n, callEncode[n]);
}

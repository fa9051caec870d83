/*
 * Moves timings and options between the object and the image through a table that pairs members
 * with image fields and defaults. The minimum decode digit, first decode tone, tag display bit and
 * backup ports need extra steps. On a store these follow the table loop, because some of them
 * overwrite what it has just written.
 */
#include "model/ToneCommon2.h"

#include "model/RadioTypeCodeAccessors.h"
#include "model/ToneAccessors.h"

namespace {
constexpr int kNoFirstTone = 255;
constexpr int kMaxMinDecodeDigit = 7;

// Fields moved as they are, with the defaults of both families.
struct Binding {
  int ToneCommon2::*member;
  const ImageField& field;
  int twoTone;
  int fiveTone;
};

// A field moved unchanged needs just a row here to take part in defaults, load and store.
const Binding kBindings[] = {
    {&ToneCommon2::clearToTranspond, kClearToTranspond, 1, 1},
    {&ToneCommon2::pttCall, kPttCall, 1, 1},
    {&ToneCommon2::autoResetBeep, kAutoResetBeep, 0, 0},
    {&ToneCommon2::decodeOption, kDecodeOption, 0, 1},
    {&ToneCommon2::periodicAni, kPeriodicAni, 0, 0},
    {&ToneCommon2::aniLockout, kAniLockout, 0, 0},
    {&ToneCommon2::extendedFirstTone, kExtendedFirstTone, 20, 100},
    {&ToneCommon2::secondLastGap, kSecondLastGap, 10, 10},
    {&ToneCommon2::lastGap, kLastGap, 10, 10},
    {&ToneCommon2::leadInDelay, kLeadInDelay, 10, 10},
    {&ToneCommon2::leadOutDelay, kLeadOutDelay, 5, 5},
    {&ToneCommon2::transpondDelay, kTranspondDelay, 10, 10},
    {&ToneCommon2::clearToTranspondTime, kClearToTranspondTime, 1, 1},
    {&ToneCommon2::autoResetTime, kAutoResetTime, 10, 10},
    {&ToneCommon2::beepRepeatCount, kBeepRepeatCount, 0, 0},
    {&ToneCommon2::beepRepeatInterval, kBeepRepeatInterval, 1, 1},
    {&ToneCommon2::idDecodeTime, kIdDecodeTime, 5, 5},
    {&ToneCommon2::ackDecodeTime, kAckDecodeTime, 1, 1},
    {&ToneCommon2::ackRetries, kAckRetries, 0, 0},
    {&ToneCommon2::autoTxTime, kAutoTxTime, 30, 30},
    {&ToneCommon2::minDecodeDigit, kMinDecodeDigit, 1, 3},
    {&ToneCommon2::firstDecodeTone, kFirstDecodeTone, 11, 11},
    {&ToneCommon2::accBackup, kAccBackup, 0, 0},
};

void ApplyDefaults(ToneCommon2& c, bool twoTone) {
  // tagDisplay has no row, so presetting the defaults leaves it as it was.
  for (const auto& b : kBindings) c.*b.member = twoTone ? b.twoTone : b.fiveTone;
  for (int& p : c.accPortBackup) p = 0;
}
}  // namespace

void ToneCommon2::SetDefaults2Tone() { ApplyDefaults(*this, true); }
void ToneCommon2::SetDefaults5Tone() { ApplyDefaults(*this, false); }

void ToneCommon2::LoadFromImage(const std::uint8_t* img) {
  for (const auto& b : kBindings) this->*b.member = static_cast<int>(b.field.Get(img));
  // Limits what the byte can hold; an erased 255 becomes 7.
  if (minDecodeDigit > kMaxMinDecodeDigit) minDecodeDigit = kMaxMinDecodeDigit;
  tagDisplay = fgetTagDisplay(img);
  const unsigned ports = fgetAccPortBackups(img);
  // Bit k belongs to port k, so the value 5 marks ports 0 and 2.
  for (int k = 0; k < 4; ++k) accPortBackup[k] = (ports >> k) & 1;
}

void ToneCommon2::StoreToImage(std::uint8_t* img) const {
  for (const auto& b : kBindings) b.field.Set(img, static_cast<unsigned>(this->*b.member));
  // Tones 0 to 15 pass unchanged, while 16 or -1 becomes 255. The result replaces the raw value
  // from the table loop.
  const int firstTone =
      (firstDecodeTone < 0 || firstDecodeTone > 15) ? kNoFirstTone : firstDecodeTone;
  fsetFirstDecodeTone(img, firstTone);
  const bool firstToneRule = fgetModelCode(img) == 0 && (fgetModelOptions(img) & 1) != 0;
  // Has to come after the table loop, which wrote the member's own value. The member keeps that
  // value until the next load reads the 0 back.
  if (firstTone != kNoFirstTone && firstToneRule) fsetMinDecodeDigit(img, 0);
  fsetTagDisplay(img, tagDisplay ? 1 : 0);
  unsigned ports = 0;
  // Masking to one bit keeps a port's value from spilling into its neighbours.
  for (int k = 0; k < 4; ++k) ports |= (accPortBackup[k] & 1u) << k;
  fsetAccPortBackups(img, ports);
}

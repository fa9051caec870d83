#include "model/ToneCommon2.h"

#include "model/ToneAccessors.h"

namespace {
constexpr int kNoFirstTone = 255;
constexpr int kMaxMinDecodeDigit = 7;
constexpr int kModelCodeByte = 2;
constexpr int kModelOptionsByte = 3;

// Fields moved as they are, with the defaults of both families.
struct Binding {
  int ToneCommon2::*member;
  const ImageField& field;
  int twoTone;
  int fiveTone;
};

const Binding kBindings[] = {
    {&ToneCommon2::clearToTranspond, tone_field::ClearToTranspond, 1, 1},
    {&ToneCommon2::pttCall, tone_field::PttCall, 1, 1},
    {&ToneCommon2::autoResetBeep, tone_field::AutoResetBeep, 0, 0},
    {&ToneCommon2::decodeOption, tone_field::DecodeOption, 0, 1},
    {&ToneCommon2::periodicAni, tone_field::PeriodicAni, 0, 0},
    {&ToneCommon2::aniLockout, tone_field::AniLockout, 0, 0},
    {&ToneCommon2::extendedFirstTone, tone_field::ExtendedFirstTone, 20, 100},
    {&ToneCommon2::secondLastGap, tone_field::SecondLastGap, 10, 10},
    {&ToneCommon2::lastGap, tone_field::LastGap, 10, 10},
    {&ToneCommon2::leadInDelay, tone_field::LeadInDelay, 10, 10},
    {&ToneCommon2::leadOutDelay, tone_field::LeadOutDelay, 5, 5},
    {&ToneCommon2::transpondDelay, tone_field::TranspondDelay, 10, 10},
    {&ToneCommon2::clearToTranspondTime, tone_field::ClearToTranspondTime, 1, 1},
    {&ToneCommon2::autoResetTime, tone_field::AutoResetTime, 10, 10},
    {&ToneCommon2::beepRepeatCount, tone_field::BeepRepeatCount, 0, 0},
    {&ToneCommon2::beepRepeatInterval, tone_field::BeepRepeatInterval, 1, 1},
    {&ToneCommon2::idDecodeTime, tone_field::IdDecodeTime, 5, 5},
    {&ToneCommon2::ackDecodeTime, tone_field::AckDecodeTime, 1, 1},
    {&ToneCommon2::ackRetries, tone_field::AckRetries, 0, 0},
    {&ToneCommon2::autoTxTime, tone_field::AutoTxTime, 30, 30},
    {&ToneCommon2::minDecodeDigit, tone_field::MinDecodeDigit, 1, 3},
    {&ToneCommon2::firstDecodeTone, tone_field::FirstDecodeTone, 11, 11},
    {&ToneCommon2::accBackup, tone_field::AccBackup, 0, 0},
};

void ApplyDefaults(ToneCommon2& c, bool twoTone) {
  for (const auto& b : kBindings) c.*b.member = twoTone ? b.twoTone : b.fiveTone;
  for (int& p : c.accPortBackup) p = 0;
}
}  // namespace

void ToneCommon2::SetDefaults2Tone() { ApplyDefaults(*this, true); }
void ToneCommon2::SetDefaults5Tone() { ApplyDefaults(*this, false); }

void ToneCommon2::LoadFromImage(const std::uint8_t* img) {
  for (const auto& b : kBindings) this->*b.member = static_cast<int>(b.field.Get(img));
  if (minDecodeDigit > kMaxMinDecodeDigit) minDecodeDigit = kMaxMinDecodeDigit;
  tagDisplay = fgetTagDisplay(img);
  const unsigned ports = fgetAccPortBackups(img);
  for (int k = 0; k < 4; ++k) accPortBackup[k] = (ports >> k) & 1;
}

void ToneCommon2::StoreToImage(std::uint8_t* img) const {
  for (const auto& b : kBindings) b.field.Set(img, static_cast<unsigned>(this->*b.member));
  const int firstTone = (firstDecodeTone < 0 || firstDecodeTone > 15) ? kNoFirstTone : firstDecodeTone;
  fsetFirstDecodeTone(img, firstTone);
  const bool firstToneRule = img[kModelCodeByte] == 0 && (img[kModelOptionsByte] & 1) != 0;
  if (firstTone != kNoFirstTone && firstToneRule) fsetMinDecodeDigit(img, 0);
  fsetTagDisplay(img, tagDisplay ? 1 : 0);
  unsigned ports = 0;
  for (int k = 0; k < 4; ++k) ports |= (accPortBackup[k] & 1u) << k;
  fsetAccPortBackups(img, ports);
}

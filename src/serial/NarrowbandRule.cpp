/*
 * Finds the wide channels of an image that fall under the narrow-band rule and turns them narrow.
 * CheckNarrowbandRule and NarrowRuleChannels walk the used channels and put each to
 * IsNarrowbandCaught, which gets the frequencies through ChannelFrequencyMHz.
 * NarrowbandRuleAllowsSave joins the steps for a save: check, ask, narrow, then bring the model
 * into line.
 */
#include "serial/NarrowbandRule.h"

#include <ctime>

#include "dialogs/210_serial.h"
#include "model/ChannelBlock.h"
#include "model/ChannelTableAccessors.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"
#include "model/SubBandUnit.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace {
struct RuleBand {
  double low, high;
};
// In MHz, both ends included: 174.0 is caught.
constexpr RuleBand kRuleBands[] = {{150.0, 174.0}, {421.0, 470.0}};
constexpr int kWarnFrom = 2011;
constexpr int kEnforceFrom = 2013;

int UsedChannels(const std::uint8_t* image) {
  int n = 0;
  for (int i = 60; i < 92; ++i) n += image[i];
  // The cap keeps the walk inside the channel table whatever the group counts add up to.
  const int records = IsHandheldLayout() ? 512 : 501;
  return n < records ? n : records;
}

const std::uint8_t* Record(int channel, const std::uint8_t* image) {
  return image + ChannelRecordOffset(channel);
}
}  // namespace

double ChannelFrequencyMHz(int channel, const std::uint8_t* image, bool receive) {
  const int spacing = static_cast<int>(fgetChannelSpacing(image));
  const int band = static_cast<int>(fgetFreqBand(image));
  const std::uint8_t* record = Record(channel, image);
  int value = 0;
  int sub = 0;
  if (!receive) {
    value = fgetChTxFrequency(record, static_cast<int>(fgetChTxStep(record)), spacing, band);
  } else {
    sub = static_cast<int>(fgetChSubBand(record));
    // On product type 2 a non-zero sub-band of the channel is replaced by the image's sub-band
    // unit kind, which then picks the offset side and goes into the snapping.
    if (fgetProductType(image) == 2 && sub != 0) sub = static_cast<int>(fgetSubBandUnitKind(image));
    const int side =
        static_cast<int>(sub == 0 ? fgetLocalOffsetSide(image) : fgetSubLocalOffsetSide(image));
    value = fgetChRxFrequency(record, static_cast<int>(fgetChRxStep(record)), spacing, band,
                              fgetLocalOffsetFreq(image), side);
  }
  // Stored values are in units of 10 Hz: 15500000 becomes 155.0.
  double f = value / 100000.0;
  if (TheRadioSetup) TheRadioSetup->SnapFrequency(f, sub);
  return f;
}

bool HasRuleBandFrequency(int channel, const std::uint8_t* image) {
  // Either direction is enough, so a channel with just its receive frequency in a rule band counts
  // as well.
  for (bool receive : {true, false}) {
    const double f = ChannelFrequencyMHz(channel, image, receive);
    for (const RuleBand& b : kRuleBands)
      if (f >= b.low && f <= b.high) return true;
  }
  return false;
}

bool IsNarrowbandCaught(int channel, const std::uint8_t* image) {
  const std::uint8_t* record = Record(channel, image);
  const unsigned bandwidth = fgetChBandwidth(record);
  // Narrow is 0, the value SetChannelNarrow writes, so a narrowed channel is not caught again.
  if (bandwidth != 1 && bandwidth != 2) return false;
  if (fgetChTxOff(record) != 0) return false;
  return HasRuleBandFrequency(channel, image);
}

bool CheckNarrowbandRule(int year, const std::uint8_t* image) {
  if (year < kWarnFrom) return false;
  for (int c = UsedChannels(image) - 1; c >= 0; --c)
    if (IsNarrowbandCaught(c, image)) return true;
  return false;
}

void SetChannelNarrow(int channel, std::uint8_t* image) {
  fsetChBandwidth(image + ChannelRecordOffset(channel), 0);
}

void NarrowRuleChannels(std::uint8_t* image) {
  for (int c = UsedChannels(image) - 1; c >= 0; --c)
    if (IsNarrowbandCaught(c, image)) SetChannelNarrow(c, image);
}

std::string GetNarrowbandMessage(int year, bool forSave) {
  if (year < kWarnFrom) return {};
  std::string text = LoadStr(year < kEnforceFrom ? IDS_NARROWBAND_ASK : IDS_NARROWBAND_DONE);
  if (forSave) {
    const std::string from = "start downloading";
    // The search resumes just behind the four letters of "save".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 4))
      text.replace(at, from.size(), "save");
  }
  return text;
}

int CurrentLocalYear() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

bool NarrowbandRuleAllowsSave(int year) {
  if (!RadioImage || !CheckNarrowbandRule(year, RadioImage)) return true;
  const int answer =
      ShowMessageBox(GetNarrowbandMessage(year, true), MB_YESNO | MB_ICONEXCLAMATION);
  if (answer == IDYES) {
    NarrowRuleChannels(RadioImage);
    // The model takes the narrowed channels from the image before it is encoded back; the other
    // order would write its old wide ones over them.
    LoadModelFromImage();
    StoreModelToImage();
    return true;
  }
  // A refusal still lets the save go on in 2011 and 2012, but not from 2013.
  return year < kEnforceFrom;
}

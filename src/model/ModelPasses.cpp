/*
 * Runs the passes between the shared model objects and RadioImage, and repairs images read from
 * data files. The passes use the model pointers without a null test, so the objects and the image
 * must exist first. A file image has its set-up decoded and its limits mended before the full
 * load, and its channels made storable after it.
 */
#include "model/ModelPasses.h"

#include <cstring>

#include "model/ChannelTable.h"
#include "model/ChannelTableAccessors.h"
#include "model/ModelGlobals.h"
#include "model/ModelOwner.h"
#include "model/OptionState.h"
#include "model/OptionUnitData.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"

namespace {
struct Range {
  int offset;
  int length;
};
// EEPROM group bytes, the home-channel neighbours and the current group.
constexpr Range kEepromAreas[] = {{60, 96}, {158, 76}, {42, 6}};
}  // namespace

void LoadModelFromImage() {
  ModelOwner::Check();
  TheRadioSetup->LoadFromImage(RadioImage);
  TheRadioTypeCode->LoadFromImage(RadioImage);
  TheOptionState->LoadFromImage(RadioImage);
  TheChannelTable->LoadFromImage(RadioImage);
}

void StoreModelToImage() {
  ModelOwner::Check();
  std::uint8_t* img = RadioImage;
  // Clearing must precede the stores, or it would wipe the channel data just written.
  ClearChannelAreas(img);
  TheRadioTypeCode->StoreToImage(img);
  TheRadioSetup->StoreToImage(img);
  TheChannelTable->StoreToImage(img);
}

void ClearChannelAreas(std::uint8_t* img) {
  for (Range r : kEepromAreas) std::memset(img + r.offset, 0, static_cast<size_t>(r.length));
  // The programmed and D-scan bitmaps (64 bytes each) and every record of the
  // layout. Product type 1 counts as mobile here too, so the clearing stays in
  // the mobile channel area.
  std::memset(img + FieldOffset(Area::Settings, ChannelTableFields::kProgrammedBitmap), 0, 128);
  const int records = ChannelTable::LayoutRecords();
  for (int n = 0; n < records; ++n) std::memset(img + ChannelRecordOffset(n), 0, kChannelBlockSize);
}

std::vector<StorableChange> LoadModelFromFileImage() {
  // The limits first: every channel is read into them.
  TheRadioSetup->LoadFromImage(RadioImage);
  std::vector<StorableChange> changes = MendBandLimits(*TheRadioSetup, RadioImage);
  LoadModelFromImage();
  NormalizeOptionUnitFields();
  // Runs last because it works on the decoded channel table; its changes follow those of the band
  // limits in the result.
  const std::vector<StorableChange> channels = TheChannelTable->MakeStorable(RadioImage);
  changes.insert(changes.end(), channels.begin(), channels.end());
  return changes;
}

std::vector<StorableChange> MendBandLimits(const RadioSetup& setup, const std::uint8_t* img) {
  double offset = 0;
  int low = 0, high = 0, subLow = 0, subHigh = 0;
  // Fetches the band's own limits as replacements. The offset is received only because the call
  // returns it; AutoTxOffset is left alone.
  setup.GetImageBandLimits(img, setup.band, offset, low, high, subLow, subHigh);
  struct Pair {
    StorableChange::Kind kind;
    int& low;
    int& high;
    int defaultLow, defaultHigh;
  };
  // The low and high members refer to the globals themselves, so assigning through a pair changes
  // the shared limits even though the pairs are const.
  const Pair pairs[] = {
      {StorableChange::BandLimits, BandLowLimit, BandHighLimit, low, high},
      {StorableChange::SubBandLimits, SubBandLowLimit, SubBandHighLimit, subLow, subHigh}};
  std::vector<StorableChange> changes;
  for (const Pair& p : pairs) {
    if (LimitsHoldBand(p.low, p.high)) continue;
    // The old limits are recorded before the assignments below overwrite them.
    StorableChange c{p.kind, 0, 0, p.low, p.defaultLow};
    c.beforeHigh = p.high;
    c.afterHigh = p.defaultHigh;
    changes.push_back(c);
    p.low = p.defaultLow;
    p.high = p.defaultHigh;
  }
  return changes;
}

void NormalizeOptionUnitFields() {
  OptionUnitData unit;
  unit.LoadFromImage(RadioImage);
  unit.StoreToImage(RadioImage);
}

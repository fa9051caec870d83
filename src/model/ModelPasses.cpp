#include "model/ModelPasses.h"

#include <cstring>

#include "model/ChannelTable.h"
#include "model/ChannelTableAccessors.h"
#include "model/ModelGlobals.h"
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
  TheRadioSetup->LoadFromImage(RadioImage);
  TheRadioTypeCode->LoadFromImage(RadioImage);
  TheOptionState->LoadFromImage(RadioImage);
  TheChannelTable->LoadFromImage(RadioImage);
}

void StoreModelToImage() {
  std::uint8_t* img = RadioImage;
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
  LoadModelFromImage();
  NormalizeOptionUnitFields();
  return TheChannelTable->MakeStorable(RadioImage);
}

void NormalizeOptionUnitFields() {
  OptionUnitData unit;
  unit.LoadFromImage(RadioImage);
  unit.StoreToImage(RadioImage);
}

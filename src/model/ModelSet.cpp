/*
 * Creates and frees the image and the model objects behind the shared globals. Freeing runs in
 * reverse order of creation and keeps the channel table as a spare, which the next Create renews
 * instead of building another.
 */
#include "model/ModelSet.h"

#include "model/ChannelTable.h"
#include "model/OptionState.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"

ModelSet::ModelSet()
    : image_(RadioImage),
      options_(TheOptionState),
      typeCode_(TheRadioTypeCode),
      setup_(TheRadioSetup),
      table_(TheChannelTable) {}

ModelSet::~ModelSet() { Free(); }

void ModelSet::Create() {
  Free();
  image_.Make(kImageSize);
  options_.Make();
  typeCode_.Make();
  setup_.Make();
  // Renewing reads the layout of the set-up just made.
  if (spareTable_)
    table_.Set(std::move(spareTable_))->Renew();
  else
    table_.Make();
}

void ModelSet::Free() {
  // With no table in place the existing spare is kept, so repeated calls do not lose it.
  if (auto table = table_.Take()) spareTable_ = std::move(table);
  setup_.Reset();
  typeCode_.Reset();
  options_.Reset();
  image_.Reset();
}

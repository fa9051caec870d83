#include "model/ProductAdaptation.h"

#include "model/ChannelSwitchTable.h"
#include "model/ChannelTable.h"
#include "model/DsubPorts.h"
#include "model/KeyAccessors.h"
#include "model/KeyFunctions.h"
#include "model/ModelGlobals.h"
#include "model/OptionAccessors.h"
#include "model/OtarData.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/SqcData.h"

namespace {
// Grid column groups that follow the radio kind.
constexpr int kItemFlatAudio = 18;
constexpr int kItemExtMic = 19;

template <class T>
void StoreDefaults(std::uint8_t* img) {
  T model;
  model.SetDefaults();
  model.StoreToImage(img);
}
}  // namespace

void AdaptSettingsToHandheld() {
  std::uint8_t* img = RadioImage;
  fsetHornAlertTime(img, 1);
  fsetExternalPtt(img, 0);
  fsetOffHookScan(img, 0);
  fsetOffHookSignalling(img, 0);
  fsetOffHookCall4(img, 1);
  fsetOnHookCall5(img, 1);
  StoreDefaults<SqcData>(img);
  StoreDefaults<DsubPorts>(img);
  StoreDefaults<ChannelSwitchTable>(img);
  const int records = TheRadioSetup->productType == 0 ? kMobileChannelRecords : kChannelRecords;
  for (int i = 0; i < records; ++i) {
    TheChannelTable->records[i].flatAudio = 0;
    TheChannelTable->records[i].extMic = 0;
  }
  KeyFunctions keys;
  keys.SetDefaultKeys();
  keys.StoreToImage(img);
  ItemVisible[kItemPwrSave] = 1;
  ItemVisible[kItemFlatAudio] = 0;
  ItemVisible[kItemExtMic] = 0;
}

void AdaptSettingsToMobile() {
  std::uint8_t* img = RadioImage;
  KeyFunctions keys;
  keys.LoadFromImage(img);
  keys.rotarySwitchMode = 0;
  fsetRotarySwitchMode(img, 0);
  fsetAutoPowerOff(img, 0);
  fsetRxSaveRatio(img, 3);
  fsetLampMode(img, 0);
  fsetRxLamp(img, 0);
  fsetNoiseCancelMic(img, 0);
  for (int i = 0; i < kMobileChannelRecords; ++i) {
    TheChannelTable->records[i].rxPowerSave = 0;
    TheChannelTable->records[i].txPowerSave = 0;
  }
  keys.SetDefaultKeys();
  fsetMobileKeyFunctions(img, keys.mobileKeys);
  ItemVisible[kItemPwrSave] = 0;
  ItemVisible[kItemFlatAudio] = 1;
  ItemVisible[kItemExtMic] = 1;
  StoreDefaults<OtarData>(img);
}

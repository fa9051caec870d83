/*
 * Rewrites settings in the current image and channel table when the radio changes to another
 * product type, so that they suit the new type. Because the set-up record is already switched, the
 * accessors address the new layout. Image fields change at once, through accessors or small models
 * that are built, set and stored. The first two functions change channel records only in
 * TheChannelTable, while the type 3 one also stores the table. The global image, set-up record and
 * table must exist before a call.
 */
#include "model/ProductAdaptation.h"

#include "model/ChannelSwitchTable.h"
#include "model/ChannelTable.h"
#include "model/ChannelTableAccessors.h"
#include "model/DsubPorts.h"
#include "model/DtmfData.h"
#include "model/KeyAccessors.h"
#include "model/KeyFunctions.h"
#include "model/ModelGlobals.h"
#include "model/OptionAccessors.h"
#include "model/OptionUnitAccessors.h"
#include "model/OtarData.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ScanData.h"
#include "model/SetupAccessors.h"
#include "model/SqcData.h"
#include "model/SubBandUnit.h"

namespace {
constexpr unsigned kType3FirmwareCode = 0x0580;
constexpr int kSignalTypePage = 3;
constexpr int kNoDisplayChannels = 16;
// Receive frequency a sub-band channel takes on type 3, by band (10 Hz
// units); bands 4 and 5 keep theirs.
constexpr int kType3SubBandRx[] = {14810000, 40010000, 41510000, 48010000};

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
  // Writes the mobile keys alone; the other key data in keys is dropped with the object.
  fsetMobileKeyFunctions(img, keys.mobileKeys);
  ItemVisible[kItemPwrSave] = 0;
  ItemVisible[kItemFlatAudio] = 1;
  ItemVisible[kItemExtMic] = 1;
  // The defaults have OTAR off, stored as a set enable bit because that bit is inverted.
  StoreDefaults<OtarData>(img);
}

void AdaptSettingsToProductType3() {
  std::uint8_t* img = RadioImage;
  fsetAudioPitch(img, 1);
  fsetFirmwareCode(img, kType3FirmwareCode);
  KeyFunctions keys;
  keys.LoadFromImage(img);
  keys.handheldKeys[1] = 0;
  for (std::uint8_t& code : keys.toggleSwitch) code = 0;
  keys.StoreToImage(img);
  fsetSubBandUnit(img, 0);
  DtmfData dtmf;
  // Replaces the paging codes in the image with a value-initialised buffer; channels set to page
  // signalling lose that signal type below.
  dtmf.StorePagingCodes(PagingCodeBuffer{}, img);

  ChannelTable& table = *TheChannelTable;
  const bool noDisplay = TheRadioSetup->lcdType == 0;
  // Without a display just one group remains: a home channel in group 2 or above moves to group 1,
  // channel 1, and index 0 of the zero-based group tables keeps 16 channels while indexes 1 and 2
  // are emptied.
  if (noDisplay) {
    ScanData scan;
    scan.LoadFromImage(img);
    if (scan.homeGroup > 1) {
      scan.homeGroup = 1;
      scan.homeChannel = 1;
    }
    scan.StoreToImage(img);
    table.groupCounts[0] = kNoDisplayChannels;
    for (int g : {1, 2}) {
      table.groupCounts[g] = 0;
      table.priority[g] = 0;
      table.scanStart[g] = 0;
    }
    fsetSelectedGroup(img, 0);
  }
  const int band = TheRadioSetup->band;
  for (int i = 0; i < kChannelRecords; ++i) {
    ChannelData& c = table.records[i];
    if (c.signalType == kSignalTypePage) {
      c.signalType = 0;
      c.signalNumber = 0;
    }
    // The sub-band unit was switched off above, so the channel moves to the main band: on band 0
    // it then receives on 14810000, which is 148.1 MHz.
    if (c.subBand == 1) {
      if (band >= 0 && band < 4) c.rxFreq = kType3SubBandRx[band];
      c.subBand = 0;
    }
    c.aniMonitor = 0;
    if (noDisplay && i >= kNoDisplayChannels) c.flags = 0;
  }
  table.StoreToImage(img);
}

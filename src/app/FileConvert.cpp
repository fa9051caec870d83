#include "app/FileConvert.h"

#include <cstring>
#include <vector>

#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/DataFile.h"
#include "model/KeyFunctions.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/ProductAdaptation.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"
#include "model/ShellGlobals.h"
#include "model/ToneDecodes.h"
#include "model/ToneTableConversion.h"
#include "platform/Host.h"
#include "platform/MessageBox.h"
#include "strings/310_document.h"

namespace {
// One row of the copy map: mobile offset, handheld offset, length.
struct CopyRow {
  int mobile;
  int handheld;
  int length;
};
constexpr CopyRow kGroupTable{60, 60, 174};
constexpr CopyRow kOptionBytes{640, 2176, 4};
constexpr CopyRow kSettings{662, 2198, 1002};
constexpr CopyRow kSignalling{27504, 29408, 1021};
constexpr CopyRow kToneTables{28928, 30976, 1408};
constexpr CopyRow kStatus{30336, 32640, 1280};
// The channel area: every record slot of the mobile area one way, the
// whole mobile area back.
constexpr int kChannelsToHandheld = 25696;
constexpr int kChannelsToMobile = 25712;

// Front-panel bytes of the key-function subset (mobile offsets of the
// settings area; byte 54 is EEPROM and does not move).
constexpr int kPanelEepromByte = 54;
constexpr int kPanelSettingsFrom = 661;
constexpr int kPanelSettingsTo = 742;
constexpr int kSettingsDisplacement = 1536;

int Place(const CopyRow& row, bool handheld) { return handheld ? row.handheld : row.mobile; }

void Copy(const CopyRow& row, const std::uint8_t* src, bool srcHandheld, std::uint8_t* dst,
          bool dstHandheld) {
  std::memmove(dst + Place(row, dstHandheld), src + Place(row, srcHandheld),
               static_cast<size_t>(row.length));
}

// The key functions' front-panel subset of the source, read through a copy
// of the document's image in which the subset's bytes sit at the
// document's places.
void CarryFrontPanel(const std::uint8_t* src, bool srcHandheld, std::uint8_t* dst,
                     bool dstHandheld) {
  std::vector<std::uint8_t> view(dst, dst + kImageSize);
  view[kPanelEepromByte] = src[kPanelEepromByte];
  const int length = kPanelSettingsTo - kPanelSettingsFrom + 1;
  std::memcpy(view.data() + kPanelSettingsFrom + (dstHandheld ? kSettingsDisplacement : 0),
              src + kPanelSettingsFrom + (srcHandheld ? kSettingsDisplacement : 0),
              static_cast<size_t>(length));
  KeyFunctions keys;
  keys.LoadSubset(view.data());
  keys.StoreSubset(dst);
}
}  // namespace

void FileConvert::Run() {
  FileDialogRequest request;
  request.open = true;
  request.defaultExt = "K31";
  request.filter = "KM31 Files(*.K31)|*.K31|KM31 Handheld Files(*.K31h)|*.K31h||";
  request.fileMustExist = true;
  // A refused file leaves even the views alone.
  if (ShowFileDialog(request) && !request.fileName.empty() && !ConvertFrom(request.fileName))
    return;
  host_.UpdateAllViews();
}

bool FileConvert::ConvertFrom(const std::string& path) {
  std::vector<std::uint8_t> source(kImageSize, 0);
  DataFileTrailer dropped;  // the document keeps its own band values
  if (!ReadDataFile(path, source.data(), dropped) ||
      static_cast<int>(fgetFreqBand(source.data())) != TheRadioSetup->band) {
    MessageById1(IDS_FILE_BAND_MISMATCH, MB_OK, MB_ICONSTOP, path);
    return false;
  }
  std::uint8_t* doc = RadioImage;
  const bool srcHandheld = fgetProductType(source.data()) != 0;
  const bool docHandheld = TheRadioSetup->productType != 0;
  if (srcHandheld == docHandheld) {
    RadioSetup& setup = *TheRadioSetup;
    if (srcHandheld) {
      setup.productType = 0;
      setup.lcdType = setup.mobileLcdType;
      AdaptSettingsToMobile();
    } else {
      setup.productType = 2;
      setup.lcdType = setup.handheldLcdType;
      AdaptSettingsToHandheld();
    }
    TheChannelTable->Clear();
    StoreModelToImage();
  }
  const bool dstHandheld = IsHandheldLayout();
  const std::uint8_t* src = source.data();
  for (const CopyRow& row : {kGroupTable, kOptionBytes, kSettings})
    Copy(row, src, srcHandheld, doc, dstHandheld);
  CarryFrontPanel(src, srcHandheld, doc, dstHandheld);
  if (srcHandheld)
    std::memcpy(doc + kChannelAreaMobile, src + kChannelAreaHandheld, kChannelsToMobile);
  else
    std::memcpy(doc + kChannelAreaHandheld, src + kChannelAreaMobile, kChannelsToHandheld);
  Copy(kSignalling, src, srcHandheld, doc, dstHandheld);
  ToneDecodes decodes;
  decodes.LoadFromOtherLayout(src, srcHandheld);
  decodes.format(doc);
  Copy(kToneTables, src, srcHandheld, doc, dstHandheld);
  Copy(kStatus, src, srcHandheld, doc, dstHandheld);
  ConvertToneTables(src, doc);
  LoadModelFromImage();
  StoreModelToImage();
  host_.ModelCreated();
  SerialNumberWrite = 0;
  DataModified = 1;
  return true;
}

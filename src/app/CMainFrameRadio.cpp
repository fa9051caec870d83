/*
 * Runs the Radio menu's transfers, alignments and recovery commands. OnRadioCommand picks a
 * sequence, which creates a driver on radio_, works on the shared RadioImage buffer, then reloads
 * the model, refreshes the views and deletes the driver. The model and the image hold the same
 * settings in two forms, so StoreModelToImage has to come before a step that needs current edits
 * in the image, and LoadModelFromImage after a step that changes it.
 */
#include <cstdint>
#include <cstring>

#include "app/CKM31Doc.h"
#include "app/CMainFrame.h"
#include "app/RadioLink.h"
#include "dialogs/406_filedata.h"
#include "menus/128_mainframe.h"
#include "model/ChannelSwitchTable.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/DataFile.h"
#include "model/DefaultImage.h"
#include "model/DsubPorts.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ShellGlobals.h"
#include "platform/MessageBox.h"

// --- Radio menu ---------------------------------------------------------------------------

namespace {
const char kNoFile[] = "<none>";

// The five band-limit values a command keeps across its run.
struct BandValues {
  // The initialisers copy the globals when the object is declared, so a command must declare it
  // before any step that may change the band limits.
  double autoTxOffset = AutoTxOffset;
  int low = BandLowLimit, high = BandHighLimit, subLow = SubBandLowLimit,
      subHigh = SubBandHighLimit;
  void Restore() const {
    AutoTxOffset = autoTxOffset;
    BandLowLimit = low;
    BandHighLimit = high;
    SubBandLowLimit = subLow;
    SubBandHighLimit = subHigh;
  }
};

// An upload without a DSUB-15 input for channel switching (functions 8 to
// 11) leaves the channel switch table on the current group.
void CheckDsubChannelSwitch() {
  DsubPorts ports;
  ports.LoadFromImage(RadioImage);
  ChannelSwitchTable table;
  table.LoadFromImage(RadioImage);
  for (std::uint8_t f : ports.inputs)
    if (f >= 8 && f <= 11) return;
  table.accGroup = 0;
  table.StoreToImage(RadioImage);
}

// The pages an upload lays over the default file: the head up to the
// allotted records, then the tail, from a page earlier while the channel
// area is not full.
struct MergePages {
  int beforeRecords;  // pages in front of the allotted records
  int records;        // channel records of the layout
  int tailFrom, tailFromFull, tailEnd;
};
constexpr MergePages kMobileMerge{14, 501, 214, 215, 251};
constexpr MergePages kHandheldMerge{26, 512, 228, 229, 268};
}  // namespace

// The current file becomes "<none>" and the document is retitled.
void CMainFrame::Retitle() {
  if (document_) {
    document_->SetCurrentFile(kNoFile);
    return;
  }
  CurrentFilePath = kNoFile;
  TitleChanged(CurrentFilePath);
}

// The handlers use radio_ and RadioImage without checking them, so both are tested here once.
void CMainFrame::OnRadioCommand(int id) {
  if (!radio_ || !RadioImage) return;
  switch (id) {
    case ID_UPLOAD:
      Upload();
      break;
    case ID_DOWNLOAD:
      Download();
      break;
    case ID_BASIC_ALIGNMENT:
      BasicAlignment();
      break;
    case ID_FINE_ALIGNMENT:
      FineAlignment();
      break;
    case ID_ADJUSTMENT_RECOVER:
      AdjustmentRecover();
      break;
    case ID_HW_INIT:
      HardwareDataInitialize();
      break;
    default:
      break;
  }
}

void CMainFrame::Upload() {
  StoreModelToImage();
  radio_->CreateDriver(0);
  if (radio_->RunTransfer(kTransferUpload) == IDOK) {
    UseDefaultFile = 0;
    ImageFromRadio = 1;
    MergeUploadedImage();
    Retitle();
  }
  LoadModelFromImage();
  CheckDsubChannelSwitch();
  TheChannelTable->currentGroup = 0;
  RefreshAfterEdit(kRefreshAll);
  radio_->DeleteDriver();
}

void CMainFrame::MergeUploadedImage() {
  const int productType = TheRadioSetup->productType;
  const bool handheld = productType == 2 || productType == 3;
  const int kind = handheld ? kKindHandheld : kKindMobile;
  LoadModelFromImage();
  const int band = TheRadioSetup->band;
  ImageBytes uploaded;
  // Reading the default file overwrites RadioImage, so the uploaded bytes are kept aside to be
  // laid back over it.
  std::memcpy(uploaded.data(), RadioImage, kImageSize);

  const int allotted = TheChannelTable->totalChannels - TheChannelTable->pool;
  // This counts pages, not channels: five channels take two pages and a started group of five
  // takes both, so 12 allotted channels give 2 * 2 + 2 = 6.
  const int records = 2 * (allotted / 5) + (allotted % 5 ? 2 : 0);
  const int usedTotal = TheChannelTable->usedTotal;

  CurrentFilePath = kNoFile;
  bool fromFile = false;
  if (SelectDefaultFile(kind, band)) {
    DataFileTrailer trailer;
    fromFile = ReadDataFile(CurrentFilePath, RadioImage, trailer);
  }
  if (!fromFile) {
    TheRadioSetup->SetupBand(band, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                             SubBandHighLimit);
    // Stores the model (still the uploaded one) and writes it as the default.
    if (document_) document_->WriteDefaultDataFile(DefaultFileName(kind, band));
  }

  const auto lay = [&](int first, int end) {
    std::memcpy(RadioImage + first, uploaded.data() + first, static_cast<size_t>(end - first));
  };
  const MergePages& pages = handheld ? kHandheldMerge : kMobileMerge;
  // Pages between the two ranges keep the default data. For a mobile with 6 record pages the head
  // covers pages 0 to 19; the tail starts at page 214 when usedTotal is 500 but at 215 when it is
  // 501, and ends with page 250.
  lay(0, kPageSize * (records + pages.beforeRecords));
  lay(kPageSize * (usedTotal < pages.records ? pages.tailFrom : pages.tailFromFull),
      kPageSize * pages.tailEnd);
  LoadModelFromImage();
}

void CMainFrame::Download() {
  if (MessageById(IDS_START_DOWNLOAD, MB_YESNO, MB_ICONQUESTION) != IDYES) return;
  radio_->CreateDriver(0);
  std::uint8_t* backup = radio_->AllocateBackupImage();
  // The model is stored before the backup is taken, so the image put back after the transfer
  // includes the current edits, whatever the transfer returned.
  StoreModelToImage();
  std::memcpy(backup, RadioImage, kImageSize);
  radio_->RunTransfer(kTransferDownload);
  // Whatever the worker changed in the current image is undone.
  std::memcpy(RadioImage, backup, kImageSize);
  LoadModelFromImage();
  RefreshAfterEdit(kRefreshAll);
  radio_->FreeBackupImage();
  radio_->DeleteDriver();
}

void CMainFrame::BasicAlignment() {
  const BandValues saved;
  radio_->CreateDriver(kAlignReadTimeoutMs);
  radio_->CreateAlignEngine();
  if (radio_->EnterAlignment()) {
    radio_->SetAlignmentActive(1);
    LoadModelFromImage();
    if (radio_->RunAlignmentSheet() != IDOK) {
      // Without OK, the model and the engine are both loaded again from RadioImage, which drops
      // values changed only in them.
      LoadModelFromImage();
      radio_->EngineLoadFromImage(RadioImage);
    }
    radio_->SetAlignmentActive(0);
    radio_->RestoreImage();
    radio_->LeaveAlignment();
  }
  saved.Restore();
  RefreshAfterEdit(kRefreshAll);
  LoadModelFromImage();
  radio_->DeleteAlignEngine();
  radio_->DeleteDriver();
}

void CMainFrame::FineAlignment() {
  radio_->CreateDriver(kAlignReadTimeoutMs);
  radio_->CreateAlignEngine();
  // The session works on the radio's data in RadioImage, so the document's image is set aside
  // before the read and put back at the end, whether or not anything was written.
  ImageBytes copy;
  std::memcpy(copy.data(), RadioImage, kImageSize);
  const BandValues saved;
  if (radio_->RunTransfer(kTransferChFineRead) == IDOK) {
    UseDefaultFile = 0;
    ImageFromRadio = 1;
    radio_->ChangeMode(0x30);
    radio_->SetAlignmentActive(1);
    Retitle();
    TheRadioSetup->SetupBand(TheRadioSetup->band, AutoTxOffset, BandLowLimit, BandHighLimit,
                             SubBandLowLimit, SubBandHighLimit);
    LoadModelFromImage();
    radio_->Sleep(1500);
    TheChannelTable->currentGroup = 0;
    if (radio_->RunFineAlignment() == IDOK) {
      radio_->ChangeMode(0x40);
      radio_->SetAlignmentActive(0);
      radio_->Sleep(1500);
      radio_->RunTransfer(kTransferChFineWrite);
    }
  }
  // Covers the paths that skipped the write branch: a failed read or a fine alignment left without
  // OK.
  radio_->SetAlignmentActive(0);
  std::memcpy(RadioImage, copy.data(), kImageSize);
  saved.Restore();
  LoadModelFromImage();
  RefreshAfterEdit(kRefreshAll);
  radio_->DeleteAlignEngine();
  radio_->DeleteDriver();
}

// The common start of the recovery and initialisation commands: the read,
// and on OK the chained writes' set-up. The second image, or nullptr.
std::uint8_t* CMainFrame::BeginRadioCommand(int readTransfer) {
  std::uint8_t* second = radio_->AllocateSecondImage();
  radio_->CreateDriver(0);
  radio_->CreateAlignEngine();
  // A failed read returns with the second image, driver and engine already created, so callers
  // must run AfterRadioCommand whatever comes back.
  if (radio_->RunTransfer(readTransfer) != IDOK) return nullptr;
  radio_->SetAlignmentActive(0);
  radio_->SetChainedTransfer(1);
  radio_->Sleep(100);
  UseDefaultFile = 0;
  ImageFromRadio = 1;
  return second;
}

void CMainFrame::AdjustmentRecover() {
  if (std::uint8_t* second = BeginRadioCommand(kTransferRecoverRead)) {
    const int code = radio_->ClassifyAdjustData(second);
    if (radio_->RecoverAdjustData(second, code)) {
      // The low four bits of the code select the transfer and bit 0x80 is a separate flag: 0x82
      // gives 0x89 & 15 = 9, and then the flash block 0 transfer follows too.
      radio_->RunTransfer((code + 7) & 15);
      if (code & 0x80) radio_->RunTransfer(kTransferFlashBlock0);
      radio_->RunTransfer(kTransferUpload);
    }
    radio_->RestartRadio();
  }
  AfterRadioCommand();
}

void CMainFrame::HardwareDataInitialize() {
  if (std::uint8_t* second = BeginRadioCommand(kTransferHardwareDataRead)) {
    // Each step runs only if the one before succeeded, but the radio is restarted in either case.
    if (radio_->RecoverFromDataFile(second) && radio_->RunTransfer(kTransferFlashBlock0) == IDOK)
      radio_->RunTransfer(kTransferUpload);
    radio_->RestartRadio();
  }
  AfterRadioCommand();
}

// The common end of the recovery and initialisation commands.
void CMainFrame::AfterRadioCommand() {
  // The model is reloaded before the refresh so the views show the current image; the rest undoes
  // BeginRadioCommand, releasing in reverse order of creation.
  LoadModelFromImage();
  RefreshAfterEdit(kRefreshAll);
  radio_->SetChainedTransfer(0);
  radio_->DeleteAlignEngine();
  radio_->DeleteDriver();
  radio_->FreeSecondImage();
}

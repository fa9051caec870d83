/*
 * Builds the radio model held in shared globals from a data file, a default file or the factory
 * image, and writes it back to data files. CreateModel does the building: it reads CurrentFilePath
 * or looks for a default file, and falls back on the factory image. ReloadModel, OnNewDocument and
 * OpenDocumentFile set CurrentFilePath before they call it, because a reload reads that path.
 * Saving runs the other way: the model is stored into RadioImage, checked there and then written.
 * The host is told of new titles, new models and files for the recent list.
 */
#include "app/CKM31Doc.h"

#include <cstring>
#include <filesystem>

#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/DataFile.h"
#include "model/DataFolders.h"
#include "model/DefaultImage.h"
#include "model/EmergencyData.h"
#include "model/FactoryImage.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/ProductAdaptation.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"
#include "model/ShellGlobals.h"
#include "model/ToneTableConversion.h"
#include "platform/Host.h"
#include "platform/MessageBox.h"
#include "platform/SafeFile.h"
#include "strings/120_channel_data.h"
#include "strings/310_document.h"

namespace {
const char kNone[] = "<none>";
constexpr int kReloadFlag = 0x10;
constexpr unsigned kSaveQuestionHelp = 0xF103;

bool IsUnnamed(const std::string& path) { return path.empty() || path == kNone; }

// Bit 1 decides: product types 0 and 1 give mobile, 2 and 3 handheld.
int KindOf(int productType) { return (productType & 2) ? kKindHandheld : kKindMobile; }

// A name typed without extension gets the default one.
std::string WithExtension(const std::string& path, const std::string& ext) {
  // With K31 as the default, "fleet" becomes "fleet.K31", while "fleet.v2" counts as having an
  // extension and stays as typed.
  if (ext.empty() || std::filesystem::path(path).has_extension()) return path;
  return path + "." + ext;
}
}  // namespace

CKM31Doc::CKM31Doc(DocumentHost& host) : host_(host) {}

void CKM31Doc::FreeModel() { models_.Free(); }

// Tries a file first and the factory image second. The product and LCD types given are applied at
// the end when a band is given; with kNoBand those in the image stand.
void CKM31Doc::CreateModel(int bandArg, int productType, int lcdType) {
  const int kind = KindOf(productType);
  const int band = bandArg & 0x0F;
  const int flags = bandArg & 0xF0;

  // Filled below from the default file, or else from the factory image,
  // which is built only then.
  models_.Create();
  openChanges_.clear();
  UseDefaultFile = 0;
  ImageFromRadio = 0;
  DataModified = 0;

  SelectDefaultFileForBand(bandArg, kind);
  // A file that was selected but cannot be read clears the flag, so the factory branch below still
  // yields a model.
  if (UseDefaultFile == 1 && !ReadCurrentFileIntoImage()) UseDefaultFile = 0;

  if (UseDefaultFile == 0) {
    BuildDefaultImage(bandArg, productType, RadioImage);
    DataFileTrailer t;
    const int setupBand = band == kNoBand ? 0 : band;
    TheRadioSetup->SetupBand(setupBand, t.autoTxOffset, t.bandLowLimit, t.bandHighLimit,
                             t.subBandLowLimit, t.subBandHighLimit);
    // The band limits go to the globals first, because WriteDefaultDataFile takes its trailer from
    // them.
    t.ToGlobals();
    LoadModelFromImage();
    // A reload that ended up here writes no default file. With no band chosen, kind 0 and band 0
    // name the file.
    if (flags == 0) WriteDefaultDataFile(DefaultFileName(band == kNoBand ? 0 : kind, setupBand));
  }
  if (band != kNoBand) ApplyProductType(productType, lcdType);
  // As a file's load does, so New and Open give the same image.
  NormalizeOptionUnitFields();
  host_.TitleChanged(GetTitle());
  host_.ModelCreated();
  if (flags == kReloadFlag && !openChanges_.empty())
    MessageById1(IDS_CHANGED_AT_OPEN, MB_OK, MB_ICONEXCLAMATION,
                 DescribeStorableChanges(openChanges_));
}

bool CKM31Doc::ReadCurrentFileIntoImage() {
  DataFileTrailer t;
  int pages = 0;
  if (!ReadDataFile(CurrentFilePath, RadioImage, t, pages)) return false;
  if (pages == kOldImagePages) {
    // An older file lacks the last pages: they come from the factory image
    // of the file's own kind and band.
    std::uint8_t* tail = RadioImage + kOldImagePages * kPageSize;
    ImageBytes factory;
    FactoryImage::Copy(KindOf(static_cast<int>(fgetProductType(RadioImage))),
                       static_cast<int>(fgetFreqBand(RadioImage)), factory.data());
    std::memcpy(tail, factory.data() + kOldImagePages * kPageSize,
                kImageSize - kOldImagePages * kPageSize);
  }
  t.ToGlobals();
  openChanges_ = LoadModelFromFileImage();
  return true;
}

// A reload looks at CurrentFilePath alone. Without a band the default files are tried for mobile
// bands 0 to 4, then handheld bands 0 to 4, and the first hit ends the search; with a band there
// is one try.
void CKM31Doc::SelectDefaultFileForBand(int bandArg, int kind) {
  const int band = bandArg & 0x0F;
  if ((bandArg & 0xF0) == kReloadFlag) {
    if (CheckFileReadable(CurrentFilePath) == 0) UseDefaultFile = 1;
  } else if (band == kNoBand) {
    for (int k : {kKindMobile, kKindHandheld})
      for (int b = 0; b <= 4; ++b)
        if (SelectDefaultFile(k, b)) return;
  } else {
    SelectDefaultFile(kind, band);
  }
}

void CKM31Doc::WriteDefaultDataFile(const std::string& name) {
  StoreModelToImage();
  if (name.empty()) {
    MessageById1(IDS_OPEN_FAILED, MB_OK, MB_ICONEXCLAMATION, CurrentFilePath);
    CurrentFilePath = kNone;
    return;
  }
  // After a good write the document goes back to unnamed, so a later Save does not go to the
  // default file; OnFileSave refuses an unnamed path.
  if (WriteDataFile(DataFolders::WritablePath(name), RadioImage, DataFileTrailer::FromGlobals())) {
    CurrentFilePath = kNone;
    SetCurrentFile(CurrentFilePath);
  }
}

void CKM31Doc::ApplyProductType(int productType, int lcdType) {
  if (TheRadioSetup->productType != productType) {
    TheRadioSetup->productType = static_cast<std::uint8_t>(productType);
    if (productType == 0)
      AdaptSettingsToMobile();
    else
      AdaptSettingsToHandheld();
    StoreModelToImage();
  }
  const auto lcd = static_cast<std::uint8_t>(lcdType);
  TheRadioSetup->lcdType = lcd;
  if (productType == 0)
    TheRadioSetup->mobileLcdType = lcd;
  else
    TheRadioSetup->handheldLcdType = lcd;
  if (lcdType == 0) {
    EmergencyData emergency;
    emergency.LoadFromImage(RadioImage);
    emergency.emgLcd = 1;
    emergency.StoreToImage(RadioImage);
  }
  StoreModelToImage();
  LoadModelFromImage();
}

// CurrentFilePath must be set before CreateModel, which reads that path when bandArg carries the
// reload flag.
void CKM31Doc::ReloadModel(const std::string& path, int bandArg, int productType, int lcdType) {
  FreeModel();
  CurrentFilePath = path;
  SetCurrentFile(path);
  CreateModel(bandArg, productType, lcdType);
  SerialNumberWrite = 0;
  host_.UpdateAllViews();
}

void CKM31Doc::CreateDefaultModel(int band, int productType, int lcdType) {
  ReloadModel(kNone, band, productType, lcdType);
}

bool CKM31Doc::OnNewDocument() {
  CurrentFilePath = kNone;
  SetCurrentFile(CurrentFilePath);
  // A band the settings file should not hold counts as none chosen yet.
  const int band = StartBand >= 0 && StartBand <= kNoBand ? StartBand : kNoBand;
  // A start band of 9 becomes kNoBand; unchecked, a value such as 0x12 would be taken for band 2
  // with the reload flag.
  CreateModel(band, StartProductType, StartLcdType);
  return true;
}

bool CKM31Doc::OpenDocumentFile(const std::string& path) {
  // Read the file aside first: a file that cannot be read changes nothing.
  ImageBytes probe;
  DataFileTrailer trailer;
  if (!ReadDataFile(path, probe.data(), trailer)) return false;
  FreeModel();
  CurrentFilePath = path;
  SetCurrentFile(path);
  // The reload flag makes CreateModel read CurrentFilePath and write no default file. kNoBand
  // skips ApplyProductType, so once the file is read it keeps its own types and the two zeros have
  // no effect.
  CreateModel(kNoBand | kReloadFlag, 0, 0);
  SerialNumberWrite = 0;
  host_.UpdateAllViews();
  return true;
}

bool CKM31Doc::CheckOpenable(const std::string& path) {
  // A cut-off save is put back before the file's size is judged.
  if (!SafeFile::PutBackBeforeOpen(path)) return false;
  switch (CheckOpenDataFile(path)) {
    case 0:
      return true;
    case 1:
      MessageById1(IDS_OPEN_FAILED, MB_OK, MB_ICONEXCLAMATION, path);
      return false;
    case 2:
      MessageById1(IDS_READ_FAILED, MB_OK, MB_ICONEXCLAMATION, path);
      return false;
    default:
      MessageById1(IDS_FORMAT_INVALID, MB_OK, MB_ICONEXCLAMATION, path);
      return false;
  }
}

// The size check comes first, so the save question is not put for a file that fails it.
void CKM31Doc::OpenChosenFile(const std::string& path) {
  if (!CheckOpenable(path)) return;
  if (!AskSaveChanges()) return;
  if (path == CurrentFilePath) {
    // Band and types are copied out of the model before FreeModel runs. Band 2 is passed as 0x12,
    // and since a band is given, the current types are applied to the file again; a different file
    // keeps its own.
    ReloadModel(path, TheRadioSetup->band | kReloadFlag, TheRadioSetup->productType,
                TheRadioSetup->lcdType);
  } else {
    OpenDocumentFile(path);
  }
  SerialNumberWrite = 0;
}

// Yes leads to Save As, so the user picks the name. No clears the flag as well, which lets the
// caller replace the model.
bool CKM31Doc::AskSaveChanges() {
  if (DataModified) {
    int answer = ShowMessageBox(kSaveQuestion, MB_YESNOCANCEL | MB_ICONQUESTION, kSaveQuestionHelp);
    if (answer == IDCANCEL) return false;
    // A Save As that was cancelled or failed keeps the changes: stay.
    if (answer == IDYES && !OnFileSaveAs()) return false;
  }
  DataModified = 0;
  return true;
}

bool CKM31Doc::OnFileSave() {
  if (!CheckWritable(CurrentFilePath)) return false;
  if (IsDefaultFileName(CurrentFilePath) &&
      MessageById(IDS_WRITE_DEFAULT_FILE, MB_YESNO, MB_ICONQUESTION) != IDYES)
    return false;
  StoreModelToImage();
  if (IsUnnamed(CurrentFilePath)) {
    MessageById1(IDS_OPEN_FAILED, MB_OK, MB_ICONEXCLAMATION, CurrentFilePath);
    return false;
  }
  StorableChange unstorable;
  // False means a channel was found that cannot be stored, and unstorable then describes it. The
  // model has to be in RadioImage before this check.
  if (!TheChannelTable->FindUnstorableChannel(RadioImage, unstorable)) {
    MessageById2(IDS_UNSTORABLE_AT_SAVE, MB_OK, MB_ICONSTOP, unstorable.Where(),
                 unstorable.BeforeText());
    return false;
  }
  if (!DeveloperMode && !host_.NarrowbandRuleAllowsSave()) {
    // Save As fills PreviousFilePath and clears it when done, so a refused plain Save keeps its
    // name. Cleared here, it also tells OnFileSaveAs that the old name is already back.
    if (!PreviousFilePath.empty()) {
      CurrentFilePath = PreviousFilePath;
      SetCurrentFile(CurrentFilePath);
    }
    PreviousFilePath.clear();
    return false;
  }
  if (!IsToneTableCurrent(RadioImage)) ConvertToneTables(RadioImage, RadioImage);
  if (!WriteDataFile(CurrentFilePath, RadioImage, DataFileTrailer::FromGlobals())) return false;
  SerialNumberWrite = 0;
  host_.TitleChanged(GetTitle());
  host_.UpdateAllViews();
  return true;
}

bool CKM31Doc::OnFileSaveAs() {
  const bool mobile = TheRadioSetup->productType == 0;
  FileDialogRequest request;
  request.open = false;
  request.defaultExt = mobile ? "K31" : "K31h";
  request.filter = mobile ? "KM31 Files(*.K31)|*.K31||" : "KM31 Handheld Files(*.K31h)|*.K31h||";
  request.overwritePrompt = true;
  request.createPrompt = true;
  if (!ShowFileDialog(request) || request.fileName.empty()) return false;
  PreviousFilePath = CurrentFilePath;
  // The new name must be current before the save, because OnFileSave writes to CurrentFilePath.
  SetCurrentFile(WithExtension(request.fileName, request.defaultExt));
  bool saved = OnFileSave();
  // A save that did not happen keeps the document under its old name.
  if (!saved && !PreviousFilePath.empty()) SetCurrentFile(PreviousFilePath);
  SerialNumberWrite = 0;
  PreviousFilePath.clear();
  return saved;
}

void CKM31Doc::SetCurrentFile(const std::string& path) {
  CurrentFilePath = path;
  if (!IsUnnamed(path)) host_.AddRecentFile(path);
  host_.TitleChanged(GetTitle());
}

std::string CKM31Doc::GetTitle() const { return CurrentFilePath; }

/*
 * Turns the radio image into a sequence of CSV sections. The constructor decodes a small summary
 * from RadioImage, Run opens the writer, WriteSections calls the section writers in file order,
 * and Run closes the writer and reports a failure. The summary decides which sections and which
 * key or signalling tables appear, so RadioImage must be set before the object is made. The banner
 * and the encryption test read RadioImage again during the run, so the image should stay the same
 * between construction and Run.
 */
#include "report/CCsvExport.h"

#include <filesystem>

#include "model/Codecs.h"
#include "model/KeyAccessors.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/OptionUnitAccessors.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "model/ShellGlobals.h"
#include "model/SubBandUnit.h"
#include "platform/MessageBox.h"
#include "report/CCsvWriter.h"
#include "report/CsvSection.h"
#include "report/ShownText.h"
#include "strings/310_document.h"

namespace {

struct BannerSource {
  std::string fileName;
  std::string serialNo;
  int marketApplication = 0;
};

// The first row has a label and no getter, since it is the title line; the other rows pair a label
// with a function that takes its text from BannerSource.
constexpr report::LabelRow<BannerSource> kBannerRows[] = {
    {"*****  Korvan  KT-2300/2400/Q540/Q430 Series Transceiver *****"},
    {"File Name", [](const BannerSource& s) { return s.fileName; }},
    {"Serial No", [](const BannerSource& s) { return s.serialNo; }},
    {"Market Application",
     [](const BannerSource& s) { return std::to_string(s.marketApplication); }},
};
}  // namespace

// The option-unit bits are read from the image directly: loading the
// option-unit model would also rewrite the shared option state, and the
// summary is taken before the frame stores the model.
CCsvExport::CCsvExport() {
  // Without an image the summary keeps its defaults, which describe a mobile with 2-tone
  // signalling.
  if (!RadioImage) return;
  RadioSetup setup;
  setup.LoadFromImage(RadioImage);
  summary_.band = setup.band;
  // Product type 1 is a mobile, as the models read the image.
  summary_.productType = LayoutProductType(setup.productType);
  summary_.lcdType = setup.lcdType;
  summary_.modelVariant = static_cast<int>(fgetModelVariant(RadioImage));
  summary_.keypadMicOff = static_cast<int>(fgetKeypadMic(RadioImage));
  summary_.subBandUnit = static_cast<int>(SubBandUnitKindOfBand(RadioImage, setup.band));
  RadioTypeCode typeCode;
  typeCode.LoadFromImage(RadioImage);
  summary_.versionNumber = typeCode.firmwareVersion;
  OptionState state;
  state.LoadFromImage(RadioImage);
  summary_.signallingFamily = state.signallingFamily;
}

// A new writer for each run starts with the error code "None", so no code from an earlier run can
// be reported.
bool CCsvExport::Run() {
  CCsvWriter writer;
  return Run(writer);
}

// Unlike a plain stream, the writer puts the file in place only at Close,
// so a failed Close is a failed export and is reported as one.
bool CCsvExport::Run(CExportWriter& writer) {
  std::string code, path;
  const bool written = writer.Open() && WriteSections(writer);
  // Close runs even after a failed open or row, so the writer can drop what it gathered. Its
  // result cannot stand for the whole run: CTextFileWriter::Close returns true after a refused
  // row, which is why both flags are tested.
  const bool closed = writer.Close();
  if (written && closed) return true;
  writer.GetOption("ErrorCode", code);
  writer.GetOption("FilePath", path);
  ReportExportError(code, path);
  return false;
}

// Any other code shows no message. A cancelled file dialog makes Open fail but leaves "None", so
// the run returns false in silence.
void CCsvExport::ReportExportError(const std::string& code, const std::string& path) {
  if (code == "00")
    MessageById1(IDS_OPEN_FAILED, MB_OK, MB_ICONSTOP, path);
  else if (code == "01")
    MessageById1(IDS_WRITE_FAILED, MB_OK, MB_ICONSTOP, path);
}

// The sections' cells pass through ShownText here, so a section that called the writer directly
// would skip that conversion.
bool CCsvExport::WriteRow(CExportWriter& writer, const ExportRow& row) {
  ExportRow shown;
  shown.reserve(row.size());
  for (const std::string& cell : row) shown.push_back(report::ShownText(cell));
  return writer.WriteRow(shown);
}

bool CCsvExport::WriteSectionEnd(CExportWriter& writer) { return WriteRow(writer, {""}); }

bool CCsvExport::WriteSections(CExportWriter& writer) {
  const Summary& s = summary_;
  const bool otar = RadioImage && HasP25EncryptionOption(RadioImage);
  // The chain is the order of the sections in the file, and the first failure stops it. An
  // optional section has the form (!condition || Write...), so a section that does not apply
  // counts as success. The DTMF pair has its condition turned round: it is left out for a handheld
  // whose lcdType is not 1, and written for every mobile and for a handheld with lcdType 1.
  return WriteBanner(writer) && WriteHardware(writer) && WriteOption(writer) && WriteScan(writer) &&
         WritePowerSaving(writer) && WriteFrontPanel(writer) && WriteKeyFunctions(writer) &&
         WriteEmergency(writer) && WriteMiscellaneous(writer) && WritePasswords(writer) &&
         WriteDsub(writer) && WriteSqcLed(writer) && WriteDirectCh(writer) &&
         (EditionF != 3 || !s.Handheld() || WriteFieldProgram(writer)) &&
         (!otar || WriteOtar(writer)) && WriteP25(writer) && WriteSignallingType(writer) &&
         (s.lcdType != 1 || WriteSelectableTones(writer)) && WriteAni(writer) &&
         ((s.Handheld() && s.lcdType != 1) ||
          (WriteDtmfSetting(writer) && WriteDtmfCodes(writer))) &&
         WritePagingCodes(writer) && WriteNonStdDcs(writer) &&
         (!s.Handheld() || WriteNonStdCtcss(writer)) && WriteSignalling(writer) &&
         WriteChannelData(writer);
}

bool CCsvExport::WriteKeyFunctions(CExportWriter& writer) {
  const Summary& s = summary_;
  if (s.Handheld()) return WriteKeyFunctionHandheld(writer);
  // Only mobiles get here. With lcdType 0 and keypadMicOff 1 the three-key table is written;
  // lcdType 1 gives the seven-key table whatever keypadMicOff holds.
  if (s.lcdType == 1 || s.keypadMicOff == 0) return WriteKeyFunctionSevenKey(writer);
  return WriteKeyFunctionThreeKey(writer);
}

bool CCsvExport::WriteSignalling(CExportWriter& writer) {
  const Summary& s = summary_;
  if (s.signallingFamily == 1)
    return Write2ToneTable(writer) && Write2ToneSystem(writer) && Write2ToneDecode(writer) &&
           Write2ToneEncode(writer);
  // The status table needs lcdType 1, and on a handheld also modelVariant 0; a mobile's variant
  // does not matter.
  const bool status = s.lcdType == 1 && (!s.Handheld() || s.modelVariant == 0);
  return Write5ToneCommon(writer) && Write5ToneTable(writer) && Write5ToneSystem(writer) &&
         (!status || Write5ToneStatus(writer)) && Write5ToneDecode(writer) &&
         Write5ToneEncode(writer);
}

bool CCsvExport::WriteBanner(CExportWriter& writer) {
  BannerSource source;
  // Just the last path component is exported, so the folder does not appear in the file.
  source.fileName = std::filesystem::path(CurrentFilePath).filename().string();
  if (RadioImage) {
    RadioTypeCode typeCode;
    typeCode.LoadFromImage(RadioImage);
    source.serialNo = typeCode.FormatCode(0, RadioImage);
    source.marketApplication = typeCode.marketApplication;
  }
  return report::WriteCsvSection<BannerSource>(*this, writer, kBannerRows, source);
}

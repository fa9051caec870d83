#pragma once
// The CSV export of every setting of the current image: one run asks for a
// file, writes the sections in their order and reports a failure. The
// summary is taken from RadioImage when the object is made; the sections
// read their conditions from it and load their own models from the image.
#include "report/CExportWriter.h"

class CCsvExport {
 public:
  // What the sections' conditions read, decoded from the image.
  struct Summary {
    int band = 0;
    int productType = 0;  // 0 mobile, 2 or 3 handheld
    int lcdType = 0;      // 1 dot-matrix display
    int modelVariant = 0;
    int keypadMicOff = 0;  // 1 the mobile keypad microphone is disabled
    int versionNumber = 0;
    int subBandUnit = 0;
    int signallingFamily = 1;  // 0 5-tone, 1 2-tone
    bool Handheld() const { return productType != 0; }
  };

  CCsvExport();

  const Summary& GetSummary() const { return summary_; }

  // True when the whole file was written and put in place.
  bool Run();
  // The same with a writer the caller made and configured.
  bool Run(CExportWriter& writer);
  bool WriteSections(CExportWriter& writer);
  bool WriteRow(CExportWriter& writer, const ExportRow& row);
  // The line that ends every section: one empty cell.
  bool WriteSectionEnd(CExportWriter& writer);
  // The message for a failed run ("00" cannot open, "01" cannot write).
  static void ReportExportError(const std::string& code, const std::string& path);

  bool WriteBanner(CExportWriter& writer);
  // Common settings.
  bool WriteHardware(CExportWriter& writer);
  bool WriteOption(CExportWriter& writer);
  bool WriteScan(CExportWriter& writer);
  bool WritePowerSaving(CExportWriter& writer);
  bool WriteFrontPanel(CExportWriter& writer);
  bool WriteKeyFunctionHandheld(CExportWriter& writer);
  bool WriteKeyFunctionSevenKey(CExportWriter& writer);
  bool WriteKeyFunctionThreeKey(CExportWriter& writer);
  bool WriteEmergency(CExportWriter& writer);
  bool WriteMiscellaneous(CExportWriter& writer);
  bool WritePasswords(CExportWriter& writer);
  bool WriteDsub(CExportWriter& writer);
  bool WriteSqcLed(CExportWriter& writer);
  bool WriteDirectCh(CExportWriter& writer);
  bool WriteOtar(CExportWriter& writer);
  // Field program, P25 and signalling (CsvSignalSections.cpp).
  bool WriteFieldProgram(CExportWriter& writer);
  bool WriteP25(CExportWriter& writer);
  bool WriteSignallingType(CExportWriter& writer);
  bool WriteSelectableTones(CExportWriter& writer);
  bool WriteAni(CExportWriter& writer);
  bool WriteDtmfSetting(CExportWriter& writer);
  bool WriteDtmfCodes(CExportWriter& writer);
  bool WritePagingCodes(CExportWriter& writer);
  bool WriteNonStdDcs(CExportWriter& writer);
  bool WriteNonStdCtcss(CExportWriter& writer);
  bool Write2ToneTable(CExportWriter& writer);
  bool Write2ToneSystem(CExportWriter& writer);
  bool Write2ToneDecode(CExportWriter& writer);
  bool Write2ToneEncode(CExportWriter& writer);
  bool Write5ToneCommon(CExportWriter& writer);
  bool Write5ToneTable(CExportWriter& writer);
  bool Write5ToneSystem(CExportWriter& writer);
  bool Write5ToneStatus(CExportWriter& writer);
  bool Write5ToneDecode(CExportWriter& writer);
  bool Write5ToneEncode(CExportWriter& writer);
  // The channel table (CsvChannelSection.cpp), always last.
  bool WriteChannelData(CExportWriter& writer);

 private:
  bool WriteKeyFunctions(CExportWriter& writer);
  bool WriteSignalling(CExportWriter& writer);

  Summary summary_;
};

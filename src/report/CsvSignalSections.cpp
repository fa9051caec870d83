#include "report/CCsvExport.h"

bool CCsvExport::WriteFieldProgram(CExportWriter&) { return true; }
bool CCsvExport::WriteP25(CExportWriter&) { return true; }
bool CCsvExport::WriteSignallingType(CExportWriter&) { return true; }
bool CCsvExport::WriteSelectableTones(CExportWriter&) { return true; }
bool CCsvExport::WriteAni(CExportWriter&) { return true; }
bool CCsvExport::WriteDtmfSetting(CExportWriter&) { return true; }
bool CCsvExport::WriteDtmfCodes(CExportWriter&) { return true; }
bool CCsvExport::WritePagingCodes(CExportWriter&) { return true; }
bool CCsvExport::WriteNonStdDcs(CExportWriter&) { return true; }
bool CCsvExport::WriteNonStdCtcss(CExportWriter&) { return true; }
bool CCsvExport::Write2ToneTable(CExportWriter&) { return true; }
bool CCsvExport::Write2ToneSystem(CExportWriter&) { return true; }
bool CCsvExport::Write2ToneDecode(CExportWriter&) { return true; }
bool CCsvExport::Write2ToneEncode(CExportWriter&) { return true; }
bool CCsvExport::Write5ToneCommon(CExportWriter&) { return true; }
bool CCsvExport::Write5ToneTable(CExportWriter&) { return true; }
bool CCsvExport::Write5ToneSystem(CExportWriter&) { return true; }
bool CCsvExport::Write5ToneStatus(CExportWriter&) { return true; }
bool CCsvExport::Write5ToneDecode(CExportWriter&) { return true; }
bool CCsvExport::Write5ToneEncode(CExportWriter&) { return true; }

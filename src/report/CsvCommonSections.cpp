#include "report/CCsvExport.h"

bool CCsvExport::WriteHardware(CExportWriter&) { return true; }
bool CCsvExport::WriteOption(CExportWriter&) { return true; }
bool CCsvExport::WriteScan(CExportWriter&) { return true; }
bool CCsvExport::WritePowerSaving(CExportWriter&) { return true; }
bool CCsvExport::WriteFrontPanel(CExportWriter&) { return true; }
bool CCsvExport::WriteKeyFunctionHandheld(CExportWriter&) { return true; }
bool CCsvExport::WriteKeyFunctionSevenKey(CExportWriter&) { return true; }
bool CCsvExport::WriteKeyFunctionThreeKey(CExportWriter&) { return true; }
bool CCsvExport::WriteEmergency(CExportWriter&) { return true; }
bool CCsvExport::WriteMiscellaneous(CExportWriter&) { return true; }
bool CCsvExport::WritePasswords(CExportWriter&) { return true; }
bool CCsvExport::WriteDsub(CExportWriter&) { return true; }
bool CCsvExport::WriteSqcLed(CExportWriter&) { return true; }
bool CCsvExport::WriteDirectCh(CExportWriter&) { return true; }
bool CCsvExport::WriteOtar(CExportWriter&) { return true; }

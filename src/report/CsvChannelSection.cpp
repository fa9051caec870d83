#include "report/CCsvExport.h"

bool CCsvExport::WriteChannelData(CExportWriter&) { return true; }

#include "report/CPrintReport.h"

void CPrintReport::PrintChannelPages(PrintDC&, PrintInfo&) {}

#include "report/CPrintReport.h"

void CPrintReport::PrintPage3(PrintDC&, PrintInfo&) {}
void CPrintReport::PrintPage4(PrintDC&, PrintInfo&) {}
void CPrintReport::PrintPage5(PrintDC&, PrintInfo&) {}

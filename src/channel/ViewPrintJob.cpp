#include "channel/ViewPrintJob.h"

#include "channel/CKM31View.h"

void ViewPrintJob::OnBeginPrinting(PrintDC& dc, PrintInfo& info) {
  view_.OnBeginPrinting(dc, info);
}

void ViewPrintJob::OnPrepareDC(PrintDC& dc, PrintInfo& info) {
  PrintJob::OnPrepareDC(dc, info);
  // A page past the report's end is not started at all.
  if (info.continuePrinting) info.continuePrinting = view_.PageInReport(int(info.curPage));
}

void ViewPrintJob::OnPrint(PrintDC& dc, PrintInfo& info) { view_.OnPrint(dc, info); }

void ViewPrintJob::OnEndPrinting(PrintDC& dc, PrintInfo& info) { view_.OnEndPrinting(dc, info); }

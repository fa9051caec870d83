/*
 * Supplies default print hooks and the loop that calls them in order around each page.
 */
#include "platform/PrintJob.h"

#include <algorithm>

bool PrintJob::OnPreparePrinting(PrintInfo&) { return true; }
void PrintJob::OnBeginPrinting(PrintDC&, PrintInfo&) {}
void PrintJob::OnPrepareDC(PrintDC&, PrintInfo& info) {
  // Without a known page count only one page is printed.
  info.continuePrinting = info.maxPage != 0xFFFF || info.curPage == 1;
}
void PrintJob::OnEndPrinting(PrintDC&, PrintInfo&) {}

bool RunPrintLoop(PrintJob& job, PrintDC& dc, PrintInfo& info) {
  if (!job.OnPreparePrinting(info)) return false;
  job.OnBeginPrinting(dc, info);
  // Taken after OnBeginPrinting, so a maxPage set there counts: toPage 5 and maxPage 3 end at page
  // 3.
  const unsigned last = std::min(info.toPage, info.maxPage);
  for (info.curPage = std::max(info.fromPage, info.minPage); info.curPage <= last; ++info.curPage) {
    job.OnPrepareDC(dc, info);
    // Tested before StartPage, so stopping here leaves no blank page.
    if (!info.continuePrinting) break;
    dc.StartPage();
    job.OnPrint(dc, info);
    dc.EndPage();
  }
  job.OnEndPrinting(dc, info);
  return true;
}

#pragma once
// A document being printed, with the page loop of the class library's view:
// prepare, begin, per page (prepare device, print) while the continue flag
// holds and the page is within the range, end.
#include <string>

#include "platform/PrintDC.h"

struct PrintInfo {
  unsigned minPage = 1;
  unsigned maxPage = 0xFFFF;
  unsigned fromPage = 1;
  unsigned toPage = 0xFFFF;
  unsigned curPage = 1;
  bool continuePrinting = true;
  bool preview = false;
  std::string deviceName;
};

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual bool OnPreparePrinting(PrintInfo& info);  // default: true
  virtual void OnBeginPrinting(PrintDC& dc, PrintInfo& info);
  virtual void OnPrepareDC(PrintDC& dc, PrintInfo& info);
  virtual void OnPrint(PrintDC& dc, PrintInfo& info) = 0;
  virtual void OnEndPrinting(PrintDC& dc, PrintInfo& info);
};

// Runs the page loop of job on dc (pages fromPage..toPage, each between
// StartPage and EndPage). Returns false when preparing refused.
bool RunPrintLoop(PrintJob& job, PrintDC& dc, PrintInfo& info);

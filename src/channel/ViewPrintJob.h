#pragma once
// The print job of the channel view: hands the page loop's steps to the
// view's printing handlers.
#include "platform/PrintJob.h"

class CKM31View;

class ViewPrintJob : public PrintJob {
 public:
  explicit ViewPrintJob(CKM31View& view) : view_(view) {}
  void OnBeginPrinting(PrintDC& dc, PrintInfo& info) override;
  void OnPrepareDC(PrintDC& dc, PrintInfo& info) override;
  void OnPrint(PrintDC& dc, PrintInfo& info) override;
  void OnEndPrinting(PrintDC& dc, PrintInfo& info) override;

 private:
  CKM31View& view_;
};

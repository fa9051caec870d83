#pragma once
// The printed report as the channel view drives it: one CPrintReport per
// printing run.
#include "channel/ViewReport.h"
#include "report/CPrintReport.h"

class PrintedReport : public ViewReport {
 public:
  void BeginPrinting(PrintDC& dc, PrintInfo& info) override { report_.BeginPrinting(dc, info); }
  void PrintPage(PrintDC& dc, PrintInfo& info) override { report_.PrintPage(dc, info); }
  int PageCount() const override { return report_.PageCount(); }
  int LastPage() const override { return report_.LastPage(); }
  CPrintReport& Report() { return report_; }

 private:
  CPrintReport report_;
};

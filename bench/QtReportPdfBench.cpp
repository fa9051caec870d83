#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>

#include "BenchApp.h"
#include "TempDir.h"
#include "TenChannelPages.h"
#include "app/CKM31Doc.h"
#include "app/CMainFrame.h"
#include "model/ChannelTable.h"
#include "model/DataFolders.h"
#include "model/EmergencyData.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/ShellGlobals.h"
#include "qt/QtHost.h"
#include "qt/QtPrintJob.h"
#include "report/PrintedReport.h"

namespace {
// The report's page loop as the view runs it.
class ReportJob : public PrintJob {
 public:
  void OnBeginPrinting(PrintDC& dc, PrintInfo& info) override { report.BeginPrinting(dc, info); }
  void OnPrepareDC(PrintDC& dc, PrintInfo& info) override {
    PrintJob::OnPrepareDC(dc, info);
    info.continuePrinting = int(info.curPage) <= report.PageCount();
  }
  void OnPrint(PrintDC& dc, PrintInfo& info) override { report.PrintPage(dc, info); }
  PrintedReport report;
};

// The whole report of a handheld in edition F (field program lines), every
// channel of groups 1 to 10 in use, written to a PDF file. Goal: under 1 s.
void BM_HandheldReportToPdf(benchmark::State& state) {
  App();
  QtHost host;
  TempDir dir;
  DataFolders::SetProgramDirectory(dir.Path());
  CMainFrame frame;
  CKM31Doc doc{frame};
  doc.CreateDefaultModel(0, 2, 1);
  FillTenChannelPages(*TheChannelTable);
  StoreModelToImage();
  EditionF = 1;
  CurrentFilePath = dir.Path() + "/handheld.k31h";
  const QString path = QString::fromStdString(dir.Path() + "/report.pdf");
  int pages = 0;
  for (auto _ : state) {
    ReportJob job;
    if (!QtPrintJob::PrintToPdf(path, job)) state.SkipWithError("the PDF was not written");
    pages = job.report.PageCount();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_HandheldReportToPdf)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

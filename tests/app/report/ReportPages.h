#pragma once
// The report's pages as the tests read them: a document on a built-in data
// set, the report printed on a recording device with a fixed print date.
#include <ctime>
#include <string>
#include <vector>

#include "GlobalsGuard.h"
#include "ScreenTest.h"
#include "Signal/CSgType.h"
#include "menus/128_mainframe.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"
#include "platform/PrintJob.h"
#include "platform/RecordingPrintDC.h"
#include "report/CPrintReport.h"

// The model-options byte and its P25 encryption bit.
constexpr int kModelOptionsByte = 3;
constexpr std::uint8_t kEncryptionOption = 0x02;

// The report's page loop as the view runs it, on a report whose print
// date is known.
class ReportJob : public PrintJob {
 public:
  explicit ReportJob(std::time_t printTime) { report.FixPrintTime(printTime); }
  void OnBeginPrinting(PrintDC& dc, PrintInfo& info) override { report.BeginPrinting(dc, info); }
  void OnPrepareDC(PrintDC& dc, PrintInfo& info) override {
    PrintJob::OnPrepareDC(dc, info);
    info.continuePrinting = int(info.curPage) <= report.PageCount();
  }
  void OnPrint(PrintDC& dc, PrintInfo& info) override { report.PrintPage(dc, info); }
  CPrintReport report;
};

// Noon on 4 July 2025, local time: the same date in every time zone's run.
inline std::time_t ReportDay() {
  std::tm day{};
  day.tm_year = 2025 - 1900;
  day.tm_mon = 6;
  day.tm_mday = 4;
  day.tm_hour = 12;
  day.tm_isdst = -1;
  return std::mktime(&day);
}

class ReportTest : public ScreenTest {
 protected:
  // The signalling family as the Signalling Type screen sets it.
  void ChooseFiveTone() {
    RunCommand(ID_SIGNALLING_TYPE, IDD_SIGNALLING_TYPE, [](Window& w) {
      Select(w, IDC_SIGNALLING_TYPE_LIST, 0);
      PressOk(w);
    });
  }

  // Every page of the report, as recorded.
  RecordingPrintDC Print(unsigned fromPage = 1, unsigned toPage = 0xFFFF) {
    RecordingPrintDC dc;
    ReportJob job(ReportDay());
    PrintInfo info;
    info.fromPage = fromPage;
    info.toPage = toPage;
    RunPrintLoop(job, dc, info);
    pageCount = job.report.PageCount();
    return dc;
  }

  // The lines of page (1-based) as printed.
  static std::vector<std::string> Lines(const RecordingPrintDC& dc, int page) {
    return dc.PageLines(page - 1);
  }

  int pageCount = 0;

 private:
  GlobalsGuard globals_;
};

#pragma once
// Fixture of the report's page tests: a document on a built-in data set and
// the text lines one page of the report prints on the recording device.
#include <algorithm>
#include <string>
#include <vector>

#include "ScreenTest.h"
#include "platform/RecordingPrintDC.h"
#include "report/CPrintReport.h"

class PrintedPages : public ScreenTest {
 protected:
  // The lines of page `page` as the report prints it now.
  static std::vector<std::string> Page(int page) {
    RecordingPrintDC dc;
    CPrintReport report;
    report.FixPrintTime(0);
    PrintInfo info;
    report.BeginPrinting(dc, info);
    info.curPage = unsigned(page);
    dc.StartPage();
    report.PrintPage(dc, info);
    dc.EndPage();
    return dc.PageLines(0);
  }

  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // The lines after the first one that equals title, up to the next blank
  // line (or the page's end).
  static std::vector<std::string> Section(const std::vector<std::string>& lines,
                                          const std::string& title) {
    auto at = std::find(lines.begin(), lines.end(), title);
    if (at == lines.end()) return {};
    auto end = std::find(at + 1, lines.end(), std::string());
    return {at + 1, end};
  }
};

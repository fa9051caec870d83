#pragma once
// Single pages of the report and the sections on them.
#include <algorithm>
#include <string>
#include <vector>

#include "ReportPages.h"

class PrintedPages : public ReportTest {
 protected:
  // The lines of page `page` as the report prints it now.
  std::vector<std::string> Page(int page) {
    return Print(unsigned(page), unsigned(page)).PageLines(0);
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

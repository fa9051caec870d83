#pragma once
// The two columns of a common data page. Each column is a list of lines; a
// row of the page is the left line, then the right line at character 51.
// Column tables are report::LabelRow tables: a label starting "---" is a
// section title, an empty label without value a blank separator, another
// label without value a heading line, and a row with a value an item line.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Signal/FiveToneText.h"
#include "report/LabelRows.h"
#include "report/Printf.h"

namespace report {

constexpr int kLeftColumnWidth = 50;

// "---" + title + "---" (title given with its dashes) padded to 50.
std::string TitleLine(std::string_view title);
// 50 blanks.
std::string BlankLine();
// Five blanks, the label in 23 characters, ": ", the value in 20.
std::string ItemLine(std::string_view label, std::string_view value);
// text padded with blanks to width (never cut).
using five_tone::PaddedTo;

// line made no wider than the left column where blanks allow.
std::string FitLeft(std::string line);

// A table row as its line.
template <class Source>
std::string RowLine(const LabelRow<Source>& row, const Source& source) {
  const std::string_view label = row.label;
  if (row.value) return ItemLine(label, row.value(source));
  if (label.empty()) return BlankLine();
  if (label.substr(0, 3) == "---") return TitleLine(label);
  return PaddedTo(std::string(label), kLeftColumnWidth);
}

class ReportColumns {
 public:
  // Page 1: every row starts as 50 blanks. Page 2: rows start empty, and a
  // right line below the left column gets 50 blanks in front.
  enum class Start { Blanks, Empty };
  ReportColumns(int capacity, Start start) : capacity_(capacity), start_(start) {}

  void AddLeft(std::string line) { Add(left_, std::move(line)); }
  void AddRight(std::string line) { Add(right_, std::move(line)); }
  template <class Source>
  void AddLeft(LabelRows<Source> rows, const Source& source) {
    for (const auto& row : rows)
      if (!row.shown || row.shown(source)) AddLeft(RowLine(row, source));
  }
  template <class Source>
  void AddRight(LabelRows<Source> rows, const Source& source) {
    for (const auto& row : rows)
      if (!row.shown || row.shown(source)) AddRight(RowLine(row, source));
  }

  int LeftCount() const { return int(left_.size()); }
  int RightCount() const { return int(right_.size()); }
  // Rows to print: as many as the longer column has.
  int RowCount() const { return std::max(LeftCount(), RightCount()); }
  // Row r as printed; the left line fitted to its column (FitLeft).
  std::string Row(int r) const;

 private:
  void Add(std::vector<std::string>& column, std::string line);

  int capacity_;
  Start start_;
  std::vector<std::string> left_, right_;
};

}  // namespace report

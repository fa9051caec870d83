#include "report/ReportColumns.h"

#include <cstdio>

namespace report {

std::string TitleLine(std::string_view title) {
  return PaddedTo(std::string(title), kLeftColumnWidth);
}

std::string BlankLine() { return std::string(kLeftColumnWidth, ' '); }

std::string ItemLine(std::string_view label, std::string_view value) {
  return "     " + PaddedTo(std::string(label), 23) + ": " + PaddedTo(std::string(value), 20);
}

void ReportColumns::Add(std::vector<std::string>& column, std::string line) {
  // The longest columns stay well inside the buffer; a longer one would be
  // a fault of the tables, and its extra lines are dropped, not printed
  // over the page's end.
  if (int(column.size()) < capacity_) column.push_back(std::move(line));
}

// A left line wider than its column gives up blanks so that the right
// column keeps its place and no text is lost: first the blanks that pad
// its value, then those that pad its label before ": ". A line without
// such blanks keeps its width.
std::string FitLeft(std::string line) {
  const std::size_t width = kLeftColumnWidth;
  while (line.size() > width && line.back() == ' ') line.pop_back();
  const std::size_t colon = line.find(": ");
  if (line.size() <= width || colon == std::string::npos) return line;
  std::size_t blanks = 0;
  while (blanks < colon && line[colon - blanks - 1] == ' ') ++blanks;
  // One blank stays between the label and ": ".
  const std::size_t spare = blanks > 0 ? blanks - 1 : 0;
  const std::size_t cut = std::min(spare, line.size() - width);
  line.erase(colon - cut, cut);
  return line;
}

std::string ReportColumns::Row(int r) const {
  const bool hasLeft = r < LeftCount();
  const bool hasRight = r < RightCount();
  std::string row;
  if (hasLeft)
    row = FitLeft(left_[std::size_t(r)]);
  else if (start_ == Start::Blanks || hasRight)
    row = BlankLine();
  if (!hasRight) return row;
  return PaddedTo(std::move(row), kLeftColumnWidth) + right_[std::size_t(r)];
}

}  // namespace report

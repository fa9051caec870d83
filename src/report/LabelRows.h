#pragma once
// The export's sections and the report's columns are tables: each row a
// label, how to get its value text, and the rule that leaves it out. The
// tables hold the texts; one renderer per output (CSV lines, the report's
// two columns) walks them, so a label or a format lives in one place.
//
// Source is what a section reads: a small struct of the models it loaded
// and the summary fields its rules test. Value and rule functions are plain
// functions (capture-less lambdas) so the tables can be constexpr.
#include <span>
#include <string>

namespace report {

template <class Source>
struct LabelRow {
  const char* label;
  // nullptr: the row has an empty value (a title or a heading row).
  std::string (*value)(const Source&) = nullptr;
  // nullptr: always written; false: the row produces no line at all.
  bool (*shown)(const Source&) = nullptr;
};

template <class Source>
using LabelRows = std::span<const LabelRow<Source>>;

// Calls emit(label, value) for each row the rules keep, in order; stops
// and returns false at the first emit that returns false.
template <class Source, class Emit>
bool ForEachShownRow(LabelRows<Source> rows, const Source& source, Emit&& emit) {
  for (const auto& row : rows) {
    if (row.shown && !row.shown(source)) continue;
    const std::string value = row.value ? row.value(source) : std::string();
    if (!emit(std::string(row.label), value)) return false;
  }
  return true;
}

}  // namespace report

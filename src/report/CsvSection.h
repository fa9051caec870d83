#pragma once
// The CSV renderer of label-and-value sections: each row the table keeps
// becomes a line (label, value), the table's first row being the section's
// title with an empty value; the closing line follows. Stops at the first
// row that cannot be written.
#include <string>

#include "report/CCsvExport.h"
#include "report/LabelRows.h"

namespace report {

template <class Source>
bool WriteCsvRows(CCsvExport& csv, CExportWriter& writer, LabelRows<Source> rows,
                  const Source& source) {
  return ForEachShownRow(rows, source, [&](const std::string& label, const std::string& value) {
    return csv.WriteRow(writer, {label, value});
  });
}

template <class Source>
bool WriteCsvSection(CCsvExport& csv, CExportWriter& writer, LabelRows<Source> rows,
                     const Source& source) {
  return WriteCsvRows(csv, writer, rows, source) && csv.WriteSectionEnd(writer);
}

}  // namespace report

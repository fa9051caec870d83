#pragma once
// A writer that keeps the rows an export section writes, in order.
#include <vector>

#include "report/CExportWriter.h"

struct RowRecorder : CExportWriter {
  std::vector<ExportRow> rows;
  bool WriteRow(const ExportRow& row) override {
    rows.push_back(row);
    return true;
  }
};

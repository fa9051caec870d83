#pragma once
// Writes each row as one CSV line: every cell between quotes, the list
// separator between cells, the data end after the last. Cell texts go
// unchanged (a quote or a separator inside a cell is not escaped). A row
// whose first cell is "KM_INVISIBLE" is left out of the file.
#include <string>

#include "report/CTextFileWriter.h"

class CCsvWriter final : public CTextFileWriter {
 public:
  CCsvWriter();

  bool WriteRow(const ExportRow& row) override;
  // The line a row becomes, data end included.
  std::string FormatRow(const ExportRow& row) const;

  // The list separator of a locale ("" = the user's, from the environment).
  static std::string LocaleListSeparator(const char* localeName = "");
  // The list separator that goes with a decimal separator.
  static std::string ListSeparatorFor(const std::string& decimalPoint);
};

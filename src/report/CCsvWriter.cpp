#include "report/CCsvWriter.h"

#include <langinfo.h>
#include <locale.h>

CCsvWriter::CCsvWriter() {
  SetOption("Separator", LocaleListSeparator());
  SetOption("Quotes", "\"");
  SetOption("DataEnd", "\n");
  SetOption("Extension", ".csv");
  SetOption("Filter", "text Files(*.csv)|*.csv||");
}

std::string CCsvWriter::ListSeparatorFor(const std::string& decimalPoint) {
  return decimalPoint == "," ? ";" : ",";
}

// Linux locales have no list separator of their own. Spreadsheets read a
// list with the separator that does not clash with the decimal separator,
// so it is derived from that: ";" where the decimal separator is ",", else
// ",". A locale that cannot be loaded counts as the "C" locale.
std::string CCsvWriter::LocaleListSeparator(const char* localeName) {
  locale_t loc = ::newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return ListSeparatorFor(".");
  const char* point = ::nl_langinfo_l(RADIXCHAR, loc);
  std::string separator = ListSeparatorFor(point ? point : ".");
  ::freelocale(loc);
  return separator;
}

std::string CCsvWriter::FormatRow(const ExportRow& row) const {
  std::string separator, quotes, dataEnd;
  GetOption("Separator", separator);
  GetOption("Quotes", quotes);
  GetOption("DataEnd", dataEnd);
  std::string line;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) line += separator;
    line += quotes;
    line += row[i];
    line += quotes;
  }
  line += dataEnd;
  return line;
}

bool CCsvWriter::WriteRow(const ExportRow& row) {
  if (!row.empty() && row.front() == "KM_INVISIBLE") return true;
  return CTextFileWriter::WriteRow({FormatRow(row)});
}

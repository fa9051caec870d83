#include "report/CsvValues.h"

#include <cstdarg>
#include <cstdio>

namespace report {

std::string Printf(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return {};
  return std::string(buffer, static_cast<std::size_t>(n) < sizeof buffer ? n : sizeof buffer - 1);
}

std::string Vocab(VocabId vocab, int value) {
  const char* text = VocabText(vocab, value);
  return text ? text : "";
}

std::string Vocab20(VocabId vocab, int value) {
  return Printf("%-20s", Vocab(vocab, value).c_str());
}

}  // namespace report

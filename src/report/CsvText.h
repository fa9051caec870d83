#pragma once
// Small text helpers of the export's row tables.
#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace report {

// printf into a string; the compiler checks each format against its values.
[[gnu::format(printf, 1, 2)]] inline std::string Printf(const char* format, ...) {
  char buf[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  return buf;
}

// Entry v of a word list; empty for a value outside it, so an image value
// the list does not know never reads past it.
inline std::string Pick(std::initializer_list<const char*> words, int v) {
  if (v < 0 || v >= static_cast<int>(words.size())) return {};
  return *(words.begin() + v);
}

// The export's flag cell: "X" for a set field, "-" for a clear one.
inline std::string Flag(int v) { return v ? "X" : "-"; }

}  // namespace report

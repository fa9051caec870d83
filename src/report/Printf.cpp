/*
 * Formats into a fixed buffer; vsnprintf returns the uncut length, so a result of 300 is clamped
 * to the 255 characters stored.
 */
#include "report/Printf.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace report {

std::string Printf(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (n < 0) return {};
  return std::string(text, std::min<std::size_t>(std::size_t(n), sizeof text - 1));
}

}  // namespace report

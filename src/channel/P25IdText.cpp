/*
 * Converts P25 IDs to and from text, as decimal for format 1 and as hexadecimal for any other
 * value.
 */
#include "channel/P25IdText.h"

#include <cctype>
#include <cstdio>

#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"

int P25IdFormat() { return TheChannelTable ? TheChannelTable->idDisplayFormat : 0; }

std::string FormatP25Id(long value, int format) {
  char buf[24];
  std::snprintf(buf, sizeof buf, format == 1 ? "%ld" : "%06lX", value);
  return buf;
}

long ParseP25Id(const std::string& text, int format) {
  const int base = format == 1 ? 10 : 16;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  long value = 0;
  for (; i < text.size(); ++i) {
    const int ch = std::toupper(static_cast<unsigned char>(text[i]));
    int digit;
    if (ch >= '0' && ch <= '9')
      digit = ch - '0';
    else if (base == 16 && ch >= 'A' && ch <= 'F')
      digit = ch - 'A' + 10;
    else
      break;
    value = value * base + digit;
    // Testing after each digit keeps value at or below 9999999 before the next multiplication, so
    // even hexadecimal input stays below 160 million and fits a 32-bit long.
    if (value > kP25IdMax) return kP25IdMax + 1;
  }
  return value;
}

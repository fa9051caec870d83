#include "Inc/CharFilter.h"

#include <cstring>

namespace {
bool IsDigit(int ch) { return ch >= '0' && ch <= '9'; }
}  // namespace

int FilterPrintableChar(int ch, int) { return ch == 8 || (ch >= 32 && ch <= 254) ? ch : 0; }

int FilterDecimalChar(int ch) {
  return ch == 8 || IsDigit(ch) || ch == '.' || ch == ',' || ch == ' ' ? ch : 0;
}

int FilterDigitOrAtoE(int ch) {
  if (ch == 8 || IsDigit(ch)) return ch;
  const int low = ch & 0x7F;
  if (low >= 'A' && low <= 'E') return low;
  if (low >= 'a' && low <= 'e') return low - 'a' + 'A';
  return 0;
}

int FilterHexChar(int ch) {
  return ch == 8 || IsDigit(ch) || (ch > 0 && ch < 256 && std::strchr("ABCDEFfabcdef", ch)) ? ch
                                                                                            : 0;
}

int FilterDigitSpaceChar(int ch) { return ch == 8 || IsDigit(ch) || ch == ' ' ? ch : 0; }

int FilterDigitChar(int ch) { return ch == 8 || IsDigit(ch) ? ch : 0; }

int FilterByMode(int mode, int ch) {
  switch (mode) {
    case 0:
      return FilterPrintableChar(ch);
    case 1:
      return FilterDecimalChar(ch);
    case 2:
      return FilterDigitOrAtoE(ch);
    case 3:
    case 6:
      return FilterHexChar(ch);
    case 4:
      return FilterDigitSpaceChar(ch);
    case 5:
      return FilterDigitChar(ch);
    default:
      return ch;
  }
}

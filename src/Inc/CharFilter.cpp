/*
 * Decides character by character what an edit field takes, returning the code to insert or 0 to
 * reject it. FilterByMode maps an edit mode to one of the filters and passes the character through
 * unchanged for an unknown mode.
 */
#include "Inc/CharFilter.h"

#include <cstring>

namespace {
bool IsDigit(int ch) { return ch >= '0' && ch <= '9'; }
}  // namespace

int FilterPrintableChar(int ch, int) { return ch == 8 || (ch >= 32 && ch <= 254) ? ch : 0; }

int FilterDecimalChar(int ch) {
  return ch == 8 || IsDigit(ch) || ch == '.' || ch == ',' || ch == ' ' ? ch : 0;
}

// Letters are tested on their low seven bits and returned that way, so 'c' gives 'C' and 0xC1
// gives 'A'.
int FilterDigitOrAtoE(int ch) {
  if (ch == 8 || IsDigit(ch)) return ch;
  const int low = ch & 0x7F;
  if (low >= 'A' && low <= 'E') return low;
  if (low >= 'a' && low <= 'e') return low - 'a' + 'A';
  return 0;
}

// The range test comes first because strchr would find the terminating null for 0 and would cut a
// larger code down to a char.
int FilterHexChar(int ch) {
  return ch == 8 || IsDigit(ch) || (ch > 0 && ch < 256 && std::strchr("ABCDEFfabcdef", ch)) ? ch
                                                                                            : 0;
}

int FilterDigitSpaceChar(int ch) { return ch == 8 || IsDigit(ch) || ch == ' ' ? ch : 0; }

int FilterDigitChar(int ch) { return ch == 8 || IsDigit(ch) ? ch : 0; }

int FilterByMode(FilterMode mode, int ch) {
  switch (mode) {
    case FilterMode::Printable:
      return FilterPrintableChar(ch);
    case FilterMode::Decimal:
      return FilterDecimalChar(ch);
    case FilterMode::ToneDigits:
      return FilterDigitOrAtoE(ch);
    case FilterMode::Hex:
    case FilterMode::HexCode:
      return FilterHexChar(ch);
    case FilterMode::DigitsBlank:
      return FilterDigitSpaceChar(ch);
    case FilterMode::Digits:
      return FilterDigitChar(ch);
    default:
      return ch;
  }
}

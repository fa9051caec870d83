#pragma once
// Character filters of the in-cell editors and grid pages: each returns the
// character when accepted (mode 2 upper-cased), else 0; Backspace (8) always
// passes.

int FilterPrintableChar(int ch, int caret = 0);  // mode 0: codes 32-254
int FilterDecimalChar(int ch);                   // mode 1: digits . , blank
int FilterDigitOrAtoE(int ch);                   // mode 2: digits, A-E either case
int FilterHexChar(int ch);                       // modes 3, 6: digits, A-F a-f
int FilterDigitSpaceChar(int ch);                // mode 4: digits, blank
int FilterDigitChar(int ch);                     // mode 5: digits
// The edit modes of the in-cell editors (CFilterEdit::SetMode).
// The numbers are those of the channel column table.
enum class FilterMode {
  Printable = 0,
  Decimal = 1,
  ToneDigits = 2,  // upper-cased as typed
  Hex = 3,
  DigitsBlank = 4,
  Digits = 5,
  HexCode = 6,  // the same filter as Hex
};
// The filter of mode (0-6); any other mode accepts everything.
int FilterByMode(FilterMode mode, int ch);

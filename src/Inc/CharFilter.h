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
struct FilterMode {
  static constexpr int Printable = 0;
  static constexpr int Decimal = 1;
  static constexpr int ToneDigits = 2;  // upper-cased as typed
  static constexpr int Hex = 3;
  static constexpr int DigitsBlank = 4;
  static constexpr int Digits = 5;
  static constexpr int HexCode = 6;  // the same filter as Hex
};
// The filter of mode (0-6); any other mode accepts everything.
int FilterByMode(int mode, int ch);

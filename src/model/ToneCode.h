#pragma once
#include <cstdint>
#include <string>

// The code digits of the tone lists: up to 8 characters, blank-padded,
// NUL at [8]; a blank or NUL first character marks an unused entry.
bool IsBlankDigit(char c);
inline bool IsEmptyCode(const char code[9]) { return IsBlankDigit(code[0]); }
// code = text cut or blank-padded to 8 characters.
void SetPaddedCode(char code[9], const std::string& text);
// Blank-pads the code after its first NUL.
void PadCode(char code[9]);
// Reads up to maxDigits digit nibbles, high nibble first, until nibble 15.
void ReadDigitCode(const std::uint8_t* p, int maxDigits, char code[9]);
// Fills bytes with 0xFF, then writes the digits up to the first blank or
// NUL, two to a byte, high nibble first.
void WriteDigitCode(std::uint8_t* p, int bytes, const char code[9]);
// A 0/1 flag of a cell action, flipped.
inline int ToggleFlag(int v) { return v ? 0 : 1; }
// Text cut to at most n characters.
inline std::string CutText(const std::string& text, std::size_t n) { return text.substr(0, n); }
// The leading decimal number of a text, ',' read as the decimal point and
// independent of the locale; 0 when there is none.
double ParseDecimalText(const std::string& text);

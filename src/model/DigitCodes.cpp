/*
 * Converts between characters and the codes stored in the image, and packs digit strings and BCD
 * numbers into nibbles. The counted strings are built on the DTMF conversions, so a character
 * those do not know is stored as digit 0.
 */
#include <cctype>

#include "model/Codecs.h"

namespace {
constexpr char kDtmfChars[] = "0123456789ABCD*#";
constexpr char kCode49Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-=*/[\\]:_";
constexpr unsigned kCode49Blank = 36;

char Upper(char ch) { return static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); }
}  // namespace

char DtmfCodeToChar(unsigned v) { return v < 16 ? kDtmfChars[v] : '-'; }

unsigned DtmfCharToCode(char ch) {
  if (ch == '*') return 14;
  if (ch == '#') return 15;
  ch = Upper(ch);
  if (ch >= '0' && ch <= '9') return static_cast<unsigned>(ch - '0');
  if (ch >= 'A' && ch <= 'D') return static_cast<unsigned>(ch - 'A' + 10);
  return 0;
}

char DtmfCodeToChar2(unsigned v) { return DtmfCodeToChar(v); }
unsigned DtmfCharToCode2(char ch) { return DtmfCharToCode(ch); }

char HexCodeToChar(unsigned v) { return v < 16 ? "0123456789ABCDEF"[v] : '0'; }

unsigned HexCharToCode(char ch) {
  ch = Upper(ch);
  if (ch >= '0' && ch <= '9') return static_cast<unsigned>(ch - '0');
  if (ch >= 'A' && ch <= 'F') return static_cast<unsigned>(ch - 'A' + 10);
  return 0;
}

char Code49ToChar(unsigned v) { return v <= 48 ? kCode49Chars[v] : '\0'; }

// Case matters here, unlike in the DTMF and hex conversions: a lower-case letter finds no match
// and becomes a blank.
unsigned CharToCode49(char ch) {
  for (unsigned i = 0; i <= 48; ++i)
    if (kCode49Chars[i] == ch) return i;
  return kCode49Blank;
}

// The high nibble of p[0] is the count and the digits follow nibble by nibble: "123" is 31 23. The
// largest count, 15, fills 8 bytes.
std::string GetCountedDigits(const std::uint8_t* p) {
  unsigned count = p[0] >> 4;
  std::string digits;
  for (unsigned i = 0; i < count; ++i) {
    // Digit i sits in nibble i + 1 counted from the high nibble of p[0].
    unsigned nib = i + 1;
    unsigned byte = p[nib / 2];
    digits += DtmfCodeToChar(nib % 2 ? byte & 0x0F : byte >> 4);
  }
  return digits;
}

// Digits past the fifteenth are dropped. Nibbles after the last digit keep their old contents, so
// a caller that wants them cleared must do it.
void SetCountedDigits(std::uint8_t* p, const std::string& digits) {
  unsigned count = digits.size() > 15 ? 15 : static_cast<unsigned>(digits.size());
  p[0] = static_cast<std::uint8_t>((count << 4) | (p[0] & 0x0F));
  for (unsigned i = 0; i < count; ++i) {
    unsigned nib = i + 1;
    unsigned code = DtmfCharToCode(digits[i]);
    std::uint8_t& b = p[nib / 2];
    b = static_cast<std::uint8_t>(nib % 2 ? (b & 0xF0) | code : (b & 0x0F) | (code << 4));
  }
}

unsigned GetBcdNumber(const std::uint8_t* p, int nbytes) {
  unsigned v = 0;
  // Each byte adds two decimal digits: 12 34 gives 1234.
  for (int i = 0; i < nbytes; ++i) v = v * 100 + (p[i] >> 4) * 10 + (p[i] & 0x0F);
  return v;
}

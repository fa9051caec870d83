/*
 * Converts tone codes between text, a nine-character buffer and image nibbles, and parses decimal
 * text. A blank ends the digits in the buffer and nibble 15 ends them in the image.
 */
#include "model/ToneCode.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "model/Codecs.h"

bool IsBlankDigit(char c) { return c == ' ' || c == '\0'; }

void SetPaddedCode(char code[9], const std::string& text) {
  for (int i = 0; i < 8; ++i) code[i] = i < static_cast<int>(text.size()) ? text[i] : ' ';
  code[8] = '\0';
}

void PadCode(char code[9]) {
  bool end = false;
  for (int i = 0; i < 8; ++i) {
    if (code[i] == '\0') end = true;
    // Characters behind the NUL may be left over from a longer code, so they are blanked too.
    if (end) code[i] = ' ';
  }
  code[8] = '\0';
}

void ReadDigitCode(const std::uint8_t* p, int maxDigits, char code[9]) {
  std::memset(code, ' ', 8);
  code[8] = '\0';
  for (int i = 0; i < maxDigits && i < 8; ++i) {
    unsigned nib = (i % 2 == 0) ? p[i / 2] >> 4 : p[i / 2] & 0x0F;
    if (nib == 15) break;
    code[i] = HexCodeToChar(nib);
  }
}

void WriteDigitCode(std::uint8_t* p, int bytes, const char code[9]) {
  std::memset(p, 0xFF, bytes);
  for (int i = 0; i < 2 * bytes && i < 8 && !IsBlankDigit(code[i]); ++i) {
    unsigned v = HexCharToCode(code[i]) & 0x0F;
    // The high digit presets the low nibble to 15, which ends an odd-length code: "123" becomes
    // 0x12 0x3F.
    if (i % 2 == 0)
      p[i / 2] = static_cast<std::uint8_t>((v << 4) | 0x0F);
    else
      p[i / 2] = static_cast<std::uint8_t>((p[i / 2] & 0xF0) | v);
  }
}

double ParseDecimalText(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c == ',') c = '.';
  std::size_t i = s.find_first_not_of(" \t");
  if (i == std::string::npos) return 0.0;
  // from_chars does not accept a leading plus sign.
  if (s[i] == '+') ++i;
  double v = 0.0;
  auto [ptr, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v, std::chars_format::fixed);
  (void)ptr;
  // Text after the number is ignored, so "12,5 Hz" gives 12.5.
  if (ec != std::errc() || !std::isfinite(v)) return 0.0;
  return v;
}

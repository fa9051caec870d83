/*
 * Turns a three-digit octal DCS code into its 23-bit Golay code word and finds a code whose word
 * is the same bit pattern inverted and rotated.
 */
#include <cstdio>

#include "model/Codecs.h"

namespace {
constexpr unsigned kGolayGenerator = 0xAE3;
constexpr unsigned kMask23 = 0x7FFFFF;

unsigned ReverseBits(unsigned v, int width) {
  unsigned r = 0;
  for (int i = 0; i < width; ++i) r |= ((v >> i) & 1u) << (width - 1 - i);
  return r;
}

// Remainder of data12 * x^11 divided by the generator, one bit per step.
unsigned GolayParity(unsigned data12) {
  unsigned r = data12;
  if (r & 0x800) r ^= kGolayGenerator;
  for (int i = 0; i < 11; ++i) {
    r = (r & 0x7FF) << 1;
    if (r & 0x800) r ^= kGolayGenerator;
  }
  return r & 0x7FF;
}
}  // namespace

std::uint32_t EncodeDcsWord(const std::string& code) {
  unsigned value9 = 0;
  for (size_t i = 0; i < 3; ++i) {
    char ch = i < code.size() ? code[i] : '0';
    unsigned d = (ch >= '0' && ch <= '9') ? static_cast<unsigned>(ch - '0') : 0;
    value9 = value9 * 8 + d;
  }
  unsigned e = ReverseBits(value9 & 0x1FF, 9);
  unsigned data = (e * 8 + 1) & 0xFFF;
  return ((data << 11) + GolayParity(data)) << 1;
}

std::string ListDcsEquivalents(const std::string& code) {
  // For "023" the inverted word is 0x09C7EC; after three rotations its top bits are 100, the fixed
  // marker, and the nine bits below read 707.
  unsigned c = ~ReverseBits(EncodeDcsWord(code), 24) & kMask23;
  for (int i = 0; i < 24; ++i) {
    if (((c >> 20) & 7u) == 4u) {
      char text[8];
      std::snprintf(text, sizeof text, "%u%u%u", (c >> 17) & 7u, (c >> 14) & 7u, (c >> 11) & 7u);
      return text;  // only the first match is ever used
    }
    c = ((c << 1) | (c >> 22)) & kMask23;
  }
  return "999";
}

/*
 * Keeps four DCS codes as digit texts and packs them into one of two image layouts, which
 * IsHandheldLayout picks on each load and store. A handheld entry is two byte pairs, code then sub
 * code, with the mode in the top bit; a mobile entry is a four-byte word from EncodeDcsWord.
 */
#include "model/NonStdDcs.h"

#include <cstdio>

#include "model/Codecs.h"
#include "model/RadioImage.h"

namespace {
constexpr int kHandheldTable = 32512;  // shared tone area, both layouts
constexpr int kMobileWords = 717;      // settings area

// Each digit is masked to three bits, so callers may pass a value with higher bits still in it.
std::string Digits(int d1, int d2, int d3) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d%d%d", d1 & 7, d2 & 7, d3 & 7);
  return buf;
}

std::string Completed(const std::string& code) {
  // Short codes are filled on the right: "2" becomes "200".
  std::string s = code.substr(0, 3);
  while (s.size() < 3) s += '0';
  return s;
}

int DigitValue(char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; }

// A code as bit 0 of the first byte (bit 2 of the first digit) and the
// byte after it (bits 6-7, 3-5, 0-2).
std::string ReadHandheldCode(const std::uint8_t* p) {
  return Digits((p[0] & 1) * 4 + (p[1] >> 6), p[1] >> 3, p[1]);
}

void WriteHandheldCode(std::uint8_t* p, const std::string& code) {
  const std::string s = Completed(code);
  int d1 = DigitValue(s[0]);
  // For "754" the 7 sets bit 0 and leaves 3, so the next byte is 0xEC.
  if (d1 > 3) {
    p[0] |= 1;
    d1 -= 4;
  } else {
    p[0] &= 0xFE;
  }
  p[1] = static_cast<std::uint8_t>((d1 & 3) << 6 | (DigitValue(s[1]) & 7) << 3 |
                                   (DigitValue(s[2]) & 7));
}
}  // namespace

void NonStdDcs::SetDefaults() {
  for (auto& e : entries) {
    e.code = e.handheldCode = e.subCode = "000";
    e.mode = 0;
  }
}

void NonStdDcs::LoadFromImage(const std::uint8_t* img) {
  for (int n = 0; n < kCount; ++n) {
    Entry& e = entries[n];
    if (IsHandheldLayout()) {
      const std::uint8_t* p = img + kHandheldTable + 4 * n;
      e.mode = p[0] >> 7;
      e.handheldCode = ReadHandheldCode(p);
      e.subCode = ReadHandheldCode(p + 2);
    } else {
      const std::uint8_t* p = img + FieldOffset(Area::Settings, kMobileWords + 4 * n);
      const unsigned e9 = p[1] * 2u + (p[2] >> 7);
      // The nine code bits are stored lowest first, so they are turned round: bytes 0xC8, 0x00
      // give 0x13, read as "023".
      unsigned r = 0;
      for (int b = 0; b < 9; ++b) r |= ((e9 >> b) & 1u) << (8 - b);
      e.code = Digits(r >> 6, r >> 3, r);
    }
  }
}

void NonStdDcs::StoreToImage(std::uint8_t* img) const {
  for (int n = 0; n < kCount; ++n) {
    const Entry& e = entries[n];
    if (IsHandheldLayout()) {
      std::uint8_t* p = img + kHandheldTable + 4 * n;
      // Bit 0 is left to WriteHandheldCode, which keeps the mode bit just set.
      p[0] = static_cast<std::uint8_t>((p[0] & 0x3F) | (e.mode & 1) << 7);
      WriteHandheldCode(p, e.handheldCode);
      WriteHandheldCode(p + 2, e.subCode);
    } else {
      SetBE(img, FieldOffset(Area::Settings, kMobileWords + 4 * n), 4,
            EncodeDcsWord(Completed(e.code)));
    }
  }
}

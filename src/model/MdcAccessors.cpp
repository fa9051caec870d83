/*
 * Converts the 16-bit words of the MDC pairs to hex text and back. PTT ID and message value differ
 * only when read: 0xFFFF gives an empty ID but the message value "FFFF". An empty text stores
 * 0xFFFF for either.
 */
#include "model/MdcAccessors.h"

#include "model/Codecs.h"

namespace {
std::string HexWord(unsigned w) {
  std::string text;
  for (int shift = 12; shift >= 0; shift -= 4) text += HexCodeToChar((w >> shift) & 0xFu);
  return text;
}

// An empty text stores 0xFFFF; otherwise up to four digits from the high
// nibble down, missing ones 0.
unsigned WordOfHex(const std::string& text) {
  if (text.empty()) return 0xFFFF;
  unsigned w = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    // Digits fill from the left, so "12" becomes 0x1200 and not 0x0012; a short number has to be
    // zero-filled before it gets here.
    unsigned digit = k < text.size() ? (HexCharToCode(text[k]) & 0xFu) : 0;
    w = (w << 4) | digit;
  }
  return w;
}
}  // namespace

void fgetMdcPttId(const std::uint8_t* img, int n, std::string& text) {
  unsigned w = kMdcPttId.Get(img, n);
  text = w == 0xFFFF ? std::string() : HexWord(w);
}
void fsetMdcPttId(std::uint8_t* img, int n, const std::string& text) {
  kMdcPttId.Set(img, n, WordOfHex(text));
}
void fgetMdcMessageValue(const std::uint8_t* img, int n, std::string& text) {
  text = HexWord(kMdcMessageValue.Get(img, n));
}
void fsetMdcMessageValue(std::uint8_t* img, int n, const std::string& text) {
  kMdcMessageValue.Set(img, n, WordOfHex(text));
}

/*
 * Converts name text between PC characters and radio codes. Codes 0x20 to 0x7F are the same on
 * both sides; the upper half goes through one table, indexed when a name is written and searched
 * when it is read, so a changed row affects both directions.
 */
#include <algorithm>

#include "model/Codecs.h"

std::uint8_t CharConvTable[128];

const char* const CharConvDefaults[8] = {
    "FFFFFFFFFFFFFFFFFFA3CCFFE3FFFFFF", "FFFFFFFFFFFFFFFFFFFFDCFFF3FFFFFF",
    "208EFFAAFFFFBFBFFFA2A0FFFFFFFFFF", "BBB4B2B3FFB8FFFFFFB1B0FFBCBDBEB9",
    "C1C0D0E0D1E1E28BC3C2D2D3C5C4D4D5", "CE8AC7C6D6E6D7FFE7C9C8D8D9E5F88D",
    "818090F091F1F29B8382929385849495", "EF9A8786F6A797BAF889889899F5E8FF",
};

namespace {
constexpr std::uint8_t kBlank = 0x20;
constexpr std::uint8_t kNoCode = 0xFF;

// The table holds the defaults before the start-up reads the settings file.
[[maybe_unused]] const bool defaultsLoaded = (ResetCharConvTable(), true);
}  // namespace

// Two digits make one entry: in row 2 the second pair, 8E, lands in entry 33, the code for PC
// character 0xA1.
void SetCharConvRow(int k, const std::string& hex32) {
  if (k < 0 || k > 7) return;
  auto digit = [&](size_t i) { return i < hex32.size() ? HexCharToCode(hex32[i]) : 0u; };
  for (int e = 0; e < 16; ++e)
    CharConvTable[16 * k + e] = static_cast<std::uint8_t>(digit(2 * e) * 16 + digit(2 * e + 1));
}

void ResetCharConvTable() {
  for (int k = 0; k < 8; ++k) SetCharConvRow(k, CharConvDefaults[k]);
}

std::uint8_t PcCharToRadio(std::uint8_t c) {
  if (c < 0x20 || c == 0xFF || c == 0xA0) return kBlank;
  if (c < 0x80) return c;
  std::uint8_t code = CharConvTable[c - 0x80];
  return code == kNoCode ? kBlank : code;
}

std::uint8_t RadioCharToPc(std::uint8_t c) {
  // 0xFF must stop here, or the search would match the first entry that has no code.
  if (c < 0x20 || c == 0xFF) return kBlank;
  if (c < 0x80) return c;
  const std::uint8_t* end = CharConvTable + 128;
  // When several entries share a code, the lowest PC character wins.
  const std::uint8_t* hit = std::find(static_cast<const std::uint8_t*>(CharConvTable), end, c);
  return hit == end ? kBlank : static_cast<std::uint8_t>(0x80 + (hit - CharConvTable));
}

std::string GetNameText(const std::uint8_t* p, int len) {
  // Trailing zero bytes are cut like blanks; inside the name they turn into blanks.
  int last = len - 1;
  while (last >= 0 && p[last] <= kBlank) --last;
  std::string text;
  for (int i = 0; i <= last; ++i) text += static_cast<char>(RadioCharToPc(p[i]));
  return text;
}

void SetNameText(std::uint8_t* p, const std::string& text, int len) {
  for (int i = 0; i < len; ++i)
    p[i] = i < static_cast<int>(text.size()) ? PcCharToRadio(static_cast<std::uint8_t>(text[i]))
                                             : kBlank;
}

/*
 * Converts between the type-code record in the image and plain values. The code packs two
 * characters into each of four bytes, high nibble first, with the second character held as an
 * index into a letter table. That table serves both directions, so its order is part of the stored
 * format.
 */
#include "model/RadioTypeCodeAccessors.h"

#include "model/Codecs.h"
#include "model/ImageField.h"

namespace {
constexpr int kTypeCodeOffset = 506;
constexpr ImageField kMarketApplication{Area::Settings, 764, 0, 16};
constexpr ImageField kFirmwareVersion{Area::Eeprom, 0, 0, 16};
constexpr ImageField kModelCode{Area::Eeprom, 2};
constexpr ImageField kModelOptions{Area::Eeprom, 3};
// The letters of the code's second place; "O" and "P" are skipped.
constexpr char kLetters[] = "BCDEFGHIJKLMNQRS";
}  // namespace

char TypeCodeLetter(unsigned nibble) { return kLetters[nibble & 0xF]; }

int TypeCodeLetterNibble(char letter) {
  // Stops before the string's terminator, so a zero character gives -1 and not 16. N is found at
  // 12, the nibble 0xC.
  for (int n = 0; n < 16; ++n)
    if (kLetters[n] == letter) return n;
  return -1;
}

std::string fgetTypeCode(const std::uint8_t* img) {
  const std::uint8_t* p = img + kTypeCodeOffset;
  std::string code;
  code += DtmfCodeToChar2(p[0] >> 4);
  code += TypeCodeLetter(p[0] & 0xF);
  for (int i = 1; i < 4; ++i) {
    code += DtmfCodeToChar2(p[i] >> 4);
    code += DtmfCodeToChar2(p[i] & 0xF);
  }
  return code;
}

void fsetTypeCode(std::uint8_t* img, const std::string& code) {
  // A code shorter than eight characters is filled up with '0', so no index runs past its end.
  auto at = [&](std::size_t i) { return i < code.size() ? code[i] : '0'; };
  std::uint8_t* p = img + kTypeCodeOffset;
  int letter = TypeCodeLetterNibble(at(1));
  // A '0' filled in at the letter's place is not in the table either, so a one-character code
  // keeps the old letter.
  unsigned low = letter >= 0 ? static_cast<unsigned>(letter) : (p[0] & 0xFu);
  p[0] = static_cast<std::uint8_t>(((DtmfCharToCode2(at(0)) & 0xF) << 4) | low);
  for (int i = 1; i < 4; ++i) {
    unsigned hi = DtmfCharToCode2(at(2 * i)) & 0xF;
    unsigned lo = DtmfCharToCode2(at(2 * i + 1)) & 0xF;
    p[i] = static_cast<std::uint8_t>((hi << 4) | lo);
  }
}

unsigned fgetMarketApplication(const std::uint8_t* img) { return kMarketApplication.Get(img); }
void fsetMarketApplication(std::uint8_t* img, unsigned value) {
  kMarketApplication.Set(img, value & 0xFFFF);
}

int fgetFirmwareVersion(const std::uint8_t* img) {
  // The field is 16 bits wide, so two BCD bytes are read.
  return static_cast<int>(GetBcdNumber(img + kFirmwareVersion.Offset(), kFirmwareVersion.bits / 8));
}

unsigned fgetModelCode(const std::uint8_t* img) { return kModelCode.Get(img); }
unsigned fgetModelOptions(const std::uint8_t* img) { return kModelOptions.Get(img); }

/*
 * Keeps an image's type code, market application, firmware version and option bits, and formats
 * the code for display. Loading reads them through the accessors, then may put the default code
 * and version over what was read; storing writes back the code and market application. Formatting
 * may add a prefix chosen by the image's product type and band.
 */
#include "model/RadioTypeCode.h"

#include <cctype>

#include "model/ModelGlobals.h"
#include "model/RadioTypeCodeAccessors.h"
#include "model/SetupAccessors.h"

RadioTypeCode::RadioTypeCode() { SetDefaults(); }

void RadioTypeCode::SetDefaults() {
  typeCode = "0N010000";
  firmwareVersion = 0;
}

void RadioTypeCode::LoadFromImage(const std::uint8_t* img) {
  typeCode = fgetTypeCode(img);
  firmwareVersion = fgetFirmwareVersion(img);
  marketApplication = static_cast<int>(fgetMarketApplication(img));
  // A built-in default image always shows the default code and version.
  if (!UseDefaultFile && !ImageFromRadio) SetDefaults();
  modelOptions = static_cast<std::uint8_t>(fgetModelOptions(img));
}

void RadioTypeCode::StoreToImage(std::uint8_t* img) const {
  fsetTypeCode(img, typeCode);
  fsetMarketApplication(img, static_cast<unsigned>(marketApplication));
}

std::string RadioTypeCode::FormatCode(int plain, const std::uint8_t* img) const {
  // The length test also keeps compare(2, ...) below from throwing on a code too short to have a
  // letter.
  if (plain || typeCode.size() < 2) return typeCode;
  char letter = typeCode[1];
  // Letters from Q up take the prefix, and B does unless 00 follows: 0B120000 gets it, 0B001234
  // and 0N010000 do not.
  bool prefixed = letter >= 'Q' || (letter == 'B' && typeCode.compare(2, 2, "00") != 0);
  return prefixed ? GetTypeCodePrefix(img) + typeCode : typeCode;
}

std::string GetTypeCodePrefix(const std::uint8_t* img) {
  if (!img) return "**";
  unsigned productType = fgetProductType(img);
  unsigned band = fgetFreqBand(img);
  struct Prefix {
    unsigned productType;
    const char* band0;
    const char* otherBands;
  };
  static constexpr Prefix kPrefixes[] = {{0, "49", "4A"}, {2, "14", "15"}, {3, "1A", "1B"}};
  // Product type 1 has no row, so it ends at "**".
  for (const auto& p : kPrefixes)
    if (p.productType == productType) return band == 0 ? p.band0 : p.otherBands;
  return "**";
}

char FilterTypeCodeChar(char ch, int position) {
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (position == 1) return TypeCodeLetterNibble(c) >= 0 ? c : 0;
  return (c >= '0' && c <= '9') ? c : 0;
}

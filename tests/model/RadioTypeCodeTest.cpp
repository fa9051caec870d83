/*
 * Checks the radio type code: how eight characters are packed into four bytes, how the firmware
 * version is decoded, and how a code is prefixed for display and filtered while being typed. Two
 * global flags decide whether a load takes the code and version from the image or shows defaults,
 * so tests that load a record set them first through SourceScope.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ModelTestSupport.h"
#include "model/RadioTypeCode.h"
#include "model/RadioTypeCodeAccessors.h"

namespace {
// Sets the two source flags for one block and restores them at its end. The member initialisers
// save the old values before the constructor body overwrites them.
struct SourceScope {
  std::uint8_t useDefault = UseDefaultFile, fromRadio = ImageFromRadio;
  SourceScope(int file, int radio) {
    UseDefaultFile = static_cast<std::uint8_t>(file);
    ImageFromRadio = static_cast<std::uint8_t>(radio);
  }
  ~SourceScope() {
    UseDefaultFile = useDefault;
    ImageFromRadio = fromRadio;
  }
};

// The first byte holds the leading digit in its high nibble and a letter index in its low one; the
// other six characters take a nibble each. So 0x1D is "1Q", and in the last row the nibbles E and
// F become * and #.
const struct {
  std::uint8_t bytes[4];
  const char* code;
} kPackings[] = {
    {{0x0C, 0x01, 0x00, 0x00}, "0N010000"}, {{0x00, 0x00, 0x00, 0x00}, "0B000000"},
    {{0x1D, 0x23, 0x45, 0x67}, "1Q234567"}, {{0x9F, 0x98, 0x76, 0x54}, "9S987654"},
    {{0x2E, 0xAB, 0xCD, 0xEF}, "2RABCD*#"},
};
}  // namespace

TEST(RadioTypeCode, Defaults) {
  RadioTypeCode t;
  EXPECT_EQ(t.typeCode, "0N010000");
  EXPECT_EQ(t.firmwareVersion, 0);
  EXPECT_EQ(t.marketApplication, 0);
}

TEST(RadioTypeCode, TypeCodePacking) {
  for (const auto& c : kPackings) {
    ImageBytes img{};
    std::memcpy(&img[506], c.bytes, 4);
    EXPECT_EQ(fgetTypeCode(img.data()), c.code);
    ImageBytes written{};
    fsetTypeCode(written.data(), c.code);
    EXPECT_EQ(std::memcmp(&written[506], c.bytes, 4), 0) << c.code;
  }
}

TEST(RadioTypeCode, LetterOutsideTheCodeKeepsItsNibble) {
  ImageBytes img{};
  img[506] = 0x3A;
  // The letter O has no index, so only the digit is replaced: 0x3A becomes 0x5A.
  fsetTypeCode(img.data(), "5O123456");
  EXPECT_EQ(img[506], 0x5A);
}

TEST(RadioTypeCode, BcdFirmwareVersion) {
  // Each nibble is a decimal digit: 0x12 0x34 reads as 1234, not as 0x1234.
  const struct {
    std::uint8_t hi, lo;
    int version;
  } cases[] = {{0x01, 0x43, 143}, {0x12, 0x34, 1234}, {0x00, 0x00, 0}, {0x09, 0x99, 999}};
  for (const auto& c : cases) {
    ImageBytes img{};
    img[0] = c.hi;
    img[1] = c.lo;
    EXPECT_EQ(fgetFirmwareVersion(img.data()), c.version);
  }
}

TEST(RadioTypeCode, BuiltInDefaultImageShowsDefaults) {
  // With both flags 0 the stored code and version are ignored, while the market application and
  // model options still come from the image.
  const struct {
    int file, radio;
    const char* code;
    int version;
  } cases[] = {{0, 0, "0N010000", 0}, {1, 0, "1Q234567", 143}, {0, 1, "1Q234567", 143}};
  for (int pt : {0, 2}) {
    ModelScope scope(pt);
    for (const auto& c : cases) {
      SourceScope source(c.file, c.radio);
      ImageBytes img{};
      fsetTypeCode(img.data(), "1Q234567");
      img[0] = 0x01;
      img[1] = 0x43;
      img[3] = 0x05;
      img[FieldOffset(Area::Settings, 764)] = 0xAB;
      img[FieldOffset(Area::Settings, 765)] = 0xCD;
      RadioTypeCode t;
      t.LoadFromImage(img.data());
      EXPECT_EQ(t.typeCode, c.code);
      EXPECT_EQ(t.firmwareVersion, c.version);
      EXPECT_EQ(t.marketApplication, 0xABCD);
      EXPECT_EQ(t.modelOptions, 5);
    }
  }
}

TEST(RadioTypeCode, FormatCodePrefix) {
  ImageBytes img{};
  img[39] = 2 << 3;  // handheld type 2, band 0
  // For this radio the prefix is "14". Letters Q, R and S get it, N and C do not, and B gets it
  // unless its digits are all zero.
  const struct {
    const char* code;
    const char* formatted;
  } cases[] = {
      {"0Q123456", "140Q123456"},
      {"0S000000", "140S000000"},
      {"0N010000", "0N010000"},
      {"0B000000", "0B000000"},
      {"0B010000", "140B010000"},
      {"0C120000", "0C120000"},
      // A code still being typed follows the same rule.
      {"0Q", "140Q"},
      {"0R1", "140R1"},
      {"0", "0"},
  };
  for (const auto& c : cases) {
    RadioTypeCode t;
    t.typeCode = c.code;
    EXPECT_EQ(t.FormatCode(0, img.data()), c.formatted);
    // A first argument of 1 returns the code without a prefix, whatever its letter.
    EXPECT_EQ(t.FormatCode(1, img.data()), c.code);
  }
}

TEST(RadioTypeCode, PrefixByProductTypeAndBand) {
  const struct {
    int productType, band;
    const char* prefix;
  } cases[] = {{0, 0, "49"}, {0, 1, "4A"}, {0, 3, "4A"}, {2, 0, "14"}, {2, 2, "15"},
               {3, 0, "1A"}, {3, 3, "1B"}, {1, 0, "**"}, {1, 2, "**"}};
  for (const auto& c : cases) {
    ImageBytes img{};
    // The low three bits are set to show that they play no part; type 2 with band 2 gives 0x57 and
    // "15". Band 0 selects the first prefix of a type and the higher bands the second.
    img[39] = static_cast<std::uint8_t>(c.productType << 3 | c.band << 5 | 0x07);
    EXPECT_EQ(GetTypeCodePrefix(img.data()), c.prefix) << c.productType << "/" << c.band;
  }
  EXPECT_EQ(GetTypeCodePrefix(nullptr), "**");
}

TEST(RadioTypeCode, FilterTypeCodeChar) {
  // Position 1 takes a known letter and returns it in upper case; the other positions take digits.
  // A result of 0 means rejected, which includes A and * although packed codes can contain them.
  const struct {
    char ch;
    int position;
    char result;
  } cases[] = {{'o', 1, 0},   {'n', 1, 'N'}, {'A', 3, 0}, {'b', 1, 'B'}, {'P', 1, 0},
               {'q', 1, 'Q'}, {'s', 1, 'S'}, {'T', 1, 0}, {'A', 1, 0},   {'7', 0, '7'},
               {'x', 0, 0},   {'9', 7, '9'}, {'5', 1, 0}, {'*', 4, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(FilterTypeCodeChar(c.ch, c.position), c.result) << c.ch << " at " << c.position;
}

TEST(RadioTypeCode, RoundTripInBothLayouts) {
  // Without a source flag the load would yield the default code, and the store would then write
  // that over the packed bytes.
  SourceScope source(1, 0);
  // The version in bytes 0-1 and the options in byte 3 are read but not listed here, so a store
  // must leave them alone.
  const std::vector<OwnedBits> owned = {{Area::Eeprom, 506, 4}, {Area::Settings, 764, 2}};
  for (int pt : {0, 2, 3}) {
    ModelScope scope(pt);
    ExpectRoundTrip(
        [](std::uint8_t* img) {
          RadioTypeCode t;
          t.LoadFromImage(img);
          t.StoreToImage(img);
        },
        OwnedMask({owned}), "RadioTypeCode");
    // Every packed value survives, not only the normalised ones.
    ImageBytes img = PatternImage(9);
    ImageBytes copy = img;
    RadioTypeCode t;
    t.LoadFromImage(copy.data());
    t.StoreToImage(copy.data());
    EXPECT_EQ(img, copy);
  }
}

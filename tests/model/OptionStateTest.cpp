/*
 * Checks how OptionState and OptionBits decode the option bytes of an image, and what OptionState
 * writes back. They treat byte 40 differently: OptionState reads unit code 7 as 0 and keeps a
 * variant for unit 4 alone, while OptionBits passes the stored unit code on. Most tests run under
 * a ModelScope for both layouts, because the family bit lies in a Settings byte that moves with
 * the product type.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/OptionBits.h"
#include "model/OptionState.h"

namespace {
// In byte 40 the unit code takes bits 0-2 and the variant bits 5-7, giving 0xE7; bits 3-4 belong
// to others. The encryption is in bits 2-3 of byte 49 and the family in bit 4 of Settings byte
// 668.
const std::vector<OwnedBits> kOptionStateBits = {
    {Area::Eeprom, 40, 1, 0xE7}, {Area::Eeprom, 49, 1, 0x0C}, {Area::Settings, 668, 1, 0x10}};
}

TEST(OptionState, Defaults) {
  OptionState s;
  EXPECT_EQ(s.unitCode, 0);
  EXPECT_EQ(s.unitVariant, 0);
  EXPECT_EQ(s.signallingFamily, 1);
  EXPECT_EQ(s.p25Encryption, 0);
}

TEST(OptionState, LoadDecodesUnitVariantAndEncryption) {
  // Byte 0x84 splits into unit 4 and variant 0x84 >> 5 = 4. Byte 0xE2 holds variant 7 beside unit
  // 2, which is dropped, and 0xF3 in byte 49 has bits 2-3 clear and so gives encryption 0.
  const struct {
    std::uint8_t byte40, byte49;
    int unit, variant, p25;
  } cases[] = {
      {0x86, 0x00, 6, 0, 0},  // unit 6 keeps no variant here
      {0x84, 0x04, 4, 4, 1},  // only unit 4 keeps its variant
      {0x07, 0x08, 0, 0, 2},  // unit code 7 reads as none
      {0x0D, 0x0C, 5, 0, 3},  // bit 3 (mobile LCD) is not part of the unit
      {0xE2, 0xF3, 2, 0, 0},
  };
  for (int pt : {0, 2}) {
    ModelScope scope(pt);
    for (const auto& c : cases) {
      ImageBytes img{};
      img[40] = c.byte40;
      img[49] = c.byte49;
      OptionState s;
      s.signallingFamily = 0;
      s.LoadFromImage(img.data());
      EXPECT_EQ(s.unitCode, c.unit) << int(c.byte40);
      EXPECT_EQ(s.unitVariant, c.variant) << int(c.byte40);
      EXPECT_EQ(s.p25Encryption, c.p25) << int(c.byte49);
      EXPECT_EQ(s.signallingFamily, 0) << "the image's family bit is clear";
    }
  }
}

// The family is the image's bit both ways: what a save writes, a reopen
// reads, and a file with the bit set (every data set built so far) still
// opens as 2-tone.
TEST(OptionState, FamilyBitRoundTrips) {
  for (int pt : {0, 2}) {
    ModelScope scope(pt);
    for (int family : {0, 1}) {
      ImageBytes img{};
      OptionState chosen;
      chosen.signallingFamily = static_cast<std::uint8_t>(family);
      chosen.StoreToImage(img.data());
      EXPECT_EQ(img[FieldOffset(Area::Settings, 668)] >> 4 & 1, family) << pt;
      OptionState reopened;
      // Starting from the opposite family makes sure the result comes from the image: a load that
      // ignored the bit would leave the wrong value.
      reopened.signallingFamily = static_cast<std::uint8_t>(1 - family);
      reopened.LoadFromImage(img.data());
      EXPECT_EQ(reopened.signallingFamily, family) << pt;
    }
  }
}

TEST(OptionState, StoreWritesVariantOnlyForUnitsWithVariants) {
  // The store accepts a variant for units 4 and 6, one more than the load does. Unit 4 with
  // variant 7 gives 7 << 5 | 4 = 0xE4, while unit 2 with variant 5 gives just 0x02; the 0x18 is
  // the preserved part.
  const struct {
    int unit, variant;
    std::uint8_t byte40;
  } cases[] = {{6, 4, 0x86 | 0x18}, {4, 7, 0xE4 | 0x18}, {2, 5, 0x02 | 0x18}, {0, 3, 0x18}};
  for (int pt : {0, 3}) {
    ModelScope scope(pt);
    for (const auto& c : cases) {
      ImageBytes img{};
      img[40] = 0xFF;  // bits 3-4 must stay
      OptionState s;
      s.unitCode = static_cast<std::uint8_t>(c.unit);
      s.unitVariant = static_cast<std::uint8_t>(c.variant);
      s.signallingFamily = 1;
      s.p25Encryption = 2;
      s.StoreToImage(img.data());
      EXPECT_EQ(img[40], c.byte40) << c.unit;
      // Encryption 2 goes to bits 2-3, so the byte becomes 2 << 2 = 0x08.
      EXPECT_EQ(img[49], 0x08);
      EXPECT_EQ(img[FieldOffset(Area::Settings, 668)], 0x10) << "the family bit";
    }
  }
}

// Load and store of an untouched image can change it: the load gives unit 6 with variant 0, and
// the store then clears bits 5-7.
TEST(OptionState, Byte40Of0x86StoresVariantZero) {
  ModelScope scope(0);
  ImageBytes img{};
  img[40] = 0x86;
  OptionState s;
  s.LoadFromImage(img.data());
  s.StoreToImage(img.data());
  EXPECT_EQ(img[40], 0x06);
}

TEST(OptionState, RoundTripInBothLayouts) {
  for (int pt : {0, 2, 3}) {
    ModelScope scope(pt);
    // The first pass may still alter owned bits, as with 0x86 above; the second pass must change
    // nothing.
    ExpectRoundTrip(
        [](std::uint8_t* img) {
          OptionState s;
          s.LoadFromImage(img);
          s.StoreToImage(img);
        },
        OwnedMask({kOptionStateBits}), "OptionState");
  }
}

TEST(OptionBits, DefaultsAndRawCopy) {
  OptionBits empty;
  EXPECT_EQ(empty.modelVariant + empty.productType + empty.handheldLcdType + empty.mobileLcdType +
                empty.unitCode,
            0);
  // Byte 39 holds the handheld LCD type in bits 0-1, the variant in bit 2 and the product type in
  // bits 3-4, so 0x1D gives 1, 1 and 3. In byte 40, 0x0E is mobile LCD bit 3 plus unit 6.
  const struct {
    std::uint8_t byte39, byte40;
    int variant, productType, handheldLcd, mobileLcd, unit;
  } cases[] = {
      {0x1D, 0x0E, 1, 3, 1, 1, 6},
      {0x08, 0x07, 0, 1, 0, 0, 7},  // product type 1 and unit 7 stay as stored
      {0xE3, 0xF0, 0, 0, 3, 0, 0},
  };
  for (const auto& c : cases) {
    ImageBytes img{};
    img[39] = c.byte39;
    img[40] = c.byte40;
    OptionBits b;
    b.LoadFromImage(img.data());
    EXPECT_EQ(b.modelVariant, c.variant);
    EXPECT_EQ(b.productType, c.productType);
    EXPECT_EQ(b.handheldLcdType, c.handheldLcd);
    EXPECT_EQ(b.mobileLcdType, c.mobileLcd);
    EXPECT_EQ(b.unitCode, c.unit);
  }
}

/*
 * Checks OptionUnitData, which keeps part of what it loads in the shared OptionState and not in
 * itself. ModelScope supplies that state together with the product type, LCD type and band, and
 * these change how the same bytes are read. A store takes the unit code from the shared state, so
 * a load or an explicit assignment to it has to come first.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/OptionUnitAccessors.h"
#include "model/OptionUnitData.h"

namespace {
// Bits 6-7 of Settings byte 763 may be written for product type 2 alone; for types 0 and 3 a
// change there counts as a stray write.
std::vector<OwnedBits> UnitBits(int productType) {
  std::vector<OwnedBits> bits = {
      {Area::Eeprom, 39, 1, 0x04},    {Area::Eeprom, 40, 1, 0xE7},   {Area::Eeprom, 41, 1, 0x01},
      {Area::Eeprom, 49, 1, 0x0C},    {Area::Eeprom, 54, 1, 0x8F},   {Area::Eeprom, 55, 1, 0xF0},
      {Area::Eeprom, 57, 1, 0x1F},    {Area::Eeprom, 58, 1, 0xE3},   {Area::Settings, 667, 1, 0x10},
      {Area::Settings, 668, 1, 0x04}, {Area::Settings, 769, 1, 0x0C}};
  if (productType == 2) bits.push_back({Area::Settings, 763, 1, 0xC0});
  return bits;
}
}  // namespace

TEST(OptionUnitData, ConstructorSetsEncryptionTypeOnly) {
  OptionUnitData u;
  EXPECT_EQ(u.encryptionType, 0);
}

TEST(OptionUnitData, LoadFillsTheSharedOptionState) {
  // Unlike OptionState's own load, this one keeps the variant for unit 6 as well: 0x86 gives unit
  // 6, variant 4 and is stored unchanged. Unit 5 loses its variant, so 0x85 is stored as 0x05.
  const struct {
    std::uint8_t byte40, byte49;
    int unit, variant, p25;
    std::uint8_t stored40;
  } cases[] = {{0x86, 0x04, 6, 4, 1, 0x86},
               {0x84, 0x08, 4, 4, 2, 0x84},
               {0x85, 0x0C, 5, 0, 3, 0x05},
               {0x07, 0x00, 0, 0, 0, 0x00}};
  for (int pt : {0, 2}) {
    ModelScope scope(pt);
    for (const auto& c : cases) {
      ImageBytes img{};
      img[40] = c.byte40;
      img[49] = c.byte49;
      OptionUnitData u;
      u.LoadFromImage(img.data());
      EXPECT_EQ(scope.options.unitCode, c.unit);
      EXPECT_EQ(scope.options.unitVariant, c.variant);
      EXPECT_EQ(scope.options.p25Encryption, c.p25);
      u.StoreToImage(img.data());
      EXPECT_EQ(img[40], c.stored40) << "variant kept for units 4 and 6 only";
    }
  }
}

TEST(OptionUnitData, SubBandUnit) {
  // For product type 2 on band 0 the kind equals bit 2 of byte 668, plus one if bits 6-7 of byte
  // 763 hold 1: 1 and 1 give 2, 0 and 1 give 1, 1 and 3 give 1. In the rows with another type or
  // band, byte 763 has no effect and the kind is the bit of byte 668.
  const struct {
    int productType, band;
    std::uint8_t bit668, bits763;
    int kind;
  } cases[] = {
      {2, 1, 1, 1, 1}, {2, 0, 1, 1, 2}, {2, 0, 1, 3, 1}, {2, 0, 0, 3, 0},
      {2, 0, 0, 1, 1}, {0, 0, 1, 1, 1}, {3, 0, 1, 1, 1}, {0, 2, 0, 1, 0},
  };
  for (const auto& c : cases) {
    ModelScope scope(c.productType, 1, c.band);
    ImageBytes img{};
    img[FieldOffset(Area::Settings, 668)] = static_cast<std::uint8_t>(c.bit668 << 2);
    img[FieldOffset(Area::Settings, 763)] = static_cast<std::uint8_t>(c.bits763 << 6);
    OptionUnitData u;
    u.LoadFromImage(img.data());
    EXPECT_EQ(u.subBandUnit, c.kind) << c.productType << "/" << c.band;
  }
  // Writing the kinds on a type-2 handheld.
  const struct {
    // Kind 1 can be read from two bit patterns above but is written as one, 0x04 with 0xC0. Only
    // kind 2 puts 1 in the top bits of byte 763 (1 << 6 = 0x40).
    int kind;
    std::uint8_t byte668, byte763;
  } writes[] = {{0, 0x00, 0xC0}, {1, 0x04, 0xC0}, {2, 0x04, 0x40}};
  ModelScope scope(2, 1, 0);
  for (const auto& w : writes) {
    ImageBytes img{};
    OptionUnitData u;
    u.LoadFromImage(img.data());
    u.subBandUnit = static_cast<std::uint8_t>(w.kind);
    u.StoreToImage(img.data());
    EXPECT_EQ(img[FieldOffset(Area::Settings, 668)], w.byte668);
    EXPECT_EQ(img[FieldOffset(Area::Settings, 763)], w.byte763);
  }
}

TEST(OptionUnitData, NoDisplayForcesDisplaySettings) {
  ImageBytes img{};
  img[55] = 0x30;  // contrast 3
  img[57] = 0x05;  // inverted, dimmer 1
  // LCD type 0 means no display: the stored contrast 3 and dimmer 1 then give way to the fixed
  // values 8 and 3.
  for (int lcd : {0, 1}) {
    ModelScope scope(0, lcd);
    OptionUnitData u;
    u.LoadFromImage(img.data());
    EXPECT_EQ(u.lcdDisplay, lcd ? 1 : 0);
    EXPECT_EQ(u.lcdContrast, lcd ? 3 : 8);
    EXPECT_EQ(u.dimmerLevel, lcd ? 1 : 3);
  }
}

TEST(OptionUnitData, FieldConversions) {
  ModelScope scope(0);
  // The low four bits of byte 54 are the squelch offset, where 12 is kept but 13 and 15 read as 0.
  // Bit 7 is the key lock inverted, so 0x0C is locked and 0x85 is not.
  const struct {
    std::uint8_t byte54;
    int sqlOffset, keyLock;
  } cases[] = {{0x0C, 12, 1}, {0x0D, 0, 1}, {0x8F, 0, 0}, {0x85, 5, 0}};
  for (const auto& c : cases) {
    ImageBytes img{};
    img[54] = c.byte54;
    OptionUnitData u;
    u.LoadFromImage(img.data());
    EXPECT_EQ(u.sqlLevelOffset, c.sqlOffset);
    EXPECT_EQ(u.keyLock, c.keyLock);
  }
}

TEST(OptionUnitData, EncryptionTypeKeptOnlyForUnitOne) {
  for (int unit : {0, 1, 2, 6}) {
    ModelScope scope(0);
    ImageBytes img{};
    OptionUnitData u;
    u.LoadFromImage(img.data());
    // This must follow the load, which sets the shared unit code from the image, here to 0. The
    // store then resets the member itself for units other than 1.
    scope.options.unitCode = static_cast<std::uint8_t>(unit);
    u.encryptionType = 1;
    u.StoreToImage(img.data());
    EXPECT_EQ(u.encryptionType, unit == 1 ? 1 : 0) << unit;
  }
}

TEST(OptionUnitData, RoundTripInBothLayouts) {
  for (int pt : {0, 2, 3}) {
    // The band decides how byte 763 is read for product type 2, so both readings have to be
    // reproducible.
    for (int band : {0, 1}) {
      ModelScope scope(pt, 1, band);
      ExpectRoundTrip(
          [](std::uint8_t* img) {
            OptionUnitData u;
            u.LoadFromImage(img);
            u.StoreToImage(img);
          },
          OwnedMask({UnitBits(pt)}), "OptionUnitData");
    }
  }
}

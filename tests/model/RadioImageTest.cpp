/*
 * Checks how mobile offsets are turned into image positions and how bit fields and big-endian
 * numbers are written there. The product type in force picks the layout, each area has its own
 * displacement, and ImageField combines that lookup with the bit access.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/ImageField.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

TEST(RadioImage, ProductTypeSelectsLayout) {
  // Types other than 2 and 3 fall back to layout 0.
  const struct {
    int productType;
    int expected;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 3}, {4, 0}, {7, 0}};
  for (auto c : cases) {
    LayoutGuard g(c.productType);
    EXPECT_EQ(GetProductType(), c.expected) << c.productType;
    int otar = FieldOffset(Area::StatusAlign, 31360);
    EXPECT_EQ(otar, c.expected ? 33664 : 31360) << c.productType;
    EXPECT_EQ(FieldOffset(Area::Eeprom, 156), 156);
    EXPECT_EQ(FieldOffset(Area::Eeprom, 157), 157);
    EXPECT_EQ(FieldOffset(Area::SharedTone, 32432), 32432);
  }
}

TEST(RadioImage, AreaDisplacements) {
  LayoutGuard g(2);
  // The displacement differs by area: 1536 for Settings, 1408 for Channel, 1904 for Signalling,
  // 2048 for ToneTable and 2304 for StatusAlign.
  EXPECT_EQ(FieldOffset(Area::Settings, 512), 2048);
  EXPECT_EQ(FieldOffset(Area::Settings, 1663), 3199);
  EXPECT_EQ(FieldOffset(Area::Channel, 1792), 3200);
  EXPECT_EQ(FieldOffset(Area::Signalling, 28927), 30831);
  EXPECT_EQ(FieldOffset(Area::ToneTable, 28928), 30976);
  EXPECT_EQ(FieldOffset(Area::StatusAlign, 32127), 34431);  // last byte of the image
}

TEST(RadioImage, ChannelRecordAddress) {
  {
    LayoutGuard g(0);
    EXPECT_EQ(ChannelRecordOffset(0), 1792);
    // Five 48-byte records share a 256-byte block, so record 5 starts the next block at 256, not
    // at 240.
    EXPECT_EQ(ChannelRecordOffset(4), 1792 + 192);
    EXPECT_EQ(ChannelRecordOffset(5), 1792 + 256);
    EXPECT_EQ(ChannelRecordOffset(500), 1792 + 256 * 100);
  }
  LayoutGuard g(3);
  EXPECT_EQ(ChannelRecordOffset(0), 3200);
  EXPECT_EQ(ChannelRecordOffset(511), 3200 + 256 * 102 + 48);
  // Record 511 ends exactly at 29408, which is the limit allowed here.
  EXPECT_LE(ChannelRecordOffset(511) + 48, 29408);
}

TEST(RadioImage, SettersTouchOnlyTheirBitsAndMask) {
  ImageBytes img;
  img.fill(0xA5);
  SetBits(img.data(), 39, 3, 2, 0x7);  // wider than the field: masked to 3
  EXPECT_EQ(img[39], (0xA5 & ~0x18) | 0x18);
  EXPECT_EQ(GetBits(img.data(), 39, 3, 2), 3u);
  SetBE(img.data(), 50, 3, 0x123456);
  EXPECT_EQ(img[49], 0xA5);
  EXPECT_EQ(img[50], 0x12);
  EXPECT_EQ(img[52], 0x56);
  EXPECT_EQ(img[53], 0xA5);
  EXPECT_EQ(GetBE(img.data(), 50, 3), 0x123456u);

  LayoutGuard g(2);
  const ImageField f{Area::Settings, 512, 6, 2};
  f.Set(img.data(), 1u);
  // Offset 512 must stay untouched, since layout 2 moves the field to 2048.
  EXPECT_EQ(img[512], 0xA5);
  EXPECT_EQ(f.Get(img.data()), 1u);
  EXPECT_EQ(img[2048] & 0x3F, 0xA5 & 0x3F);
}

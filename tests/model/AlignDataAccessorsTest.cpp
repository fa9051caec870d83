/*
 * Checks the alignment accessors against raw image bytes. The parameterized test takes its getters
 * and setters from a table, compares the getter with a direct big-endian read, then writes an
 * oversized value and looks for changes outside the field. Separate tests cover the line lists,
 * the two checksums and a single-bit field. Data that moves between layouts is tested under
 * product types 0 to 3. The accessors receive only the image, so the LayoutGuard must be in place
 * before they are called.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ModelTestSupport.h"
#include "model/AlignDataAccessors.h"
#include "model/Codecs.h"
#include "model/SetupAccessors.h"

namespace {
using Getter = int (*)(const std::uint8_t*);
using Setter = void (*)(std::uint8_t*, int);

struct FieldCase {
  const char* name;
  Getter get;
  Setter set;
  Area area;
  // Offset under product types 0 and 1; the test itself adds the shift for types 2 and 3.
  int mobileOffset;
  int width;  // bytes
};

// The test name, getter and setter are all built from one Name, so a row cannot pair the accessors
// of two different fields.
#define KM_CASE(Name, area, off, width) \
  { #Name, fget##Name, fset##Name, area, off, width }
const FieldCase kFields[] = {
    KM_CASE(AdjustChecksum, Area::Eeprom, 4, 2),
    KM_CASE(RssiSqlWide, Area::Eeprom, 6, 1),
    KM_CASE(TxSaveWide, Area::Eeprom, 7, 1),
    KM_CASE(ThNsqWide, Area::Eeprom, 8, 1),
    KM_CASE(TiNsqWide, Area::Eeprom, 9, 1),
    KM_CASE(RssiSqlNarrow, Area::Eeprom, 10, 1),
    KM_CASE(TxSaveNarrow, Area::Eeprom, 11, 1),
    KM_CASE(ThNsqNarrow, Area::Eeprom, 12, 1),
    KM_CASE(TiNsqNarrow, Area::Eeprom, 13, 1),
    KM_CASE(TxPowerLowHigh, Area::Eeprom, 14, 1),
    KM_CASE(TxPowerLowMid, Area::Eeprom, 15, 1),
    KM_CASE(TxPowerELow, Area::Eeprom, 16, 1),
    KM_CASE(TxPowerHigh, Area::Eeprom, 17, 1),
    KM_CASE(MaxDevWide, Area::Eeprom, 18, 1),
    KM_CASE(MaxDevNarrow, Area::Eeprom, 19, 1),
    KM_CASE(MaxDevSuperNarrow, Area::Eeprom, 20, 1),
    KM_CASE(AdjustByte22, Area::Eeprom, 22, 1),
    KM_CASE(MaxDevDigital, Area::Eeprom, 23, 1),
    KM_CASE(AdjustByte24, Area::Eeprom, 24, 1),
    KM_CASE(CtcssDevWide, Area::Eeprom, 26, 1),
    KM_CASE(CtcssDevNarrow, Area::Eeprom, 27, 1),
    KM_CASE(DcsDevWide, Area::Eeprom, 28, 1),
    KM_CASE(DcsDevNarrow, Area::Eeprom, 29, 1),
    KM_CASE(BattWarnLevel, Area::Eeprom, 30, 1),
    KM_CASE(EepromProtectLevel, Area::Eeprom, 31, 1),
    KM_CASE(FreqDa, Area::Eeprom, 37, 1),
    KM_CASE(SeqToneDev, Area::Eeprom, 38, 1),
    KM_CASE(RxSensFreq, Area::StatusAlign, 31616, 2),
    KM_CASE(RxSensValue, Area::StatusAlign, 31618, 1),
    KM_CASE(RxSensSlope1, Area::StatusAlign, 31619, 1),
    KM_CASE(RxSensSlope2, Area::StatusAlign, 31620, 1),
    KM_CASE(SubRxSensFreq, Area::StatusAlign, 31621, 2),
    KM_CASE(SubRxSensValue, Area::StatusAlign, 31623, 1),
    KM_CASE(SubRxSensSlope1, Area::StatusAlign, 31624, 1),
    KM_CASE(SubRxSensSlope2, Area::StatusAlign, 31625, 1),
    KM_CASE(SubVcoFreq, Area::StatusAlign, 31626, 2),
    KM_CASE(SubVcoValue, Area::StatusAlign, 31628, 1),
    KM_CASE(SubVcoSlope1, Area::StatusAlign, 31629, 1),
    KM_CASE(SubVcoSlope2, Area::StatusAlign, 31630, 1),
    KM_CASE(ProductionCode, Area::StatusAlign, 32028, 1),
    KM_CASE(DefaultByte32029, Area::StatusAlign, 32029, 1),
    KM_CASE(DefaultChecksum, Area::StatusAlign, 32030, 2),
    KM_CASE(MicGainByte, Area::Settings, 669, 1),
};
#undef KM_CASE

struct Layout {
  int productType;
  int displacement;  // of the flash alignment area
};
// Types 2 and 3 expect the same offsets, as do 0 and 1, but each type runs so that an accessor
// testing for a single type number is caught.
const Layout kLayouts[] = {{0, 0}, {1, 0}, {2, 2304}, {3, 2304}};

class AlignFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(AlignFieldTest, ReadsAndWritesOnlyItsBytesInEveryLayout) {
  const FieldCase& f = GetParam();
  for (const Layout& l : kLayouts) {
    LayoutGuard guard(l.productType);
    int off = f.mobileOffset;
    // The two areas move by different amounts: RxSensFreq goes from 31616 to 33920, MicGainByte
    // from 669 to 2205. Eeprom offsets stay put in all four layouts.
    if (f.area == Area::StatusAlign) off += l.displacement;
    if (f.area == Area::Settings && l.displacement) off += 1536;
    const ImageBytes before = PatternImage(static_cast<unsigned>(f.mobileOffset));
    ImageBytes img = before;
    EXPECT_EQ(f.get(img.data()), static_cast<int>(GetBE(img.data(), off, f.width)))
        << "product type " << l.productType;
    // A value wider than the field keeps its low bits.
    f.set(img.data(), f.width == 1 ? 300 : 0x12345);
    // 300 is 0x12C, so one byte keeps 0x2C, which is 44. In the two-byte case 0x12345 loses its
    // top digit and 0x2345 is stored high byte first.
    if (f.width == 1) {
      EXPECT_EQ(img[off], 44);
    } else {
      EXPECT_EQ(img[off], 0x23);
      EXPECT_EQ(img[off + 1], 0x45);
    }
    // A set bit in the mask marks a bit the setter may change. Here that is the whole field, so a
    // write that spills into a neighbouring byte fails.
    ImageBytes owned{};
    for (int k = 0; k < f.width; ++k) owned[off + k] = 0xFF;
    EXPECT_TRUE(OnlyOwnedBitsChanged(before, img, owned)) << "product type " << l.productType;
  }
}

// GoogleTest needs unique parameter names made of letters, digits and underscores, so a field may
// appear only once in the table.
INSTANTIATE_TEST_SUITE_P(Fields, AlignFieldTest, ::testing::ValuesIn(kFields),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(AlignLineLists, TuningTableAndDefaultLinesByEntry) {
  for (const Layout& l : kLayouts) {
    LayoutGuard guard(l.productType);
    ImageBytes img = PatternImage(5);
    for (int k = 0; k < kTuneEntries; ++k) {
      // Entries lie 6 bytes apart and five of those bytes are checked: a big-endian frequency, a
      // value and two slopes. This table has no displacement, so entry 1 starts at 452 in each
      // layout.
      const int t = 446 + 6 * k;
      EXPECT_EQ(fgetTuneLineFreq(img.data(), k), img[t] * 256 + img[t + 1]);
      EXPECT_EQ(fgetTuneLineValue(img.data(), k), img[t + 2]);
      EXPECT_EQ(fgetTuneLineSlopeUp(img.data(), k), img[t + 3]);
      EXPECT_EQ(fgetTuneLineSlopeDown(img.data(), k), img[t + 4]);
      // The default lines are packed 5 bytes apart and do move: entry 1 starts at 32061, or at
      // 34365 with the displacement of 2304.
      const int d = 32056 + 5 * k + l.displacement;
      EXPECT_EQ(fgetDefaultLineFreq(img.data(), k), img[d] * 256 + img[d + 1]);
      EXPECT_EQ(fgetDefaultLineValue(img.data(), k), img[d + 2]);
      EXPECT_EQ(fgetDefaultLineSlopeUp(img.data(), k), img[d + 3]);
      EXPECT_EQ(fgetDefaultLineSlopeDown(img.data(), k), img[d + 4]);
    }
    // The caller passes the undisplaced offset and the accessor adds the shift, so 31633 reads
    // byte 33937 under types 2 and 3.
    EXPECT_EQ(fgetDefaultCopyByte(img.data(), 31633), img[31633 + l.displacement]);
    EXPECT_EQ(fgetDefaultCopyByte(img.data(), 32055), img[32055 + l.displacement]);
  }
}

// The sum takes big-endian words from byte 6 through byte 39 and keeps 16 bits: 0x0102 + 0xFFFF is
// 0x10101, stored as 0x0101.
TEST(AlignChecksums, AdjustChecksumSumsTheWordsFromByteSix) {
  ImageBytes img{};
  img[6] = 0x01;
  img[7] = 0x02;  // 0x0102
  img[38] = 0xFF;
  img[39] = 0xFF;  // 0xFFFF
  img[40] = 0x77;  // outside
  EXPECT_EQ(ComputeAdjustChecksum(img.data()), (0x0102 + 0xFFFF) & 0xFFFF);
  // Bytes 21 and 25 count, though nothing shows them.
  img[21] = 1;
  // Bytes 21 and 25 are the low halves of their words, so they add just 1 and 2.
  img[25] = 2;
  EXPECT_EQ(ComputeAdjustChecksum(img.data()), (0x0102 + 0xFFFF + 1 + 2) & 0xFFFF);
}

TEST(AlignChecksums, ShippingDefaultSumMatchesAWorkingAreaOfItsCopies) {
  for (const Layout& l : kLayouts) {
    LayoutGuard guard(l.productType);
    ImageBytes img = PatternImage(9);
    const int base = l.displacement;
    // A working area made of the copies, with bytes 21 and 25 zero.
    ImageBytes work{};
    // The copies fill bytes 6 to 39 except 21 and 25, which the zeroed array supplies. The order
    // of the five copies does not matter, as their targets do not overlap.
    std::memcpy(&work[32], &img[31616 + base], 5);
    std::memcpy(&work[37], &img[31631 + base], 3);
    std::memcpy(&work[6], &img[32032 + base], 15);
    // This run goes from an odd offset to an even one, so bytes change between high and low half
    // of a word. Summing the copies as words where they lie would give another result.
    std::memcpy(&work[22], &img[32047 + base], 3);
    std::memcpy(&work[26], &img[32050 + base], 6);
    EXPECT_EQ(ComputeShippingDefaultChecksum(img.data()), ComputeAdjustChecksum(work.data()))
        << "product type " << l.productType;
  }
}

TEST(AlignModelVariant, BitTwoOfByte39) {
  ImageBytes img = PatternImage(3);
  const ImageBytes before = img;
  fsetModelVariant(img.data(), 1);
  EXPECT_EQ(fgetModelVariant(img.data()), 1u);
  EXPECT_TRUE(img[39] & 4);
  fsetModelVariant(img.data(), 0);
  EXPECT_EQ(fgetModelVariant(img.data()), 0u);
  // The comparison comes after both writes, so bit 2 may differ from the pattern but the other
  // seven bits of byte 39 must not.
  ImageBytes owned{};
  owned[39] = 4;
  EXPECT_TRUE(OnlyOwnedBitsChanged(before, img, owned));
}
}  // namespace

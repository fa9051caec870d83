/*
 * Tests the radio's set-up data at three levels: single accessors on raw image bytes, the
 * RadioSetup record that loads and stores them together, and the band and frequency rules built on
 * that record. Accessors find displaced bytes through the product type of the shared set-up, so
 * tests put a LayoutGuard in place first. Frequency snapping also depends on global band limits,
 * which SetupBand has to fill beforehand, and on the current image for the sub band unit. Guards
 * for the globals keep one test's changes from reaching the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"
#include "model/SubBandUnit.h"

namespace {
// One row of the accessor table: a getter and setter pair with the exact bits they are expected to
// use, so that a single loop can check all the fields in both layouts.
struct BitField {
  const char* name;
  unsigned (*get)(const std::uint8_t*);
  void (*set)(std::uint8_t*, unsigned);
  int offset;  // mobile offset
  int bit, width;
  // True for fields in the part of the image that lies 1536 bytes higher for product types 2 and
  // 3.
  bool displaced;
  // Null means that the getter returns the stored bits as they are.
  unsigned (*raw)(unsigned stored) = nullptr;  // the getter's reading of a stored value
};

// The first four fields divide byte 39 between them: handheld LCD in bits 0-1, variant in bit 2,
// product type in bits 3-4 and band in bits 5-7. A setter that disturbed its neighbours would
// therefore change another setting.
const BitField kSetupFields[] = {
    {"ProductType", fgetProductType, fsetProductType, 39, 3, 2, false},
    {"FreqBand", fgetFreqBand, fsetFreqBand, 39, 5, 3, false,
     [](unsigned v) { return v < 4 ? v : 0u; }},
    {"ModelVariant", fgetModelVariant, fsetModelVariant, 39, 2, 1, false},
    {"HandheldLcdType", fgetHandheldLcdType, fsetHandheldLcdType, 39, 0, 2, false},
    {"MobileLcdType", fgetMobileLcdType, fsetMobileLcdType, 40, 3, 1, false},
    {"ChannelSpacing", fgetChannelSpacing, fsetChannelSpacing, 512, 6, 2, true},
    {"SubBandUnit", fgetSubBandUnit, fsetSubBandUnit, 668, 2, 1, true},
};
}  // namespace

TEST(SetupAccessors, BitFieldsInBothLayouts) {
  for (int pt : {0, 2}) {
    LayoutGuard layout(pt);
    for (const auto& f : kSetupFields) {
      // For product type 2 the channel spacing at 512 is looked for at 2048, while byte 39 stays
      // where it is.
      const int off = f.displaced && pt ? f.offset + 1536 : f.offset;
      // Channel spacing has width 2 at bit 6, so its mask is 3 << 6 = 0xC0.
      const unsigned mask = ((1u << f.width) - 1u) << f.bit;
      for (unsigned v = 0; v < (1u << f.width); ++v) {
        // A fresh pattern for each value keeps bits left by the previous one from hiding a stray
        // write.
        ImageBytes img = PatternImage();
        const ImageBytes before = img;
        f.set(img.data(), v);
        ImageBytes owned{};
        owned[off] = static_cast<std::uint8_t>(mask);
        ASSERT_TRUE(OnlyOwnedBitsChanged(before, img, owned)) << f.name << " pt " << pt;
        // The stored bits are checked apart from the getter, because a getter may translate them:
        // band 5 is stored as 5 but reads as 0.
        EXPECT_EQ((img[off] & mask) >> f.bit, v) << f.name;
        EXPECT_EQ(f.get(img.data()), f.raw ? f.raw(v) : v) << f.name << " pt " << pt;
      }
    }
  }
}

TEST(SetupAccessors, BandFourToSevenReadAsZero) {
  ImageBytes img = PatternImage();
  fsetFreqBand(img.data(), 4);
  // The setter stores the band unchanged, 4 << 5 = 0x80; the fallback to 0 happens on reading.
  EXPECT_EQ(img[39] & 0xE0, 0x80);
  EXPECT_EQ(fgetFreqBand(img.data()), 0u);
  fsetFreqBand(img.data(), 3);
  EXPECT_EQ(fgetFreqBand(img.data()), 3u);
}

TEST(SetupAccessors, SidesWriteTheirCopies) {
  for (int pt : {0, 3}) {
    LayoutGuard layout(pt);
    const int d = pt ? 1536 : 0;
    ImageBytes img = PatternImage();
    const ImageBytes before = img;
    fsetLocalOffsetSide(img.data(), 1);
    fsetSubLocalOffsetSide(img.data(), 0);
    // The side is bit 7 in the high byte of four two-byte registers, and all four copies must
    // agree. The main side uses 581 to 587, the sub side 589 to 595.
    for (int m : {581, 583, 585, 587}) EXPECT_EQ(img[m + d], before[m + d] | 0x80) << m;
    for (int m : {589, 591, 593, 595}) EXPECT_EQ(img[m + d], before[m + d] & 0x7F) << m;
    // These are low bytes of the registers, which hold frequency bits and must not change with the
    // side.
    for (int m : {582, 584, 586, 588, 590}) EXPECT_EQ(img[m + d], before[m + d]) << m;
    EXPECT_EQ(fgetLocalOffsetSide(img.data()), 1u);
    EXPECT_EQ(fgetSubLocalOffsetSide(img.data()), 0u);
  }
}

TEST(SetupAccessors, OscillatorRegisters) {
  LayoutGuard layout(0);
  // The expected numbers are the frequency divided by 40, 50, 20 and 10 kHz: 16.8 MHz gives 420,
  // 336, 840 and 1680.
  const struct {
    double mhz;
    unsigned r40, r50, r20, r10;
  } cases[] = {{16.8, 420, 336, 840, 1680}, {21.6, 540, 432, 1080, 2160}};
  for (auto c : cases) {
    ImageBytes img = PatternImage();
    const ImageBytes before = img;
    fsetMasterOscFreq(img.data(), c.mhz);
    const struct {
      int off;
      unsigned r;
    } pairs[] = {{549, c.r40}, {553, c.r40}, {557, c.r50}, {561, c.r50},
                 {565, c.r20}, {569, c.r20}, {573, c.r10}, {577, c.r10}};
    for (auto p : pairs) {
      EXPECT_EQ(img[p.off] & 0xF0, before[p.off] & 0xF0) << p.off;  // high nibble kept
      // The register is 12 bits wide: 420 is 0x1A4, so the low nibble of the first byte is 1 and
      // the second byte is 0xA4.
      EXPECT_EQ((img[p.off] & 0x0Fu) << 8 | img[p.off + 1], p.r) << c.mhz << " @" << p.off;
    }
    EXPECT_DOUBLE_EQ(fgetMasterOscFreq(img.data()), c.mhz);
  }
}

TEST(SetupAccessors, FirstIfRegisters) {
  LayoutGuard layout(2);
  // The registers count steps of 5, 6.25, 2.5 and 1.25 kHz, the last one less 16384. For 50.85 MHz
  // that is 40680 - 16384 = 24296; for 16.8 MHz it is 13440 - 16384 = -2944, which in 15 bits is
  // 0x7480.
  const struct {
    double mhz;
    unsigned v5, v625, v25, v125;
  } cases[] = {{50.85, 10170, 8136, 20340, 24296},
               // 16.8 MHz leaves the biased 1.25 kHz register negative.
               {16.8, 3360, 2688, 6720, 0x7480}};
  for (auto c : cases) {
    ImageBytes img = PatternImage();
    const ImageBytes before = img;
    fsetLocalOffsetFreq(img.data(), c.mhz);
    const struct {
      int off;
      // Each value is expected twice, eight bytes apart, because the main and sub registers
      // receive the same first IF.
      unsigned v;
    } pairs[] = {{581, c.v5},  {589, c.v5},  {583, c.v625}, {591, c.v625},
                 {585, c.v25}, {593, c.v25}, {587, c.v125}, {595, c.v125}};
    for (auto p : pairs) {
      const int off = p.off + 1536;
      EXPECT_EQ(img[off] & 0x80, before[off] & 0x80) << p.off;  // side bit kept
      EXPECT_EQ((img[off] & 0x7Fu) << 8 | img[off + 1], p.v) << c.mhz << " @" << p.off;
    }
    EXPECT_DOUBLE_EQ(fgetLocalOffsetFreq(img.data()), c.mhz);
  }
}

// Every value the Hardware screen takes (two decimals, 0-99.99 MHz) lands
// in each register as the exact quotient in whole hertz, and the first IF
// reads back as typed: a binary product truncated one step low would move
// every receive frequency.
TEST(SetupAccessors, TypedValuesGiveExactRegisters) {
  LayoutGuard layout(0);
  struct Pair {
    int off;
    long long stepHz;
    // Subtracted from the quotient before masking; only the 1.25 kHz registers have one.
    int bias;
    // Also cuts quotients that are too wide for the register: 99.99 MHz in 10 kHz steps is 9999,
    // of which 12 bits keep 1807.
    unsigned mask;
  };
  const Pair ifPairs[] = {{581, 5000, 0, 0x7FFF},     {589, 5000, 0, 0x7FFF},
                          {583, 6250, 0, 0x7FFF},     {591, 6250, 0, 0x7FFF},
                          {585, 2500, 0, 0x7FFF},     {593, 2500, 0, 0x7FFF},
                          {587, 1250, 16384, 0x7FFF}, {595, 1250, 16384, 0x7FFF}};
  const Pair oscPairs[] = {{549, 40000, 0, 0xFFF}, {553, 40000, 0, 0xFFF}, {557, 50000, 0, 0xFFF},
                           {561, 50000, 0, 0xFFF}, {565, 20000, 0, 0xFFF}, {569, 20000, 0, 0xFFF},
                           {573, 10000, 0, 0xFFF}, {577, 10000, 0, 0xFFF}};
  auto reg = [](const ImageBytes& img, const Pair& p) {
    return (img[p.off] << 8 | img[p.off + 1]) & p.mask;
  };
  auto exact = [](long long hz, const Pair& p) {
    // The division is done on whole hertz, so no rounding enters the expected value. The bias is
    // taken off as a signed number because the result can be negative: 0 Hz gives -16384, kept as
    // 0x4000.
    return static_cast<unsigned>(static_cast<int>(hz / p.stepHz) - p.bias) & p.mask;
  };
  std::vector<std::string> wrong;
  for (int v = 0; v <= 9999; ++v) {
    // For v = 5085 this is 5085000 / 100000.0 = 50.85 MHz, and hz below is 50850000.
    const double mhz = v * 1000 / 100000.0;  // as the screen's 10 Hz units become MHz
    const long long hz = v * 10000LL;
    ImageBytes img{};
    fsetLocalOffsetFreq(img.data(), mhz);
    fsetMasterOscFreq(img.data(), mhz);
    // Compared as whole 10 Hz units, so a difference in the last binary digit of the double does
    // not count.
    bool ok = FreqToUnits(fgetLocalOffsetFreq(img.data())) == v * 1000;
    for (const Pair& p : ifPairs) ok = ok && reg(img, p) == exact(hz, p);
    for (const Pair& p : oscPairs) ok = ok && reg(img, p) == exact(hz, p);
    // Failures are collected and reported once, as a count and the first value, instead of as
    // thousands of messages.
    if (!ok) wrong.push_back(std::to_string(mhz));
  }
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " values, the first "
                             << (wrong.empty() ? "" : wrong.front());
}

TEST(SetupAccessors, EepromWords) {
  ImageBytes img = PatternImage();
  fsetFirmwareCode(img.data(), 0x0580);
  EXPECT_EQ(img[502], 0x05);
  EXPECT_EQ(img[503], 0x80);
  EXPECT_EQ(fgetFirmwareCode(img.data()), 0x0580u);
  // A version word of zero reads as an empty string, not as "00.00".
  img[248] = 0;
  img[249] = 0;
  EXPECT_EQ(fgetModemVersion(img.data()), "");
  img[248] = 0x01;
  img[249] = 0x23;
  EXPECT_EQ(fgetModemVersion(img.data()), "01.23");
}

TEST(SetupAccessors, LayoutFollowsTheSharedSetup) {
  ImageBytes img = PatternImage();
  // Both possible positions get different spacings, 1 at 512 and 3 at 2048, so the value read
  // tells which byte was used.
  img[512] = 0x40;
  img[2048] = 0xC0;
  LayoutGuard layout(0);
  EXPECT_EQ(fgetChannelSpacing(img.data()), 1u);
  layout.setup.productType = 2;  // not re-read: the same accessor reads another byte
  EXPECT_EQ(fgetChannelSpacing(img.data()), 3u);
}

TEST(SubBandUnit, KindEncoding) {
  LayoutGuard layout(2);
  ImageBytes img = PatternImage();
  // Kinds 1 and 2 both set bit 2 of byte 668; what tells them apart is the top two bits of byte
  // 763, 3 for kind 1 and 1 for kind 2.
  const struct {
    unsigned kind;
    unsigned bit2, bits67;
  } cases[] = {{0, 0, 3}, {1, 1, 3}, {2, 1, 1}};
  for (auto c : cases) {
    fsetSubBandUnitKind(img.data(), c.kind);
    EXPECT_EQ((img[668 + 1536] >> 2) & 1u, c.bit2);
    EXPECT_EQ(img[763 + 1536] >> 6, c.bits67);
    EXPECT_EQ(fgetSubBandUnitKind(img.data()), c.kind);
    EXPECT_EQ(fgetSubBandUnit(img.data()), c.bit2);
    EXPECT_EQ(SubBandUnitKindOfBand(img.data(), 0), c.kind);
    // Band 1 does not distinguish the two kinds: kind 2 is reported as 1 there.
    EXPECT_EQ(SubBandUnitKindOfBand(img.data(), 1), c.kind ? 1u : 0u);
  }
  // A missing image must give kind 0, so callers may ask before one is loaded.
  EXPECT_EQ(SubBandUnitKindOfBand(nullptr, 0), 0u);

  // Other radios keep bit 2 alone.
  layout.setup.productType = 0;
  const std::uint8_t kindBits = img[763];
  fsetSubBandUnitKind(img.data(), 2);
  EXPECT_EQ((img[668] >> 2) & 1u, 1u);
  EXPECT_EQ(img[763], kindBits);
  // The pattern that means kind 2 for product type 2 is planted by hand, and for product type 0 it
  // must still read as kind 1.
  img[763] = static_cast<std::uint8_t>((img[763] & 0x3F) | 0x40);
  EXPECT_EQ(fgetSubBandUnitKind(img.data()), 1u);
}

namespace {
// Builds a record whose values come back unchanged from a store and a load. The product type
// passed in has to match the layout in force, since it is written to the image too. The LCD type
// is 1 because that fits both the two-bit handheld copy and the one-bit mobile copy.
RadioSetup SampleSetup(int pt) {
  RadioSetup s;
  s.squelchDelay = 17;
  s.dcsPolarity = 0x10;
  s.squelchRelease = 47;
  s.noiseAttack = 9;
  s.noiseHysteresis = 6;
  s.scanPllB = 0x3C;
  s.productType = static_cast<std::uint8_t>(pt);
  s.masterOscMHz = 21.6;
  s.band = 3;
  s.spacing = 2;
  s.localOffsetSide = 1;
  s.firstIfMHz = 16.8;
  s.txPowerMid = 1;
  s.lcdType = 1;
  s.subDcsRxPolarity = 1;
  s.subLocalOffsetSide = 0;
  s.subSqlOffset = 200;
  s.subSqlDelay = 12;
  return s;
}

// Bits of each mobile offset that the set-up record owns.
const std::pair<int, std::uint8_t> kSetupBits[] = {
    {39, 0xFF},  {40, 0x08},  {512, 0xDF}, {597, 0x07}, {598, 0x3F},
    {599, 0xFF}, {624, 0xFF}, {631, 0xFF}, {632, 0xFF},
};
}  // namespace

TEST(RadioSetup, StoreAndLoadBothLayouts) {
  ModelGlobalsGuard globals;
  for (int pt : {0, 2, 3}) {
    LayoutGuard layout(pt);
    const int d = pt ? 1536 : 0;
    ImageBytes img = PatternImage();
    // The modem version is planted before the store because the record does not write it: bytes
    // 248 and 249 are left out of the owned mask and must survive until the load reads them.
    img[248] = 0x02;
    img[249] = 0x10;
    const ImageBytes before = img;
    const RadioSetup s = SampleSetup(pt);
    s.StoreToImage(img.data());

    ImageBytes owned{};
    // Offsets below 512 stay in place in both layouts; the others move by d.
    for (auto [m, mask] : kSetupBits) owned[m < 512 ? m : m + d] = mask;
    for (int m = 549; m <= 596; ++m) owned[m + d] = 0xFF;
    // Must follow the loop above, which marks the whole range as owned. This narrows the eight
    // high bytes to their low nibble, so a store that changes the high one is caught.
    for (int m = 549; m <= 577; m += 4) owned[m + d] = 0x0F;  // oscillator registers
    ASSERT_TRUE(OnlyOwnedBitsChanged(before, img, owned)) << "pt " << pt;

    // For product type 2 this is 0x10 | 0x60 | 0x04 | 0x01 = 0x75.
    EXPECT_EQ(img[39], (pt << 3) | (3 << 5) | 0x04 | 0x01);
    EXPECT_EQ(img[597 + d] & 0x07, 0x06);

    RadioSetup r;
    // Set to 1 first so that the clearing by a load can be seen; it is expected for product type 0
    // and not for 2 or 3.
    ItemVisible[kItemPwrSave] = 1;
    r.LoadFromImage(img.data());
    EXPECT_EQ(r.squelchDelay, s.squelchDelay);
    EXPECT_EQ(r.dcsPolarity, s.dcsPolarity);
    EXPECT_EQ(r.squelchRelease, s.squelchRelease);
    EXPECT_EQ(r.noiseAttack, s.noiseAttack);
    EXPECT_EQ(r.noiseHysteresis, s.noiseHysteresis);
    EXPECT_EQ(r.scanPllB, s.scanPllB);
    EXPECT_EQ(r.productType, s.productType);
    EXPECT_DOUBLE_EQ(r.masterOscMHz, s.masterOscMHz);
    EXPECT_EQ(r.band, s.band);
    EXPECT_EQ(r.spacing, s.spacing);
    EXPECT_EQ(r.localOffsetSide, s.localOffsetSide);
    EXPECT_DOUBLE_EQ(r.firstIfMHz, s.firstIfMHz);
    EXPECT_EQ(r.txPowerMid, s.txPowerMid);
    EXPECT_EQ(r.lcdType, 1);
    EXPECT_EQ(r.handheldLcdType, 1);
    EXPECT_EQ(r.mobileLcdType, 1);
    EXPECT_EQ(r.subDcsRxPolarity, s.subDcsRxPolarity);
    EXPECT_EQ(r.subLocalOffsetSide, s.subLocalOffsetSide);
    EXPECT_EQ(r.subSqlOffset, s.subSqlOffset);
    EXPECT_EQ(r.subSqlDelay, s.subSqlDelay);
    EXPECT_EQ(r.modemVersion, "02.10");
    EXPECT_EQ(ItemVisible[kItemPwrSave], pt == 0 ? 0 : 1);
  }
}

TEST(RadioSetup, LoadDerivesAndClamps) {
  ModelGlobalsGuard globals;
  LayoutGuard layout(0);
  ImageBytes img = PatternImage();
  img[39] = 0x80 | 0x02;  // band 4, handheld LCD 2, product type 0
  img[40] = 0x00;         // mobile LCD 0
  img[512] = 0x03;        // squelch delay 3
  RadioSetup r;
  r.LoadFromImage(img.data());
  EXPECT_EQ(r.band, 0);
  // A stored squelch delay of 3 is raised to 5 by the load.
  EXPECT_EQ(r.squelchDelay, 5);
  // Product type 0 takes its LCD type from the mobile bit in byte 40, so the handheld value 2 is
  // ignored.
  EXPECT_EQ(r.lcdType, 0);
  img[39] = 0x08 | 0x02;  // product type 1 counts as not 0 here
  r.LoadFromImage(img.data());
  EXPECT_EQ(r.lcdType, 2);

  // Band 4 written back reads as band 0.
  r.band = 4;
  // The store does not clamp: band 4 reaches the image as 0x80, and the next load turns it into 0.
  r.StoreToImage(img.data());
  EXPECT_EQ(img[39] & 0x80, 0x80);
  r.LoadFromImage(img.data());
  EXPECT_EQ(r.band, 0);

  // A non-zero LCD type goes into both stored kinds; 0 clears both.
  r.lcdType = 0;
  r.StoreToImage(img.data());
  EXPECT_EQ(img[39] & 0x03, 0);
  EXPECT_EQ(img[40] & 0x08, 0);
}

// Limits are whole numbers of 10 Hz units, so 13400000 stands for 134 MHz.
TEST(RadioSetup, SetupBandConstants) {
  const struct {
    int band;
    int low, high, subLow, subHigh;
    int spacing;
    double firstIf;
    int side, subSide;
    double xtal;
    int release;
  } cases[] = {
      {0, 13400000, 17800000, 45000000, 52000000, 2, 50.85, 1, 0, 16.8, 47},
      {1, 40000000, 47000000, 13400000, 17800000, 0, 50.85, 0, 1, 16.8, 31},
      {2, 38000000, 45000000, 13400000, 17800000, 0, 50.85, 0, 1, 16.8, 31},
      {3, 45000000, 52000000, 13400000, 17800000, 0, 50.85, 0, 1, 16.8, 31},
      {4, 2970000, 4000000, 38000000, 45000000, 0, 16.8, 1, 0, 21.6, 47},
      {5, 4000000, 5400000, 38000000, 45000000, 0, 16.8, 1, 0, 21.6, 47},
  };
  for (auto c : cases) {
    RadioSetup s;
    double offset = 1.5;
    // No real limit is -1, so an output that was not written shows up.
    int lim[4] = {-1, -1, -1, -1};
    s.GetBandLimits(c.band, offset, lim[0], lim[1], lim[2], lim[3]);
    // GetBandLimits runs before SetupBand because SetupBand fills in the squelch release, after
    // which this check could no longer tell whether the query had changed the record.
    EXPECT_EQ(s.squelchRelease, 0) << "GetBandLimits leaves the record alone";
    EXPECT_EQ(offset, 0.0);
    EXPECT_EQ(lim[0], c.low);
    EXPECT_EQ(lim[3], c.subHigh);

    offset = 1.5;
    s.SetupBand(c.band, offset, lim[0], lim[1], lim[2], lim[3]);
    EXPECT_EQ(offset, 0.0);
    EXPECT_EQ(lim[0], c.low) << c.band;
    EXPECT_EQ(lim[1], c.high) << c.band;
    EXPECT_EQ(lim[2], c.subLow) << c.band;
    EXPECT_EQ(lim[3], c.subHigh) << c.band;
    EXPECT_EQ(s.spacing, c.spacing);
    EXPECT_DOUBLE_EQ(s.firstIfMHz, c.firstIf);
    EXPECT_EQ(s.localOffsetSide, c.side);
    EXPECT_EQ(s.subLocalOffsetSide, c.subSide);
    EXPECT_DOUBLE_EQ(s.masterOscMHz, c.xtal);
    EXPECT_EQ(s.squelchRelease, c.release);
  }
  RadioSetup s;
  double offset = 1.5;
  int lim[4] = {-1, -1, -1, -1};
  // Band 6 is past the last known one, and both calls must then leave the outputs and the record
  // as they were.
  s.SetupBand(6, offset, lim[0], lim[1], lim[2], lim[3]);
  s.GetBandLimits(6, offset, lim[0], lim[1], lim[2], lim[3]);
  EXPECT_EQ(offset, 1.5);
  EXPECT_EQ(lim[0], -1);
  EXPECT_EQ(s.squelchRelease, 0);
}

TEST(RadioSetup, VhfSubBandFollowsTheUnit) {
  ImageBytes img = PatternImage();
  // SetupBand takes no image argument, so the unit kind has to reach it through the current image.
  CurrentImage current(img);
  LayoutGuard layout(2);
  fsetSubBandUnitKind(img.data(), 2);
  RadioSetup& s = layout.setup;
  double offset;
  int low, high, subLow, subHigh;
  s.SetupBand(0, offset, low, high, subLow, subHigh);
  EXPECT_EQ(subLow, 38000000);
  EXPECT_EQ(subHigh, 45000000);
  // GetBandLimits does not follow the unit: with kind 2 still stored it gives 450 MHz, where
  // SetupBand gave 380 MHz.
  s.GetBandLimits(0, offset, low, high, subLow, subHigh);
  EXPECT_EQ(subLow, 45000000);

  fsetSubBandUnitKind(img.data(), 1);
  s.SetupBand(0, offset, low, high, subLow, subHigh);
  EXPECT_EQ(subLow, 45000000);
  EXPECT_EQ(subHigh, 52000000);
}

namespace {
struct SnapCase {
  const char* name;
  int band, spacing, subBand;
  // Frequencies in MHz, before and after snapping.
  double in, out;
  // Expected return value, naming the grid: 0 for 5 kHz, 1 for 6.25 kHz, 2 for 2.5 kHz and 3 for
  // 1.25 kHz. Band edges also give 1.
  int kind;
};

// Passes the global limits by reference so that SetupBand fills the ones SnapFrequency works with.
// The band number is stored separately. Spacing has to be set after this call, because SetupBand
// overwrites it.
void SetUpBandGlobals(RadioSetup& s, int band) {
  s.SetupBand(band, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit, SubBandHighLimit);
  s.band = static_cast<std::uint8_t>(band);
}
}  // namespace

TEST(RadioSetup, SnapFrequencyExamples) {
  ModelGlobalsGuard globals;
  ImageBytes img = PatternImage();
  CurrentImage current(img);
  LayoutGuard layout(0);
  // With the unit bit clear, sub band input is held to 380-450 MHz whatever the sub band limits
  // say: 470 becomes 450 and 150 becomes 380.
  fsetSubBandUnit(img.data(), 0);
  DeveloperMode = 0;
  // Input that is off the grid moves up to the nearer of the next 5 kHz and 6.25 kHz points. For
  // 146.506 these are 146.510 and 146.50625, so the second wins and the kind is 1. Spacing 3 uses
  // 10 and 12.5 kHz instead. The exclusion is tested after snapping as well: 405.998 moves up to
  // 406.0 and then goes to the band edge, 380.0.
  const SnapCase cases[] = {
      {"fine 2.5 kHz kept", 0, 1, 0, 146.5025, 146.5025, 2},
      {"nearer 5 kHz point", 0, 0, 0, 146.5126, 146.515, 0},
      {"same next point", 0, 0, 0, 146.524, 146.525, 0},
      {"on 6.25 kHz", 0, 2, 0, 146.5125, 146.5125, 1},
      {"on 5 kHz", 0, 0, 0, 146.515, 146.515, 0},
      {"fine 1.25 kHz kept", 0, 2, 0, 146.50125, 146.50125, 3},
      {"1.25 kHz not on family 1", 0, 1, 0, 146.50125, 146.505, 0},
      {"nearer 6.25 kHz point", 0, 0, 0, 146.5060, 146.50625, 1},
      {"10 kHz grid", 0, 3, 0, 146.505, 146.51, 0},
      {"12.5 kHz grid", 0, 3, 0, 146.5120, 146.5125, 1},
      {"exclusion to band edge", 1, 0, 0, 406.05, 400.0, 1},
      {"snapped into exclusion", 2, 0, 0, 405.998, 380.0, 1},
      {"above band", 1, 0, 0, 480.0, 470.0, 1},
      {"below band", 3, 1, 0, 300.0, 450.0, 1},
      {"low band edge cut to MHz", 4, 0, 0, 29.2, 29.2, 1},
      {"no fine grid on sub band", 0, 2, 1, 420.00125, 420.005, 0},
      {"free sub band", 0, 0, 1, 470.0, 450.0, 1},
      {"free sub band below", 1, 0, 1, 150.0, 380.0, 1},
  };
  for (const auto& c : cases) {
    RadioSetup s;
    SetUpBandGlobals(s, c.band);
    s.spacing = static_cast<std::uint8_t>(c.spacing);
    double f = c.in;
    EXPECT_EQ(s.SnapFrequency(f, c.subBand), c.kind) << c.name;
    EXPECT_NEAR(f, c.out, 1e-9) << c.name;
  }
  // Developer mode lifts the limits: without it, 500 MHz on the sub band would come back as 450.
  DeveloperMode = 1;
  RadioSetup s;
  SetUpBandGlobals(s, 0);
  double f = 500.0;
  s.SnapFrequency(f, 1);
  EXPECT_DOUBLE_EQ(f, 500.0);
}

TEST(RadioSetup, SnapToUnitSubBand) {
  ModelGlobalsGuard globals;
  ImageBytes img = PatternImage();
  CurrentImage current(img);
  LayoutGuard layout(0);
  // With the unit bit set, the limits filled in by SetupBand apply, so 100 MHz becomes 134 and not
  // 380.
  fsetSubBandUnit(img.data(), 1);
  RadioSetup s;
  SetUpBandGlobals(s, 1);  // sub band 134-178 MHz
  for (auto [in, out] : {std::pair{100.0, 134.0}, {200.0, 178.0}, {150.0125, 150.0125}}) {
    double f = in;
    s.SnapFrequency(f, 1);
    EXPECT_NEAR(f, out, 1e-9) << in;
  }
  // A sub band starting inside the 406.0-406.1 MHz exclusion ends at its edge.
  SubBandLowLimit = 40600000;
  SubBandHighLimit = 41000000;
  double f = 406.05;
  EXPECT_EQ(s.SnapFrequency(f, 1), 1);
  EXPECT_DOUBLE_EQ(f, 406.0);
}

TEST(RadioSetup, BandEdgesForEveryStepFamily) {
  ModelGlobalsGuard globals;
  ImageBytes img = PatternImage();
  CurrentImage current(img);
  LayoutGuard layout(0);
  for (int band = 0; band < 6; ++band) {
    for (int spacing = 0; spacing < 4; ++spacing) {
      RadioSetup s;
      SetUpBandGlobals(s, band);
      s.spacing = static_cast<std::uint8_t>(spacing);
      // Integer division cuts the edge to whole megahertz, matching the snapping: band 4 starts at
      // 2970000, which gives 29 and not 29.7.
      const double low = BandLowLimit / 100000;
      const double high = BandHighLimit / 100000;
      const struct {
        double in, out;
      } edges[] = {{low, low}, {high, high}, {low - 0.5, low}, {high + 0.5, high}};
      for (auto e : edges) {
        double f = e.in;
        EXPECT_EQ(s.SnapFrequency(f, 0), 1) << band << "/" << spacing << " " << e.in;
        EXPECT_DOUBLE_EQ(f, e.out) << band << "/" << spacing << " " << e.in;
      }
    }
  }
}

TEST(RadioSetup, SpuriousResponseChecks) {
  const struct {
    double mhz;
    // The cases put the reach at about 10 kHz either side: 147.0099 is 9.9 kHz away and counts,
    // 147.0101 is 10.1 kHz away and does not.
    int whole;
  } wholeCases[] = {{146.995, 1}, {146.98, 0}, {147.0, 1}, {147.0099, 1}, {147.0101, 0}};
  for (auto c : wholeCases) EXPECT_EQ(IsNearWholeMegahertz(c.mhz), c.whole) << c.mhz;

  const struct {
    double mhz;
    int near;
  } clockCases[] = {
      {145.187446, 1},  // harmonic 1800 of the 4,194,304 / 52 Hz clock
      {145.2024, 1},    // 15 kHz off: inside only with the 50 ppm allowance
      {145.2074, 0},
      {0.0, 0},
  };
  // 0.0 must not count as harmonic zero of the clock.
  for (auto c : clockCases) EXPECT_EQ(IsNearClockHarmonic(c.mhz), c.near) << c.mhz;
}

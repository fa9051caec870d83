/*
 * Checks how a ChannelData is packed into a channel block and read back. The parameterized test
 * fills a channel, stores it, loads it into a second one and stores that again, expecting equal
 * fields and equal bytes. The other tests pin down single encodings: PLL codes and their check
 * words, tones and signalling, P25 rules, the sub band and sign-magnitude bytes. StoreToBlock also
 * rewrites fields of the channel it stores, so several checks look at the channel after the call.
 * Loading depends on the ChannelEnv, which must match the one used for storing.
 */
#include <gtest/gtest.h>

#include "ChannelTestEnv.h"
#include "model/ChannelBlock.h"
#include "model/Codecs.h"

namespace {
// The cast keeps the low 8 bits of i * 13. Starting from mixed bits rather than zeros exposes a
// store that leaves old bits inside a field.
ChannelBlock PatternBlock() {
  ChannelBlock b;
  for (int i = 0; i < kChannelBlockSize; ++i) b[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 13));
  return b;
}

// Mixed P25 modes: the P25 rules leave every other field as it is.
void FillA(ChannelData& c) {
  // Values sit at the ends of their ranges where possible: 255 for an unsigned byte, -127 and 127
  // for sign-magnitude, 0xFFF for a 12-bit NAC. Only the tone that matches the chosen tone kind is
  // set on each side.
  c.txOff = 1, c.rxPowerSave = 1, c.txPowerSave = 0;
  c.txToneKind = 1, c.txCtcss = 49, c.rxToneKind = 2, c.rxDcs = 105;
  c.powerSelect = 1, c.lowPowerLevel = 1, c.talkAround = 1, c.txClockShift = 0, c.rxClockShift = 1;
  c.tot = 0, c.lockOut = 2, c.squelchLevel = 15, c.encryption = 3, c.dtmfAni = 0, c.lchk = 1;
  c.signalType = 2, c.signalNumber = 16, c.autoScan = 1, c.bandwidth = 2;
  c.reservedFlag6 = 1, c.reservedFlag7 = 0;
  c.rxTune = 255, c.rxVcv = 128, c.txVcv = 1, c.txPowerHigh = -127, c.txPowerLow = 127;
  c.maxDeviation = -1, c.toneDeviation = 5, c.modBalance = 200, c.rxCorrection = -64,
  c.txCorrection = 63;
  // Twelve characters, one more than the tag in FillB.
  c.tag = "ABCDEFGHIJKL";
  c.byte2Nibble = 0xA, c.emphasis = 1, c.compander = 1, c.flatAudio = 0, c.extMic = 1;
  c.toneTable = 1, c.aniMonitor = 1;
  c.p25TxMode = 2, c.p25RxMode = 2, c.p25Priority = 1, c.p25Squelch = 1, c.txLcf = 1;
  c.p25Paging = 15, c.p25Monitor = 2, c.rxNac = 0xFFF, c.txNac = 0x123, c.tgid = 0xFFFF;
  c.byte43Nibble = 5, c.keySlot = 15, c.otarDisabled = 0;
}

// Analog channel: the other value of every field.
void FillB(ChannelData& c) {
  c.txOff = 0, c.rxPowerSave = 0, c.txPowerSave = 1;
  c.txToneKind = 2, c.txDcs = 0, c.rxToneKind = 1, c.rxCtcss = 0;
  c.powerSelect = 0, c.lowPowerLevel = 0, c.talkAround = 0, c.txClockShift = 1, c.rxClockShift = 0;
  c.tot = 1, c.lockOut = 1, c.squelchLevel = 9, c.encryption = 1, c.dtmfAni = 1, c.lchk = 0;
  c.signalType = 3, c.signalNumber = 10, c.autoScan = 0, c.bandwidth = 3;
  c.reservedFlag6 = 0, c.reservedFlag7 = 1;
  c.rxTune = 0, c.rxVcv = 0, c.txVcv = 255, c.txPowerHigh = 0, c.txPowerLow = -5;
  c.maxDeviation = 127, c.toneDeviation = -127, c.modBalance = 0, c.rxCorrection = 0,
  c.txCorrection = -1;
  // Leading and inner spaces must come back unchanged.
  c.tag = "  CH-001  X";
  c.byte2Nibble = 0, c.emphasis = 0, c.compander = 0, c.flatAudio = 1, c.extMic = 0;
  c.toneTable = 0, c.aniMonitor = 0;
  c.p25TxMode = 0, c.p25RxMode = 0, c.p25Priority = 0, c.p25Squelch = 0, c.txLcf = 0;
  c.p25Paging = 0, c.p25Monitor = 0, c.rxNac = 0x293, c.txNac = 0x293, c.tgid = 1;
  c.byte43Nibble = 15, c.keySlot = 0, c.otarDisabled = 1;
}

// Handheld-only values on top of FillA.
void FillHandheld(ChannelData& c) {
  // FillA has to run first, since the lines below replace three of its values.
  FillA(c);
  c.lowPowerLevel = 2;
  // Used with product type 3 only; under type 0 a neighbouring code, 52, is stored but reads back
  // as 0.
  c.txCtcss = 53;  // a non-standard tone
  c.rxDcs = 109;
}

struct RoundTripCase {
  const char* name;
  int productType, band, spacing;
  double rxMHz, txMHz;
  // Rows of PllStepTable; the spacing above picks the column.
  int rxStep, txStep;
  void (*fill)(ChannelData&);
};

// Each frequency must be a whole number of its steps, or it cannot read back exactly. For instance
// 177.99375 MHz is 17799375 units, which is 28479 steps of 625 but not a whole number of 500.
const RoundTripCase kRoundTrips[] = {
    {"VhfLowEdge5k", 0, 0, 0, 134.0, 134.0, 0, 0, FillA},
    {"VhfHighEdge625", 2, 0, 0, 178.0, 177.99375, 1, 1, FillB},
    {"Vhf2k5Handheld", 3, 0, 1, 146.5025, 146.5075, 2, 2, FillHandheld},
    {"Vhf1k25", 0, 0, 2, 146.50125, 146.51375, 3, 3, FillB},
    {"Vhf12k5Grid", 2, 0, 3, 146.0125, 146.02, 1, 0, FillA},
    {"UhfALowEdge", 0, 1, 0, 400.0, 405.0, 0, 0, FillB},
    {"UhfAHighEdge", 2, 1, 0, 470.0, 469.99375, 1, 1, FillA},
    {"UhfHLowEdge", 3, 2, 0, 380.0, 380.00625, 0, 1, FillHandheld},
    {"UhfDHighEdge", 0, 3, 0, 520.0, 520.0, 0, 0, FillA},
    {"LowBandALowEdge", 2, 4, 0, 29.7, 40.0, 0, 0, FillB},
    {"LowBandBHighEdge", 0, 5, 0, 54.0, 53.99375, 0, 1, FillA},
    {"LowBandATxLowEdge", 0, 4, 0, 29.7, 29.7, 0, 0, FillA},
    {"LowBandA625Steps", 2, 4, 0, 29.9, 29.9, 1, 1, FillB},
};

class ChannelRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ChannelRoundTrip, EveryFieldSurvivesStoreAndLoad) {
  const RoundTripCase& t = GetParam();
  ChannelEnv env(t.productType, t.band, 1, t.spacing);
  ChannelData a;
  t.fill(a);
  a.rxFreq = FreqToUnits(t.rxMHz);
  a.txFreq = FreqToUnits(t.txMHz);
  a.rxStep = t.rxStep;
  a.txStep = t.txStep;
  // The same encOption and flags are given to the second channel by hand, so the comparison below
  // does not show that the block carries them.
  a.encOption = 1;
  a.flags = 0x31;
  ChannelBlock block = PatternBlock();
  a.StoreToBlock(block.data(), env.image.data(), nullptr);
  // The store derives this symbol from the two frequencies, whatever the channel held before.
  EXPECT_EQ(a.statusSymbol, a.rxFreq != a.txFreq ? 1 : 0);

  ChannelData b;
  b.encOption = 1;
  b.flags = a.flags;
  b.LoadFromBlock(block.data(), env.image.data());
  // Both snapshots are taken after the store, so they compare the values as the store left them,
  // not as the fill function set them.
  std::vector<int> sa = Snapshot(a), sb = Snapshot(b);
  for (std::size_t i = 0; i < sa.size(); ++i) EXPECT_EQ(sa[i], sb[i]) << "field " << i;
  EXPECT_EQ(a.tag, b.tag);

  // Both blocks must start from the same pattern, or bits that the store leaves alone would
  // differ. A difference here means that loading changed a value in a way the field comparison
  // missed.
  ChannelBlock again = PatternBlock();
  b.StoreToBlock(again.data(), env.image.data(), nullptr);
  EXPECT_EQ(block, again);
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Bytes 17 and 18 hold 0x7530, which is 30000. Multiplied by the 5 kHz step, 500 units of 10 Hz,
// this gives the 15000000 that is read back.
TEST(ChannelBlock, WorkedExampleTransmitCode) {
  ChannelBlock b{};
  fsetChTxFrequency(b.data(), 15000000, 0, 0, 0, 0);
  EXPECT_EQ(b[13], 0x00);
  EXPECT_EQ(b[14], 0x2E);
  EXPECT_EQ(b[15], 0x36);
  EXPECT_EQ(b[17], 0x75);
  EXPECT_EQ(b[18], 0x30);
  EXPECT_EQ(fgetChTxFrequency(b.data(), 0, 0, 0), 15000000);
}

// The two bytes after the four-byte PLL group hold the code less an offset k, cut to 16 bits. With
// row 0 and spacing 0, 400 MHz is code 80000; in band 1, k is 0xA000 (40960), so the word is
// 39040. In the cases with the sub band set, k is that of the other band: band 0 gets 0xA000 and
// band 1 gets 0.
TEST(ChannelBlock, CheckWordOffsets) {
  struct Case {
    bool rx;
    int band, spacing, row, subBand, k;
  } cases[] = {
      {true, 0, 0, 0, 0, 0},       {true, 1, 0, 0, 0, 0xA000}, {true, 0, 1, 2, 0, 0x8000},
      {true, 0, 1, 1, 0, 0},       {true, 0, 0, 0, 1, 0xA000}, {true, 1, 0, 0, 1, 0},
      {false, 1, 0, 0, 0, 0xA000}, {false, 1, 0, 0, 1, 0},     {false, 0, 1, 2, 0, 0x8000},
      {false, 0, 2, 3, 0, 0x4000}, {false, 4, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ChannelBlock b{};
    // The same 400 MHz serves for all bands; the word depends on the band number passed in, not on
    // whether the frequency lies in that band.
    const int freq = 40000000;
    if (c.rx)
      fsetChRxFrequency(b.data(), freq, c.row, c.spacing, c.band, 0.0, 0, c.subBand);
    else
      fsetChTxFrequency(b.data(), freq, c.row, c.spacing, c.band, c.subBand);
    const int g = c.rx ? kRxPllOffset : kTxPllOffset;
    int code = PllCode::Read(b.data() + g);
    EXPECT_EQ(code * PllStepTable[c.row][c.spacing], freq);
    EXPECT_EQ((b[g + 4] << 8) | b[g + 5], (code - c.k) & 0xFFFF)
        << c.rx << " band " << c.band << " spacing " << c.spacing << " row " << c.row;
  }
}

// The low bands' small dividers give a negative M for many transmit codes
// (and receive codes on the 6.25 kHz grid); each must still read back.
TEST(ChannelBlock, LowBandCodesReadBack) {
  struct Case {
    int band, row;
    double lowMHz, highMHz;
  } cases[] = {{4, 0, 29.7, 40.0}, {4, 1, 29.7, 40.0}, {5, 0, 40.0, 54.0}, {5, 1, 40.0, 54.0}};
  for (const Case& c : cases) {
    const int step = PllStepTable[c.row][0];
    // Walks the whole band one step at a time; the first case alone covers 2061 frequencies from
    // 29.7 to 40 MHz.
    for (int f = FreqToUnits(c.lowMHz); f <= FreqToUnits(c.highMHz); f += step) {
      if (f % step) continue;
      ChannelBlock b{};
      // Both directions go into one block before either is read, so a write that overlapped the
      // other side would be noticed.
      fsetChTxFrequency(b.data(), f, c.row, 0, c.band, 0);
      fsetChRxFrequency(b.data(), f, c.row, 0, c.band, 16.8, 1, 0);
      // An assertion ends the test at the first bad frequency instead of reporting thousands.
      ASSERT_EQ(fgetChTxFrequency(b.data(), c.row, 0, c.band), f) << "band " << c.band;
      ASSERT_EQ(fgetChRxFrequency(b.data(), c.row, 0, c.band, 16.8, 1), f) << "band " << c.band;
    }
  }
}

// Zero bytes stand for 150 MHz in band 0 and 450 MHz in band 1, not for a frequency of 0.
TEST(ChannelBlock, ZeroBlockReadsTheBandsEmptyFrequency) {
  for (int band : {0, 1}) {
    ChannelEnv env(0, band);
    ChannelBlock b{};
    ChannelData c;
    c.LoadFromBlock(b.data(), env.image.data());
    int empty = band == 0 ? 15000000 : 45000000;
    // The empty frequency is then held to the band.
    double mhz = empty / 100000.0;
    // Changes mhz in place, and the snapped value is what the loaded channel must hold.
    env.setup.SnapFrequency(mhz, 0);
    EXPECT_EQ(c.rxFreq, FreqToUnits(mhz));
    EXPECT_EQ(c.txFreq, FreqToUnits(mhz));
    EXPECT_EQ(c.rxToneKind, 0);
    EXPECT_EQ(c.signalType, 0);
    EXPECT_EQ(c.rxNac, 0);
    EXPECT_EQ(c.tgid, 0);
    // This field and otarDisabled read as 1 from zero bytes, unlike the fields above.
    EXPECT_EQ(c.emphasis, 1);
    EXPECT_EQ(c.otarDisabled, 1);
  }
}

TEST(ChannelBlock, RoundingOfCodesThatEndInNine) {
  ChannelBlock b{};
  // 10 Hz units ending in 9 round up before the division.
  fsetChRxFrequency(b.data(), 14650249, 2, 0, 0, 0.0, 0, 0);
  // The frequency written is one unit short of a whole step. Without the rounding, an integer
  // division would drop to the step below.
  EXPECT_EQ(fgetChRxFrequency(b.data(), 2, 0, 0, 0.0, 0), 14650250);
  fsetChTxFrequency(b.data(), 14650124, 3, 0, 0, 0);
  EXPECT_EQ(fgetChTxFrequency(b.data(), 3, 0, 0), 14650125);
  // The offset moves the code and comes back off on reading.
  fsetChRxFrequency(b.data(), 14650000, 0, 0, 0, 50.85, 1, 0);
  // The reader must be given the same offset and side as the writer, because it has to undo the
  // shift.
  EXPECT_EQ(fgetChRxFrequency(b.data(), 0, 0, 0, 50.85, 1), 14650000);
}

TEST(ChannelBlock, TonesAndSignallingAsStored) {
  struct Case {
    const char* name;
    // unitByte holds two values: 0x64 splits into code 4 in the low three bits and variant 3 in
    // the top three.
    int productType, aniType, unitByte;
    void (*set)(ChannelData&);
    // The expected raw bytes; -1 means the byte is not checked.
    int byte4, byte5;
    void (*check)(const ChannelData&);
  } cases[] = {
      {"HandheldUserCtcss", 2, 0, 0, [](ChannelData& c) { c.txToneKind = 1, c.txCtcss = 52; }, -1,
       0x39, [](const ChannelData& c) { EXPECT_EQ(c.txCtcss, 52); }},
      {"MobileUserCtcss", 0, 0, 0, [](ChannelData& c) { c.txToneKind = 1, c.txCtcss = 52; }, -1,
       0x39, [](const ChannelData& c) { EXPECT_EQ(c.txCtcss, 0); }},
      {"SignalNumber1", 0, 0, 0, [](ChannelData& c) { c.signalType = 2, c.signalNumber = 1; }, 0x40,
       -1, [](const ChannelData& c) { EXPECT_EQ(c.signalNumber, 1); }},
      {"Option3", 0, 0, 0x64, [](ChannelData& c) { c.signalType = 1, c.signalNumber = 3; }, 0x23,
       -1, [](const ChannelData& c) { EXPECT_EQ(c.signalType, 1); }},
      {"OptionWithoutUnit", 0, 0, 0, [](ChannelData& c) { c.signalType = 1, c.signalNumber = 3; },
       0x00, -1, [](const ChannelData& c) { EXPECT_EQ(c.signalType, 0); }},
      {"NumberZeroWritesNothing", 0, 0, 0,
       [](ChannelData& c) { c.signalType = 3, c.signalNumber = 0; }, 0x00, -1,
       [](const ChannelData& c) { EXPECT_EQ(c.signalType, 0); }},
      {"Mdc1200KeepsType4", 0, 1, 0,
       [](ChannelData& c) { c.signalType = 4, c.signalNumber = 2, c.dtmfAni = 1; }, 0x81, -1,
       [](const ChannelData& c) {
         // Type 4 with number 2 is stored as 4 << 5 plus 1, which is 0x81. This uses bit 7, the
         // same bit that stands for dtmfAni in the last case, so aniType decides how it is read.
         EXPECT_EQ(c.signalType, 4);
         EXPECT_EQ(c.signalNumber, 2);
       }},
      {"DtmfAniBit7", 0, 0, 0, [](ChannelData& c) { c.dtmfAni = 1, c.toneTable = 1; }, 0x90, -1,
       [](const ChannelData& c) { EXPECT_EQ(c.dtmfAni, 1); }},
  };
  // Type and number share byte 4, and the number is stored less one for type 2: number 1 gives 2
  // << 5, or 0x40. A type that cannot be stored, such as type 1 without a unit or type 3 with
  // number 0, leaves the byte 0 and reads back as type 0.
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    ChannelEnv env(t.productType, 0);
    SetBits(env.image.data(), FieldOffset(Area::Settings, 670), 5, 1, t.aniType);
    // The unit is set both in the image and in the options, and the two must agree.
    env.image[40] = static_cast<std::uint8_t>(t.unitByte);
    env.options.unitCode = static_cast<std::uint8_t>(t.unitByte & 7);
    env.options.unitVariant = static_cast<std::uint8_t>(t.unitByte >> 5);
    ChannelData c;
    // Mode 1 would make the store clear the tones and signalling under test.
    c.p25TxMode = c.p25RxMode = 2;
    t.set(c);
    ChannelBlock b{};
    c.StoreToBlock(b.data(), env.image.data(), nullptr);
    if (t.byte4 >= 0) {
      EXPECT_EQ(b[4], t.byte4);
    }
    if (t.byte5 >= 0) {
      EXPECT_EQ(b[5], t.byte5);
    }
    ChannelData back;
    back.LoadFromBlock(b.data(), env.image.data());
    t.check(back);
  }
}

TEST(ChannelBlock, P25RulesOnStore) {
  ChannelEnv env;
  ChannelData c;
  c.rxFreq = c.txFreq = 14650000;
  c.statusSymbol = 1;
  c.p25Monitor = 2;
  c.p25TxMode = c.p25RxMode = 2;
  ChannelBlock b{};
  c.StoreToBlock(b.data(), env.image.data(), nullptr);
  EXPECT_EQ(c.statusSymbol, 0);  // RX = TX is talkaround whatever was chosen
  // In the mixed mode a monitor value of 2 is written to the block as 3, so the raw getter and the
  // channel field use different codes.
  EXPECT_EQ(fgetChP25Monitor(b.data()), 3u);

  // With both modes at 1 the store clears the analog tone and signalling fields in the channel
  // itself, not just in the block.
  c.p25TxMode = c.p25RxMode = 1;
  c.rxToneKind = c.txToneKind = 2, c.rxDcs = 5, c.lchk = 1, c.signalType = 2, c.signalNumber = 4;
  c.StoreToBlock(b.data(), env.image.data(), nullptr);
  EXPECT_EQ(c.rxToneKind + c.txToneKind + c.rxDcs + c.lchk + c.signalType + c.signalNumber, 0);
  // The block still holds the first store's bytes, so these two bits must be written as 0 and not
  // skipped.
  EXPECT_EQ(b[3] & 3, 0);
}

// The main band is 0, yet the receive side is at 460 MHz. Its code is built with the sub band's
// offset side, so reading it back needs that side as well.
TEST(ChannelBlock, SubBandChannelUsesTheSubSide) {
  ChannelEnv env(0, 0);
  ChannelData c;
  c.subBand = 1;
  c.rxFreq = 46000000;
  c.txFreq = 14650000;
  ChannelBlock b{};
  c.StoreToBlock(b.data(), env.image.data(), nullptr);
  const int side = env.setup.subLocalOffsetSide;
  EXPECT_EQ(fgetChRxFrequency(b.data(), c.rxStep, env.setup.spacing, 0, env.setup.firstIfMHz, side),
            46000000);
  EXPECT_EQ(fgetChSubBand(b.data()), 1u);
}

TEST(ChannelBlock, SignMagnitudeSetters) {
  ChannelBlock b{};
  fsetChTxPowerHigh(b.data(), -5);
  fsetChMaxDeviation(b.data(), 200);
  // Bit 7 is the sign and the rest the magnitude, so -5 is 0x80 + 5. The 200 given to the
  // deviation is too large for seven bits and keeps 72, with the sign bit clear.
  EXPECT_EQ(b[22], 0x85);
  EXPECT_EQ(b[24], 200 & 0x7F);
  EXPECT_EQ(fgetChTxPowerHigh(b.data()), -5);
  fsetChRxNac(b.data(), 0xABC);
  // The 12-bit NAC is stored left-aligned: the top eight bits fill byte 42 and the last four go
  // into the high half of byte 43.
  EXPECT_EQ(b[42], 0xAB);
  EXPECT_EQ(b[43], 0xC0);
}
}  // namespace

/*
 * Checks how the alignment engine measures, stores and live-sends its values, using a port whose
 * replies are scripted and whose calls are logged. A test plants replies or failures in the port,
 * calls the engine, then compares the call log, the simulated EEPROM and flash, and the engine's
 * own state (work, changed, the measured points and the shared channel table). Order matters in
 * many checks: the last log entry shows how a step ended, and the log is cleared between steps so
 * that earlier calls do not count.
 */
#include <gtest/gtest.h>

#include <string>

#include "AlignTestEnv.h"
#include "FakeServicePort.h"
#include "align/CAlignEngine.h"
#include "model/AlignDataAccessors.h"
#include "model/ShellGlobals.h"
#include "platform/ManualClock.h"

namespace {
// An engine in an alignment run on a scripted radio: test channels 0-33
// every 1 MHz from 154 MHz, the engine loaded from the image.
class Tuning : public ::testing::Test {
 protected:
  // Product type 0 is the mobile set and 2 the handheld one. Frequencies are in 10 Hz units, so
  // 15400000 + 100000 * t puts channel 0 at 154 MHz and channel 33 at 187 MHz.
  explicit Tuning(int productType = 0) : env(productType) {
    for (int t = 0; t < kAlignChannels; ++t) {
      env.Test(t).flags |= 1;
      env.Test(t).rxFreq = env.Test(t).txFreq = 15400000 + 100000 * t;
    }
    e().SetServicePort(&port);
    e().LoadFromImage(env.Img());
    e().currentChannel = &env.Test(0);
  }
  CAlignEngine& e() { return *env.engine; }
  // Declared ahead of env, so the clock exists before the engine is built and outlives it.
  ManualClock clock;
  AlignEnv env;
  FakeServicePort port;
};

struct VcoCase {
  const char* name;
  // Level the port reports for DAC value d. calls is the number of SetVcoDac entries logged so
  // far, which lets a case change its answer as the search goes on, whatever d is.
  int (*level)(int d, int calls);
  int expected;
};

// In the first case the level is 128 from 98 to 104, and the two edges average to (98 + 104) / 2 =
// 101. When neither sweep finds a crossing the stored point is 0, yet the measurement still
// returns 0 for success.
const VcoCase kVcoCases[] = {
    {"BothCrossingsAverage", [](int d, int) { return d < 98 ? 200 : (d <= 104 ? 128 : 60); }, 101},
    {"OnlyTheUpwardSweepFinds", [](int, int) { return 100; }, 70},
    {"NeitherFinds", [](int, int calls) { return calls <= 28 ? 200 : 60; }, 0},
};

class VcoSearch : public Tuning, public ::testing::WithParamInterface<VcoCase> {};

// The first index of vcoPoints is 0 for receive and 1 for transmit, which is why this point must
// key the transmitter.
TEST_P(VcoSearch, ConvergesOnTheScriptedCrossing) {
  const VcoCase& c = GetParam();
  port.vcoLevel = [this, &c](int d) { return c.level(d, port.Count("SetVcoDac")); };
  EXPECT_EQ(e().MeasureVcoPoint(1, 1), 0);
  EXPECT_EQ(e().vcoPoints[1][1], c.expected);
  EXPECT_TRUE(port.Has("SelectTestChannel 0 1"));
  EXPECT_TRUE(port.Has("TransmitOn"));
}

INSTANTIATE_TEST_SUITE_P(Cases, VcoSearch, ::testing::ValuesIn(kVcoCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(Tuning, VcoSettlesUpToFourReadsAndOneMore) {
  // The lock level stays at 10 throughout, so the settling reads are used up at both points.
  port.lockLevel = [](int) { return 10; };
  port.vcoLevel = [](int) { return 128; };
  // The first point of each sweep crosses: 5 reads per point, 2 points.
  EXPECT_EQ(e().SearchVcoLock(0), (40 + 100) / 2);
  EXPECT_EQ(port.Count("Status"), 10);
}

// A radio that stops answering mid-sweep: the step fails at its first
// unanswered status read and keeps the point.
TEST_F(Tuning, AnUnansweredStatusReadEndsTheVcoStep) {
  e().vcoPoints[1][1] = 77;
  port.failing.insert("Status");
  EXPECT_EQ(e().MeasureVcoPoint(1, 1), 1);
  EXPECT_EQ(e().vcoPoints[1][1], 77);
  // A VCO step does not retry its status read, unlike the RX tune search, which puts up with nine
  // failures in a row.
  EXPECT_EQ(port.Count("Status"), 1);
  e().subVcoPoints[0][0] = 66;
  EXPECT_EQ(e().MeasureSubVcoPoint(0, 0), 1);
  EXPECT_EQ(e().subVcoPoints[0][0], 66);
}

TEST_F(Tuning, AFailedCommandLeavesTheVcoPointAlone) {
  e().vcoPoints[0][2] = 77;
  port.failing.insert("SelectTestChannel");
  // The failure comes before a sweep has a result, so the old 77 must survive instead of being
  // replaced by 0.
  EXPECT_EQ(e().MeasureVcoPoint(0, 2), 1);
  EXPECT_EQ(e().vcoPoints[0][2], 77);
}

TEST_F(Tuning, RxTunePeakSearchStopsTenBelowThePeak) {
  // The signal climbs to a plateau of 90 at 60 to 64, and its middle, 62, is the expected point.
  // At 65 to 69 it reads 85, only 5 below the peak, so the sweep goes on; at 70 it reads 79, which
  // is 11 below, and the sweep ends.
  port.rssi = [](int d) {
    if (d < 60) return 50 + (d - 48) * 3;
    if (d <= 64) return 90;
    return d < 70 ? 85 : 79;
  };
  EXPECT_EQ(e().MeasureRxTunePoint(1), 0);
  EXPECT_EQ(e().rxTunePoints[1], 62);
  EXPECT_EQ(port.Last(), "Status");
  // One send for each value from 48 to 70, that is 23. With Status as the last call, nothing is
  // sent after the read that ends the sweep.
  EXPECT_EQ(port.Count("SetDacValue"), 70 - 48 + 1);
}

TEST_F(Tuning, RxTunePeakSearchFailsOnAReadThatNeverComes) {
  e().rxTunePoints[0] = 33;
  // Ten failed reads use up the attempts, so the step returns 1 and keeps 33. With nine, the tenth
  // read succeeds and the search carries on.
  port.statusFailuresLeft = 10;
  EXPECT_EQ(e().MeasureRxTunePoint(0), 1);
  EXPECT_EQ(e().rxTunePoints[0], 33);
  // Nine failures are retried.
  port.statusFailuresLeft = 9;
  port.rssi = [](int d) { return d == 0 ? 40 : 20; };
  EXPECT_EQ(e().MeasureRxTunePoint(0), 0);
  EXPECT_EQ(e().rxTunePoints[0], 0);
}

TEST_F(Tuning, SubBandPointsUseTheirOwnTestChannels) {
  port.rssi = [](int d) { return d == 120 ? 99 : (d < 120 ? 50 : 10); };
  // Point 5 is stored as row 1, column 2, since 5 = 1 * 3 + 2, and is measured on test channel 33.
  EXPECT_EQ(e().MeasureSubRxTunePoint(5), 0);
  EXPECT_TRUE(port.Has("SelectTestChannel 0 33"));
  EXPECT_EQ(e().subRxTunePoints[1][2], 120);
  // The level drops between 149 and 150. One sweep stops at 150 and the other at 149, and the
  // integer mean is 149.
  port.vcoLevel = [](int d) { return d < 150 ? 200 : 60; };
  EXPECT_EQ(e().MeasureSubVcoPoint(0, 2), 0);
  EXPECT_TRUE(port.Has("SelectTestChannel 0 30"));
  EXPECT_EQ(e().subVcoPoints[0][2], (150 + 149) / 2);
}

TEST_F(Tuning, SavedVcoLinesRebuildTheTablesAndTheTestChannels) {
  ChannelTable& t = *env.table;
  for (int i = 0; i < kAlignPoints; ++i) t.alignPoints[i] = 1500 + 10 * i;
  // The test frequencies are ordered centre, upper, lower, whereas the measured points below run
  // lower, centre, upper. In 100 kHz units, 1550 is 155.0 MHz, and the table points lie 1 MHz
  // apart.
  e().testFreq[0] = 1550, e().testFreq[1] = 1560, e().testFreq[2] = 1540;
  const int rx[3] = {90, 100, 120}, tx[3] = {80, 100, 110};
  for (int p = 0; p < 3; ++p) e().vcoPoints[0][p] = rx[p], e().vcoPoints[1][p] = tx[p];
  e().SaveVcoLines();
  // Slopes are kept in hundredths per 100 kHz. Receive above the centre is (120 - 100) / 10 = 2,
  // and transmit below it is (100 - 80) / 10 = 2, so both entries are 200.
  EXPECT_EQ(e().lines[0][2], 200);
  EXPECT_EQ(e().tuneCopies[1][3], 200);
  // 156.0 MHz: point 6; RX rises 2 per 100 kHz above 155.0.
  EXPECT_EQ(t.alignTable[AlignRxVcv][6], 120);
  EXPECT_EQ(e().channelCopy.alignTable[AlignRxVcv][6], 120);
  EXPECT_EQ(t.alignTable[AlignTxVcv][4], 80);
  // Channel 2 is at 156 MHz and channel 0 at 154 MHz, so they take the table values of points 6
  // and 4.
  EXPECT_EQ(env.Test(2).rxVcv, 120);
  EXPECT_EQ(env.Test(0).txVcv, 80);
}

// The code is two octal digits added to 0x58 and 0x60. 31 is 3 * 8 + 7, giving 0x5B and 0x67, but
// 40 gives digits 6 and 4, which make 52, so the code does not equal the deviation over the whole
// range. 60 already gets the top code 7 and 7, and negative input counts as 0.
TEST(SubAudio, CodeOfADeviation) {
  struct Case {
    int d, third, fourth;
  } cases[] = {{40, 0x58 + 6, 0x60 + 4},
               {31, 0x5B, 0x67},
               {60, 0x5F, 0x67},
               {0, 0x58, 0x60},
               {-3, 0x58, 0x60}};
  for (const Case& c : cases) {
    int a = 0, b = 0;
    SubAudioCode(c.d, a, b);
    EXPECT_EQ(a, c.third) << c.d;
    EXPECT_EQ(b, c.fourth) << c.d;
  }
}

TEST_F(Tuning, DcsCodeOnAMobileSetIsTheValue) {
  int a = -1, b = -1;
  e().DcsDeviationCode(200, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 200);
}

class HandheldTuning : public Tuning {
 protected:
  HandheldTuning() : Tuning(2) {}
};

// 200 lies beyond the sub-audio range, so it ends at the same top code as 60 does in SubAudioCode.
TEST_F(HandheldTuning, DcsCodeOnAHandheldIsTheSubAudioCode) {
  int a = -1, b = -1;
  e().DcsDeviationCode(200, a, b);
  EXPECT_EQ(a, 0x5F);
  EXPECT_EQ(b, 0x67);
}

TEST_F(Tuning, DeviationTestStateOfAMobileSet) {
  // Planted to show that the mobile set does not use it: its command starts with 0, while the
  // handheld set sends this 120 as the first argument.
  e().work[37] = 120;
  EXPECT_TRUE(e().PrepareItem(kAlignPageTxPwr, 10));
  EXPECT_TRUE(port.Has("SendCmd3B 0 255 0"));
  EXPECT_EQ(port.Last(), "SetServiceWord " + std::to_string(0x0D55));
  // Without clearing, the service word sent for item 10 would be counted against item 12.
  port.log.clear();
  EXPECT_TRUE(e().PrepareItem(kAlignPageTxPwr, 12));
  EXPECT_EQ(port.Count("SetServiceWord"), 0);
}

TEST_F(HandheldTuning, DeviationTestStateOfAHandheld) {
  e().work[37] = 120;
  EXPECT_TRUE(e().PrepareItem(kAlignPageTxPwr, 11));
  EXPECT_TRUE(port.Has("SendCmd3B 120 255 0"));
  EXPECT_EQ(port.Last(), "SetServiceWord " + std::to_string(0x1400));
}

// EEPROM byte n belongs to word n / 2, with the even byte as the high half. Item 0 therefore lands
// in byte 17, the low half of word 8, and item 1 in byte 14, the high half of word 7. The text 300
// is clamped to 255 so that it fits its byte.
TEST_F(Tuning, TxPowerStoreRewritesItsByteOfWordsSevenAndEight) {
  for (int b = 14; b <= 17; ++b) port.eeprom[b] = static_cast<std::uint8_t>(b);
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 0, "200"));
  EXPECT_EQ(port.eeprom[17], 200);
  EXPECT_EQ(port.eeprom[14], 14);
  EXPECT_EQ(e().work[17], 200);
  EXPECT_EQ(e().changed, 1);
  EXPECT_EQ(port.Last(), "TransmitOff");
  // The adjustment checksum went to word 2.
  EXPECT_EQ(port.Count("EepromWrite 2 "), 1);
  EXPECT_EQ(fgetAdjustChecksum(env.Img()), ComputeAdjustChecksum(env.Img()));
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 1, "300"));
  EXPECT_EQ(port.eeprom[14], 255);
}

TEST_F(Tuning, TxPowerTablesAndTestChannelsFollowTheNewValue) {
  ChannelTable& t = *env.table;
  for (int i = 0; i < kAlignPoints; ++i) {
    t.alignPoints[i] = 1500 + 10 * i;
    t.alignTable[AlignTxPowerLow1][i] = 0;
  }
  // Entry 15 is not part of the line, so this marker must come through the rebuild unchanged.
  t.alignTable[AlignTxPowerLow1][15] = 99;
  env.Test(7).lowPowerLevel = 1;
  e().RecomputeTxPowerTables(2, 5);
  const int* low1 = t.alignTable[AlignTxPowerLow1];
  EXPECT_EQ(low1[15], 99);
  EXPECT_EQ(low1[5], 0);  // the centre test frequency
  EXPECT_NE(low1[0], 0);
  // The channel's own power value has to be refreshed together with the table; lowPowerLevel 1
  // makes it follow the Low1 table.
  EXPECT_EQ(env.Test(7).txPowerLow, InterpolateAlignValue(env.Test(7).rxFreq, t.alignPoints, low1));
}

// Both slopes come from the table as it was: a rebuilt table is one line.
TEST_F(Tuning, TxPowerTableIsOneLineThroughTheNewCentreValue) {
  ChannelTable& t = *env.table;
  for (int i = 0; i < kAlignPoints; ++i) {
    t.alignPoints[i] = 1500 + 10 * i;
    t.alignTable[AlignTxPowerHigh][i] = 2 * i;
  }
  e().testFreq[0] = 1550, e().testFreq[1] = 1560, e().testFreq[2] = 1540;
  e().RecomputeTxPowerTables(0, 20);
  const int* high = t.alignTable[AlignTxPowerHigh];
  // Slopes from 20 - 0 over 100 kHz below and 20 - 28 over 100 kHz above.
  const int expected[kAlignPoints] = {-100, -80, -60, -40, -20, 0,   -8,  -16,
                                      -24,  -32, -40, -48, -56, -64, -72, 30};
  for (int i = 0; i < kAlignPoints; ++i) EXPECT_EQ(high[i], expected[i]) << i;
}

// Offsets below the centre keep their sign, as in the TX power tables.
TEST_F(Tuning, DeviationTablesKeepNegativeOffsets) {
  ChannelTable& t = *env.table;
  for (int i = 0; i < kAlignPoints; ++i) t.alignPoints[i] = 1500 + 10 * i;
  e().testFreq[0] = 1550, e().testFreq[1] = 1560, e().testFreq[2] = 1540;
  for (auto& r : e().deviationRatios)
    for (double& v : r) v = 1.0;
  t.alignTable[AlignMaxDevWide][0] = 0;
  t.alignTable[AlignMaxDevNarrow][0] = 0;
  e().work[18] = 10;
  e().RecomputeDeviationTables(0);
  const int* wide = t.alignTable[AlignMaxDevWide];
  EXPECT_EQ(wide[5], 0);
  EXPECT_LT(wide[0], 0);
  // Points 0 and 10 both lie five steps from the centre at point 5, so with equal slopes on both
  // sides their offsets differ only in sign.
  EXPECT_EQ(wide[0], -wide[10]);
}

// A store reads the EEPROM before it writes. If that read fails, neither work nor changed may
// move, or the engine would claim a value the radio does not hold. The transmitter is switched off
// even so.
TEST_F(Tuning, AStoreWhoseReadFailsChangesNothing) {
  port.failing.insert("EepromRead");
  e().work[17] = 5;
  EXPECT_FALSE(e().StoreItemText(kAlignPageTxPwr, 0, "200"));
  EXPECT_EQ(e().work[17], 5);
  EXPECT_EQ(e().changed, 0);
  EXPECT_EQ(port.Last(), "TransmitOff");
  e().work[8] = 6;
  EXPECT_FALSE(e().StoreSql(2, "99"));
  EXPECT_EQ(e().work[8], 6);
}

TEST_F(Tuning, SquelchFiveRewritesTheLowByteOfWordFive) {
  port.eeprom[10] = 0xAA;
  EXPECT_TRUE(e().StoreSql(5, "77"));
  EXPECT_EQ(port.eeprom[11], 77);
  // The high half of the same word belongs to another value and has to be written back as it was
  // read.
  EXPECT_EQ(port.eeprom[10], 0xAA);
  EXPECT_EQ(e().work[11], 77);
  EXPECT_TRUE(e().PrepareSquelchItem(5));
  EXPECT_EQ(port.Last(), "SelectTestChannel 0 4");
}

// Both values occupy half a word: item 9 the low half of word 18 (byte 37), item 18 the high half
// of word 19 (byte 38). The planted neighbours 0x12 and 0x34 show that the other half survives.
TEST_F(Tuning, FrequencyDaAndSeqToneDevShareTheirWords) {
  port.eeprom[36] = 0x12;
  EXPECT_TRUE(e().StoreItemText(kAlignPageVco, 9, "140"));
  EXPECT_EQ(port.eeprom[37], 140);
  EXPECT_EQ(port.eeprom[36], 0x12);
  port.eeprom[39] = 0x34;
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 18, "21"));
  EXPECT_EQ(port.eeprom[38], 21);
  EXPECT_EQ(port.eeprom[39], 0x34);
  EXPECT_EQ(e().work[38], 21);
}

TEST_F(Tuning, ModulationBalanceStoreMovesTheWholeTableAndWritesNothing) {
  ChannelTable& t = *env.table;
  for (int i = 0; i < kAlignPoints; ++i) t.alignTable[AlignModBalNarrow][i] = 240 + i % 2;
  // Entry 8 is the reference for the shift: storing 105 over 100 adds 5 to the whole table. Entry
  // 0 goes from 240 to 245, and entry 15 would reach 257 and is held at 255. Unlike in the power
  // tables, entry 15 moves here too.
  t.alignTable[AlignModBalNarrow][8] = 100;
  t.alignTable[AlignModBalNarrow][15] = 252;
  DataModified = 0;
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 5, "105"));
  EXPECT_TRUE(port.log.empty());
  EXPECT_EQ(t.alignTable[AlignModBalNarrow][8], 105);
  EXPECT_EQ(t.alignTable[AlignModBalNarrow][0], 245);
  EXPECT_EQ(t.alignTable[AlignModBalNarrow][15], 255);
  EXPECT_EQ(e().channelCopy.alignTable[AlignModBalNarrow][0], 245);
  EXPECT_EQ(DataModified, 1);
}

TEST_F(Tuning, DeviationStoreWritesItsWordAndRestartsTheTestMode) {
  // The radio's scripted answer after its restart; without it the wait for test mode would end
  // with no mode byte sent.
  port.modeBytes = {0x50};
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 11, "70"));
  EXPECT_EQ(port.eeprom[19], 70);
  EXPECT_TRUE(port.Has("SetServiceWord 0"));
  EXPECT_TRUE(port.Has("RestartRadio"));
  EXPECT_EQ(port.sentBytes.back(), kTestMode);
  EXPECT_EQ(e().lines[4][1], e().work[18]);
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 12, "33"));
  EXPECT_EQ(port.eeprom[23], 33);
}

TEST_F(Tuning, SubAudioStoresClampTheirValues) {
  // The limit depends on the item: item 13 stops at 51, item 16 at a full byte, 255.
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 13, "80"));
  EXPECT_EQ(e().work[26], 51);
  EXPECT_EQ(port.eeprom[26], 51);
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 16, "300"));
  EXPECT_EQ(e().work[29], 255);
  EXPECT_EQ(port.eeprom[29], 255);
}

// The radio restarts into its test mode with the transmitter off.
TEST_F(Tuning, TheRadioIsUnkeyedBeforeItRestarts) {
  // Replays the log and returns the transmitter state at the first restart, so the log must be
  // cleared before the next round. It also returns false when there was no restart, hence the
  // separate check after SaveVcoToRadio.
  auto keyedAtRestart = [this] {
    bool keyed = false;
    for (const auto& l : port.log) {
      if (l == "TransmitOn") keyed = true;
      if (l == "TransmitOff") keyed = false;
      if (l == "RestartRadio") return keyed;
    }
    return false;
  };
  ASSERT_TRUE(e().PrepareItem(kAlignPageTxPwr, 13));
  port.modeBytes = {0x50};
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 13, "30"));
  EXPECT_FALSE(keyedAtRestart());
  port.log.clear();
  ASSERT_TRUE(e().PrepareItem(kAlignPageTxPwr, 15));
  port.modeBytes = {0x50};
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 15, "30"));
  EXPECT_FALSE(keyedAtRestart());
  port.log.clear();
  ASSERT_EQ(e().MeasureVcoPoint(1, 1), 0);
  port.modeBytes = {0x50};
  e().SaveVcoToRadio();
  EXPECT_TRUE(port.Has("RestartRadio"));
  EXPECT_FALSE(keyedAtRestart());
}

TEST_F(Tuning, MicGainGoesToByte29OfFlashBlockOne) {
  // The filler 0x11 shows that the other bytes of the block are read first and written back along
  // with byte 29.
  port.flash[1].assign(128, 0x11);
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 17, "44"));
  EXPECT_EQ(port.flash[1][29], 44);
  EXPECT_EQ(port.flash[1][28], 0x11);
  EXPECT_EQ(fgetMicGainByte(env.Img()), 44);
}

TEST_F(Tuning, MicGainIsNotWrittenBackFromABlockThatNeverCame) {
  port.failing.insert("FlashReadBlock");
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 17, "44"));
  // Writing here would replace the rest of the block with bytes that were never read. The store
  // still returns true and keeps the new gain in the engine.
  EXPECT_EQ(port.Count("FlashWriteBlock"), 0);
  EXPECT_EQ(e().micGain, 44);
}

TEST_F(Tuning, BatteryLevelsGoToWordFifteen) {
  e().work[30] = 101;
  e().work[31] = 87;
  EXPECT_TRUE(e().WriteBatteryLevels());
  EXPECT_EQ(port.eeprom[30], 101);
  EXPECT_EQ(port.eeprom[31], 87);
  EXPECT_EQ(port.Last(), "TransmitOff");
}

TEST_F(Tuning, TestStatesStopAtTheFirstFailure) {
  port.failing.insert("TransmitOn");
  EXPECT_FALSE(e().PrepareItem(kAlignPageTxPwr, 0));
  // The DAC is set after keying, so a refused TransmitOn must keep it from being sent.
  EXPECT_EQ(port.Count("SetDacValue"), 0);
  port.failing.clear();
  EXPECT_TRUE(e().PrepareItem(kAlignPageTxPwr, 15));
  EXPECT_EQ(port.Last(), "DcsModulationOn");
  // Nothing is set to fail any more; item 7 is turned down because it has no test state on this
  // page.
  EXPECT_FALSE(e().PrepareItem(kAlignPageTxPwr, 7));
}

struct LiveCase {
  const char* name;
  int page, item, value;
  const char* command;
  int result;
};

class LiveValue : public Tuning, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(LiveValue, SendsTheItemsCommand) {
  const LiveCase& c = GetParam();
  // Each planted number is different, so the expected command shows where an argument came from:
  // 99 from channel 1, 12 from channel 4, 13 from channel 24, 60 and 15 from work. For Ctcss, 40
  // becomes 94 and 100, the sub-audio code 0x5E and 0x64.
  env.Test(1).txVcv = 99;
  env.Test(4).modBalance = 12;
  env.Test(24).modBalance = 13;
  e().work[18] = 60;
  e().work[38] = 15;
  EXPECT_EQ(e().SendLiveValue(c.page, c.item, c.value), c.result);
  EXPECT_EQ(port.Last(), c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Items, LiveValue,
    ::testing::Values(LiveCase{"FrequencyDa", 199, 9, 120, "SendCmd3B 120 0 0", 0},
                      LiveCase{"TxPower", 200, 2, 150, "SetDacValue 150 99", 0},
                      LiveCase{"Deviation", 200, 11, 66, "SetDacQuad 66 12 88 96", 0},
                      LiveCase{"Ctcss", 200, 13, 40, "SetDacQuad 60 13 94 100", 0},
                      LiveCase{"MicGain", 200, 17, 9, "SendCmd3B 0 15 9", 0},
                      LiveCase{"SeqToneDev", 200, 18, 9, "SendCmd3B 0 9 0", 0},
                      LiveCase{"NoLiveCommand", 200, 19, 9, "", 1}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(Tuning, LiveValuesOfModulationAnswerZeroEvenWhenRefused) {
  port.failing.insert("SetDacQuad");
  // The result for a modulation item does not tell the caller whether the radio took the command;
  // for TX power it does.
  EXPECT_EQ(e().SendLiveValue(kAlignPageTxPwr, 4, 50), 0);
  port.failing.insert("SetDacValue");
  EXPECT_EQ(e().SendLiveValue(kAlignPageTxPwr, 0, 50), 1);
}

TEST_F(Tuning, FineVcoCheck) {
  env.Test(0).txVcv = 111;
  port.vcoLevel = [](int) { return 128; };
  EXPECT_EQ(e().CheckChannelVco(1), 0);
  // A passing check copies the channel's current transmit value, 111, into the measured point.
  EXPECT_EQ(e().vcoPoints[1][1], 111);
  port.vcoLevel = [](int) { return 190; };
  // The box is queued for the level of 190 alone. 150 and the bad lock level also return 1 but
  // must do so silently, and the final ErrorText check would show a stray box.
  env.host.ExpectMessageBox(IDOK, "LIMIT");
  EXPECT_EQ(e().CheckChannelVco(0), 1);
  port.vcoLevel = [](int) { return 150; };
  EXPECT_EQ(e().CheckChannelVco(0), 1);
  port.lockLevel = [](int) { return 200; };
  port.vcoLevel = [](int) { return 128; };
  EXPECT_EQ(e().CheckChannelVco(0), 1);
  EXPECT_EQ(env.host.ErrorText(), "");
}

TEST_F(Tuning, FineValues) {
  ChannelData& ch = env.Test(0);
  ch.rxVcv = 70;
  port.rssi = [](int d) { return d + 1; };
  EXPECT_EQ(e().SendFineValue(0, 33), 0);
  EXPECT_EQ(e().rssiReading, 34);
  ch.bandwidth = 3;
  ch.maxDeviation = 2;
  e().work[20] = 40;
  EXPECT_EQ(e().SendFineValue(3, 77), 0);
  // The first argument is work[20] plus the channel's maxDeviation, 40 + 2 = 42. 88 and 96 are the
  // sub-audio code of 0.
  EXPECT_EQ(port.Last(), "SetDacQuad 42 77 88 96");
  ch.txToneKind = 1;
  ch.modBalance = 5;
  EXPECT_EQ(e().SendFineValue(5, 90), 0);
  // For a tone item the base is work[18], and 90 is past the sub-audio range, so the top code 95
  // and 103 is sent.
  EXPECT_EQ(port.Last(), "SetDacQuad " + std::to_string(2 + e().work[18]) + " 5 95 103");
  port.failing.insert("SetDacValue");
  EXPECT_EQ(e().SendFineValue(1, 10), 1);
}

TEST_F(Tuning, ChangeChannelFollowsTheRadio) {
  e().groupBase = 0;
  e().groupEnd = kAlignChannels;
  e().image = env.Img();
  port.failing.insert("TransmitOff");
  EXPECT_FALSE(e().ChangeChannel(3));
  // The record has already moved when the radio refuses, so a false result does not mean the
  // engine is still on the old channel.
  EXPECT_EQ(e().currentRecord, 3);
  // The engine leaves the report of a failed selection to its caller.
  port.failing = {"SelectTestChannel"};
  EXPECT_FALSE(e().ChangeChannel(2));
  EXPECT_TRUE(env.host.MessageBoxes().empty());
  port.failing.clear();
  // A changed engine is stored before it is loaded for the new channel.
  e().changed = 1;
  e().work[6] = 201;
  EXPECT_TRUE(e().ChangeChannel(4));
  EXPECT_EQ(env.Img()[6], 201);
  EXPECT_EQ(e().changed, 0);
  EXPECT_TRUE(port.Has("SelectTestChannel 0 4"));
  // changed is 0 now, so this 9 is not stored; the load for channel 5 overwrites it with the 201
  // held in the image.
  e().work[6] = 9;
  EXPECT_TRUE(e().ChangeChannel(5));
  EXPECT_EQ(e().work[6], 201);
}

TEST_F(Tuning, FlashPagesStopAtTheFirstFailedBlock) {
  e().WriteTestChannelPages();
  // Fourteen blocks, 10 to 23; a handheld set has them one lower, 9 to 22.
  EXPECT_EQ(port.Count("FlashWriteBlock"), 14);
  EXPECT_TRUE(port.Has("FlashWriteBlock 10"));
  EXPECT_TRUE(port.Has("FlashWriteBlock 23"));
  port.log.clear();
  e().WriteAlignmentPages();
  EXPECT_EQ(port.log.front(), "FlashWriteBlock 243");
  EXPECT_EQ(port.log.back(), "FlashWriteBlock 246");
  port.log.clear();
  port.failing.insert("FlashWriteBlock");
  e().WriteAlignmentPages();
  // The refused write is logged as well, so a count of 1 means that no second block was tried.
  EXPECT_EQ(port.Count("FlashWriteBlock"), 1);
}

TEST_F(HandheldTuning, FlashPagesOfAHandheld) {
  e().WriteTestChannelPages();
  EXPECT_TRUE(port.Has("FlashWriteBlock 9"));
  EXPECT_TRUE(port.Has("FlashWriteBlock 22"));
  port.log.clear();
  e().WriteAlignmentPages();
  EXPECT_EQ(port.log.front(), "FlashWriteBlock 249");
}

struct ModeCase {
  const char* name;
  int mode;
  // Bytes the radio returns while the engine waits for it, in order; an empty list is a radio that
  // stays silent.
  std::vector<int> answers;
  int baud;  // speed index set
  int sent;  // mode byte sent, -1 none
  bool portError;
};

class ModeChange : public Tuning, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeChange, RestartsAtTheRightSpeedAndAnswers) {
  const ModeCase& c = GetParam();
  const int savedBaud = BaudIndex;
  BaudIndex = 2;
  port.modeBytes.assign(c.answers.begin(), c.answers.end());
  if (c.portError) port.failing.insert("SendByte");
  e().ChangeMode(c.mode);
  // Put back before the assertions, because a failing ASSERT leaves the test at once and would
  // pass the changed speed on to later tests.
  BaudIndex = savedBaud;
  EXPECT_EQ(port.log.front(), "RestartRadio");
  ASSERT_EQ(port.bauds.size(), 1u);
  EXPECT_EQ(port.bauds[0], c.baud);
  if (c.sent >= 0) {
    ASSERT_EQ(port.sentBytes.size(), 1u);
    EXPECT_EQ(port.sentBytes[0], c.sent);
  } else {
    EXPECT_TRUE(port.sentBytes.empty());
  }
  EXPECT_EQ(port.Has("ReportPortError"), c.portError);
}

// Test mode uses speed index 0 whatever is configured, clone mode the configured 2. A 0x00 is
// skipped, 0x50 is answered with the mode byte, and 0x40 ends the exchange with nothing sent. In
// the last case the byte counts as sent although the port refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModeChange,
    ::testing::Values(
        ModeCase{"TestModeAt9600", kTestMode, {0x00, 0x50}, 0, kTestMode, false},
        ModeCase{"CloneModeAtTheConfiguredSpeed", kCloneMode, {0x50}, 2, kCloneMode, false},
        ModeCase{"AlreadyInCloneMode", kTestMode, {0x40}, 0, -1, false},
        ModeCase{"NeverAnswers", kTestMode, {}, 0, -1, false},
        ModeCase{"AnswerCannotBeSent", kTestMode, {0x50}, 0, kTestMode, true}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(Tuning, ModeChangeStopsWhenTheSpeedCannotBeSet) {
  port.failing.insert("SetPortBaud");
  port.modeBytes = {0x50};
  e().ChangeMode(kTestMode);
  // The answer is still queued, so the engine gave up before reading from the radio.
  EXPECT_EQ(port.modeBytes.size(), 1u);
  EXPECT_TRUE(port.sentBytes.empty());
}

TEST_F(Tuning, ModeAnswerGivesUpAfter200Reads) {
  // With 199 empty reads the 0x50 arrives on read 200 and is still answered. With 200 of them it
  // would be read 201, which is never made, so nothing is sent.
  port.modeBytes.assign(199, 0x00);
  port.modeBytes.push_back(0x50);
  port.modeBytes.push_back(0x50);
  e().ReenterTestMode();
  EXPECT_EQ(port.sentBytes.size(), 1u);
  port.sentBytes.clear();
  port.modeBytes.assign(200, 0x00);
  port.modeBytes.push_back(0x50);
  e().ReenterTestMode();
  EXPECT_TRUE(port.sentBytes.empty());
}
}  // namespace

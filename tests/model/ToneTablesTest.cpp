// Common parameters, tone timing, tone tables and format timings.
#include <string>

#include "SignalTestSupport.h"
#include "model/FormatTimings.h"
#include "model/ToneAccessors.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"
#include "model/ToneFreqTables.h"
#include "model/ToneTiming.h"

namespace {
using ToneTables = SignalTest;

// The nibble holds the tone number minus one. 5 is stored as 4 and 16 as 15, while 0 (no tone)
// wraps to 15 as well. The load can't tell the two apart and returns 16, so 0 does not survive a
// round trip.
TEST_F(ToneTables, LastToneSharesNibble15WithNoTone) {
  const struct {
    int lastTone;
    unsigned nibble;
    int readBack;
  } cases[] = {{0, 15, 16}, {5, 4, 5}, {1, 0, 1}, {16, 15, 16}};
  for (auto c : cases) {
    ToneCommon1 t;
    t.lastTone = c.lastTone;
    t.StoreToImage(img());
    EXPECT_EQ(fgetLastToneNibble(img()), c.nibble) << c.lastTone;
    t.LoadFromImage(img());
    EXPECT_EQ(t.lastTone, c.readBack) << c.lastTone;
  }
}

TEST_F(ToneTables, FamilyBitFollowsTheOptionState) {
  for (int pt : {0, 2}) {
    SetLayout(pt, 1, 0);
    // The same bit 4 sits 1536 bytes higher in layout 2 (2204 against 668).
    const int place = pt ? 2204 : 668;
    ToneCommon1 t;
    t.StoreToImage(img());
    EXPECT_EQ((image[place] >> 4) & 1, 0) << pt;
    image[place] |= 0x10;
    // The load sets the shared option object, not a field of t. The second pass expects a stored 0
    // again, so the family has to be back at 0 before its store.
    t.LoadFromImage(img());
    EXPECT_EQ(option.signallingFamily, 1) << pt;
  }
}

// The minimum digit is forced to 0 only when the model code is 0, bit 0 of the model options is
// set and a usable first tone exists. A first tone above 15 is written as 255 (none). The case
// with 20 therefore also keeps its digit 5.
TEST_F(ToneTables, FirstDecodeToneRules) {
  const struct {
    const char* name;
    std::uint8_t modelCode;
    std::uint8_t modelOptions;
    int firstTone;
    unsigned writtenTone;
    unsigned writtenMinDigit;
  } cases[] = {
      {"OptionBitClearsMinDigit", 0, 0x01, 3, 3, 0},
      {"NoOptionBit", 0, 0xFE, 3, 3, 5},
      {"OtherModel", 1, 0x01, 3, 3, 5},
      {"NoFirstTone", 0, 0x01, 255, 255, 5},
      {"AboveFifteenIsNone", 0, 0x01, 20, 255, 5},
  };
  for (const auto& c : cases) {
    image[2] = c.modelCode;
    image[3] = c.modelOptions;
    ToneCommon2 t;
    t.minDecodeDigit = 5;
    t.firstDecodeTone = c.firstTone;
    t.StoreToImage(img());
    EXPECT_EQ(fgetFirstDecodeTone(img()), c.writtenTone) << c.name;
    EXPECT_EQ(fgetMinDecodeDigit(img()), c.writtenMinDigit) << c.name;
  }
  // An out-of-range 9 is limited to 7. Masking to three bits would give 1 instead.
  fsetMinDecodeDigit(img(), 9);
  ToneCommon2 t;
  t.LoadFromImage(img());
  EXPECT_EQ(t.minDecodeDigit, 7);
}

TEST_F(ToneTables, CommonTwoFieldsAndDefaults) {
  ToneCommon2 t;
  EXPECT_EQ(t.GetTagDisplay(), 1);
  t.SetTagDisplay(0);
  t.SetDefaults5Tone();
  EXPECT_EQ(t.GetTagDisplay(), 0);  // the defaults keep the tag display
  EXPECT_EQ(t.extendedFirstTone, 100);
  EXPECT_EQ(t.minDecodeDigit, 3);
  t.SetDefaults2Tone();
  EXPECT_EQ(t.extendedFirstTone, 20);
  EXPECT_EQ(t.decodeOption, 0);
  t.SetTagDisplay(5);
  t.accBackup = 1;
  t.accPortBackup[2] = 1;
  t.autoResetTime = 200;
  // The top three bits are preset to show that the store merges its flags into the byte. The two
  // flags add 0x10 and 0x04, giving 0xF4, and 0xE0 must remain.
  image[235] = 0xE0;
  t.StoreToImage(img());
  EXPECT_EQ(fgetTagDisplay(img()), 1u);
  EXPECT_EQ(image[235], 0xE0 | 0x10 | 0x04);
  ToneCommon2 back;
  back.LoadFromImage(img());
  EXPECT_EQ(back.autoResetTime, 200);
  EXPECT_EQ(back.accPortBackup[2], 1);
  EXPECT_EQ(back.pttCall, 1);
}

TEST_F(ToneTables, TimingDefaultsAndPlaces) {
  for (int pt : {0, 2}) {
    SetLayout(pt, 1, 0);
    ToneTiming t;
    t.groupTonePeriod = 9;
    t.SetDefaults2Tone();
    EXPECT_EQ(t.groupTonePeriod, 9);
    EXPECT_EQ(t.tonePeriod[10], 33);
    EXPECT_EQ(t.toneGap[12], 60);
    t.StoreToImage(img());
    // The block starts with a period and gap byte pair per table, so table 6 is at offsets 12 and
    // 13. The decoder tick word follows at offset 31 and the bandwidth byte at 33.
    const int base = pt ? 31424 : 29376;
    EXPECT_EQ(image[base + 2 * 6], 100) << pt;
    EXPECT_EQ(image[base + 2 * 6 + 1], 30) << pt;
    EXPECT_EQ(GetBE(img(), base + 31, 2), 4069u) << pt;
    EXPECT_EQ(image[base + 33], 30) << pt;
  }
}

TEST_F(ToneTables, WordListsMapErasedWordsToZero) {
  std::uint8_t area[32];
  int values[16] = {};
  values[0] = 0x1234;
  // The area is uninitialised, so the store must write all 32 bytes. Zero values become 0xFFFF,
  // the erased state, and the load turns that back into 0.
  fsetWordList16(area, values);
  EXPECT_EQ(area[0], 0x12);
  EXPECT_EQ(area[1], 0x34);
  EXPECT_EQ(area[2], 0xFF);
  EXPECT_EQ(area[31], 0xFF);
  area[4] = 0x00;
  area[5] = 0x07;
  fgetWordList16(area, values);
  EXPECT_EQ(values[0], 0x1234);
  EXPECT_EQ(values[1], 0);
  EXPECT_EQ(values[2], 7);
}

TEST_F(ToneTables, ToneUnitByLayout) {
  // Types 2 and 3 read their words 2048 bytes above those of type 0. Different values in the two
  // blocks show which one was read.
  SetBE(img(), 29405, 2, 2930);
  SetBE(img(), 31453, 2, 0);
  SetBE(img(), 29407, 2, 4069);
  SetBE(img(), 31455, 2, 4000);
  image[29409] = 30;
  image[31457] = 25;
  EXPECT_EQ(fgetToneUnitByType(img(), 0), 2930u);
  EXPECT_EQ(fgetToneUnitByType(img(), 3), 1465u);  // an empty word
  EXPECT_EQ(fgetDecodeTickByType(img(), 2), 4000u);
  EXPECT_EQ(fgetDecodeBandwidthByType(img(), 0), 30u);
  EXPECT_EQ(fgetDecodeBandwidthByType(img(), 2), 25u);

  // The word at 31453 is still 0, so the load falls back to 1465. The unit is the word divided by
  // 10000, hence 0.1465.
  SetLayout(2, 1, 0);
  ToneFreqTables t;
  t.LoadFromImage(img());
  EXPECT_DOUBLE_EQ(t.toneUnit, 0.1465);
  // Every unit word survives a load and store.
  for (unsigned word : {29u, 1465u, 1953u, 2930u}) {
    SetBE(img(), 31453, 2, word);
    t.LoadFromImage(img());
    // Units such as 0.0029 have no exact double, so the product with 10000 may fall just short of
    // the whole number. The store has to round, or a word could drop by one.
    t.StoreToImage(img());
    EXPECT_EQ(GetBE(img(), 31453, 2), word);
  }
}

// Table 13 holds tenths of a hertz and table 12 the matching counts of the tone unit. 10600 is
// 1060.0 Hz, so 1060 / 0.1953 rounds to 5428 and 1060 / 0.293 to 3618. A zero in table 13 leaves
// its count alone, which is why 777 stays.
TEST_F(ToneTables, SetToneClockRecomputesTheTwoToneCounts) {
  ToneFreqTables t;
  t.tables[13].values[0] = 10600;
  t.tables[13].values[1] = 0;
  t.tables[12].values[1] = 777;
  t.SetToneClock(true);
  EXPECT_DOUBLE_EQ(t.toneUnit, 0.1953);
  EXPECT_EQ(t.tables[12].values[0], 5428);
  EXPECT_EQ(t.tables[12].values[1], 777);
  t.SetToneClock(false);
  EXPECT_EQ(t.tables[12].values[0], 3618);
}

TEST_F(ToneTables, ConversionOfTheTwoToneTableToHandheld) {
  ImageBytes source{};
  // Erased bytes read as no tone, so the tone set below is the only one in the table.
  source.fill(0xFF);
  SetBE(source.data(), 29405, 2, 2930);
  SetBE(source.data(), 29407, 2, 4069);
  source[29409] = 30;
  SetBE(source.data(), 28928 + 13 * 32, 2, 10600);
  SetBE(source.data(), 0x7600 + 4, 2, 1111);

  ToneFreqTables tables;
  FormatTimings formats;
  tables.LoadFromLayout(source.data(), 0);
  formats.LoadFormat12(source.data(), 0);
  // This loaded limit belongs to tone 1, which has no frequency. ComputeFormat12 must replace it
  // with 0 rather than carry it over.
  EXPECT_EQ(formats.entries[12][2], 1111);
  tables.SetToneClock(true);
  // Tick and bandwidth come from the source image. With 4069 and 30 the limits for 1060 Hz are
  // 1e10 / 1060 / 4069 times 0.97 and 1.03, rounded to 2249 and 2388.
  formats.ComputeFormat12(0, tables, fgetDecodeTickByType(source.data(), 0),
                          fgetDecodeBandwidthByType(source.data(), 0));
  SetLayout(2, 1, 0);
  tables.StoreToImage(img());
  formats.StoreFormat12(img(), 2);

  EXPECT_EQ(GetBE(img(), 31453, 2), 1953u);
  EXPECT_EQ(GetBE(img(), 30976 + 12 * 32, 2), 5428u);
  EXPECT_EQ(GetBE(img(), 0x7E00, 2), 2249u);
  EXPECT_EQ(GetBE(img(), 0x7E02, 2), 2388u);
  EXPECT_EQ(GetBE(img(), 0x7E04, 2), 0xFFFFu);  // no tone: limits 0
}

// A window wider than the stored word (a far too low tone, a one-tick
// decoder) is kept as the widest word that reads back as itself.
TEST_F(ToneTables, DecoderWindowsBeyondTheWordAreClamped) {
  const struct {
    const char* name;
    double hz;
    int tick, width, lower, upper;
  } cases[] = {
      {"TenthOfAHertz", 0.1, 1, 30, 0xFFFE, 0xFFFE},
      {"WithinTheWord", 1060.0, 2930, 30, 3123, 3316},
      {"UpperEdgeOnly", 160.0, 1000, 60, 58750, 0xFFFE},
      {"NoTone", 0.0, 1, 30, 0, 0},
  };
  for (const auto& c : cases) {
    int lower = -1, upper = -1;
    // The width is in tenths of a percent on either side. For 160 Hz, tick 1000 and width 60, the
    // centre is 1e10 / 160 / 1000 = 62500. The lower limit is 58750, and the upper, 66250, is cut
    // to 0xFFFE. At 0.1 Hz the value is near 1e11, beyond a 32-bit int, so the limit must apply
    // before the conversion.
    FormatTimings::DecoderWindow(c.hz, c.tick, c.width, lower, upper);
    EXPECT_EQ(lower, c.lower) << c.name;
    EXPECT_EQ(upper, c.upper) << c.name;
  }
}

// What Save writes for a 2-tone table holding 0.1 Hz with a one-tick decoder.
TEST_F(ToneTables, ATenthOfAHertzIsSavedAsTheWidestWindow) {
  ToneFreqTables tables;
  tables.tables[13].values[0] = 1;
  FormatTimings formats;
  formats.ComputeFormat12(0, tables, 1, 30);
  SetLayout(0, 1, 0);
  formats.StoreFormat12(img(), 0);
  EXPECT_EQ(GetBE(img(), 0x7600, 2), 0xFFFEu);
  EXPECT_EQ(GetBE(img(), 0x7602, 2), 0xFFFEu);
}

// The tone-table screen's cells, through the open models.
class ToneCells : public SignalTest {
 protected:
  // SetCellText on the tables also changes periods, gaps and decoder windows, which it reaches
  // through these global pointers. They must be set before a test body edits a cell.
  ToneCells() {
    timing.SetDefaults5Tone();
    tables.toneUnit = 0.293;
    tables.currentTable = 3;
    ActiveToneFreqTables = &tables;
    ActiveToneTiming = &timing;
    ActiveFormatTimings = &formats;
  }
  ToneFreqTables tables;
  ToneTiming timing;
  FormatTimings formats;
};

// Typed tones are held to 300 to 3000 Hz, so 250 gives 300 / 0.293 = 1024 counts. A typed period
// is held to 5 to 255 and resets the gap to 30 percent of it, rounded down (255 gives 76). Gaps
// are kept in steps of 5, so 105 becomes 21, within 1 to 255.
TEST_F(ToneCells, TypedText) {
  const struct {
    const char* name;
    int column;
    const char* text;
    int value;  // tone 0 of table 3
    int period;
    int gap;
  } cases[] = {
      {"Tone", 1, "1060,0", 3618, 70, 21},
      {"ToneBelowRange", 1, "250", 1024, 70, 21},
      {"ToneAboveRange", 1, "5000", 10239, 70, 21},
      {"NoTone", 1, "0", 0, 70, 21},
      {"Malformed", 1, "abc", 0, 70, 21},
      {"Period", 17, "100", 99, 100, 30},
      {"PeriodBelowRange", 17, "2", 99, 5, 1},
      {"PeriodAboveRange", 17, "300", 99, 255, 76},
      {"Gap", 18, "105", 99, 70, 21},
      {"GapBelowRange", 18, "2", 99, 70, 1},
      {"GapAboveRange", 18, "2000", 99, 70, 255},
      {"OtherColumn", 19, "5", 99, 70, 21},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so each starts from known values. 99 shows that a column left
    // the tone untouched.
    tables.tables[3].values[0] = 99;
    timing.tonePeriod[3] = 70;
    timing.toneGap[3] = 21;
    DataModified = 0;
    tables.SetCellText(3, c.column, c.text);
    EXPECT_EQ(tables.tables[3].values[0], c.value) << c.name;
    EXPECT_EQ(timing.tonePeriod[3], c.period) << c.name;
    EXPECT_EQ(timing.toneGap[3], c.gap) << c.name;
    // The modified flag is set even for a column that changes nothing.
    EXPECT_EQ(DataModified, 1) << c.name;
  }
}

// A tone unit word of 1 read from a file: a typed tone is kept within the word.
TEST_F(ToneCells, ATinyToneUnitKeepsTheTypedToneInItsWord) {
  // 3000 / 0.0001 is 30 million counts. The limit is 0xFFFE because 0xFFFF would read back as an
  // empty word.
  tables.toneUnit = 0.0001;
  tables.SetCellText(3, 1, "3000");
  EXPECT_EQ(tables.tables[3].values[0], 0xFFFE);
}

TEST_F(ToneCells, TypedToneRecomputesItsDecoderWindow) {
  // Column 2 is tone 1, whose limits are entries 2 and 3 of the table's row.
  tables.SetCellText(3, 2, "1060");
  EXPECT_EQ(formats.entries[3][2], 2249);
  EXPECT_EQ(formats.entries[3][3], 2388);
  tables.SetCellText(3, 2, "0");
  EXPECT_EQ(formats.entries[3][2], 0);
  EXPECT_EQ(formats.entries[3][3], 0);
  tables.StoreToImage(img());
  EXPECT_EQ(GetBE(img(), 28928 + 3 * 32 + 2, 2), 0xFFFFu);
}

TEST_F(ToneCells, CellTexts) {
  tables.tables[3].values[4] = 3618;
  const struct {
    int table;
    int column;
    bool shown;
    const char* text;
  } cases[] = {
      {3, 5, true, " 1060"}, {3, 17, true, " 70"}, {3, 18, true, " 105"},
      {3, 0, false, "?"},    {3, 19, false, "?"},  {14, 1, false, "?"},
  };
  // A false result must leave the text alone, so "?" remains. Shown tones are whole hertz: 3618 *
  // 0.293 is 1060.07, and gap 21 is shown as 105.
  for (auto c : cases) {
    std::string text = "?";
    EXPECT_EQ(tables.GetCellText(c.table, c.column, text), c.shown) << c.column;
    EXPECT_EQ(text, c.text) << c.column;
  }
}
}  // namespace

/*
 * Drives the cells of a channel table as an editing grid would and then inspects the channel
 * record. Text goes in through SetCellText and comes back through GetCellText, while CellAction,
 * PickTone and RemapDcs change a value, with a FakePicker giving the chooser's answer. The tests
 * that run through cell cases build a new environment for each one, because an action can change
 * the priority list and related fields as well as its own. DataModified and AutoTxOffset are
 * globals, so tests set them before the call that depends on them. Where nothing may change,
 * Snapshot compares the whole record.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ChannelTestEnv.h"
#include "MessageRecorder.h"
#include "model/ChannelBlock.h"
#include "model/ChannelColumns.h"
#include "model/SubBandUnit.h"

namespace {
// Rows count from 0, but ChannelTable::priority counts channels from 1: this row is stored there
// as 6, and 0 means no priority channel.
constexpr int kJ = 5;  // a channel inside group 1

// One text typed into a cell. The check runs on the record after an accepted text; a refused one
// has nullptr there, because the test then compares the record with its starting state instead.
struct Parse {
  const char* text;
  bool accepted;
  std::function<bool(const ChannelData&)> check;
};

// What one column must do when read, typed into and acted on. A null editText also means that
// typing is refused, which EveryColumn tries with a text of its own, so such a row leaves parses
// empty.
struct ColumnCase {
  int column;
  const char* editText;  // nullptr: the column has no edit text
  std::vector<Parse> parses;
  std::function<void(ChannelData&)> prepare;  // before the action
  int pick;                                   // the chooser's answer
  bool modifies;                              // the action marks the data modified
  // Null when the action has nothing to show. The table is passed along with the record because
  // column 1 changes the table's priority list and not the channel.
  std::function<bool(const ChannelTable&, const ChannelData&)> acted;
};

using T = const ChannelTable&;
using C = const ChannelData&;

// The static vector is built on the first call and then shared, so callers get a const reference.
// It holds one row per column, 0 to 46, and a new column needs a row here and a new count in
// EveryColumn.
const std::vector<ColumnCase>& Cases() {
  static const std::vector<ColumnCase> cases = {
      {0, nullptr, {}, nullptr, 0, true, [](T, C c) { return !c.IsUsed(); }},
      {1, nullptr, {}, nullptr, 0, true, [](T t, C) { return t.priority[0] == kJ + 1; }},
      {2, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.bandwidth == 2; }},
      {3,
       "ABC",
       {{"NEW TAG", true, [](C c) { return c.tag == "NEW TAG"; }}},
       nullptr,
       0,
       false,
       nullptr},
      {4,
       "146.52000",
       {{"146,52", true, [](C c) { return c.rxFreq == 14652000 && c.txFreq == 14652000; }},
        {"999", true, [](C c) { return c.rxFreq == 17800000; }},
        {"14x.5", false, nullptr},
        {"1.2.3", false, nullptr},
        {"", false, nullptr}},
       nullptr,
       0,
       false,
       nullptr},
      {5,
       "146.52000",
       {{"147.0", true, [](C c) { return c.txFreq == 14700000 && c.rxFreq == 14652000; }},
        {"---.-----", true, [](C c) { return c.txFreq == 14652000; }},
        {"12", true, [](C c) { return c.txFreq == 13400000; }},
        {"abc", false, nullptr}},
       nullptr,
       0,
       true,
       [](T, C c) { return c.txOff == 1; }},
      {6,
       nullptr,
       {},
       nullptr,
       1,
       true,
       [](T, C c) { return c.p25RxMode == 1 && c.p25TxMode == 1 && c.bandwidth == 0; }},
      {7,
       "293",
       {{"F7F", true, [](C c) { return c.rxNac == 0x293; }},
        {"abc", true, [](C c) { return c.rxNac == 0xABC && c.txNac == 0x293; }},
        {"1000", true, [](C c) { return c.rxNac == 0xFFF; }},
        {"-5", true, [](C c) { return c.rxNac == 0; }},
        {"xyz", false, nullptr}},
       nullptr,
       0,
       false,
       nullptr},
      {8, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.p25Squelch == 1; }},
      {9, nullptr, {}, nullptr, 2, true, [](T, C c) { return c.p25Monitor == 2; }},
      {10, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.p25Priority == 1; }},
      {11, nullptr, {}, nullptr, 0, false, nullptr},
      {12,
       nullptr,
       {},
       nullptr,
       2,
       true,
       [](T, C c) { return c.p25TxMode == 2 && c.p25RxMode == 0 && c.bandwidth == 0; }},
      {13,
       "293",
       {{"F7E", true, [](C c) { return c.txNac == 0x293; }},
        {"1000", true, [](C c) { return c.txNac == 0xFFF; }},
        {"-5", true, [](C c) { return c.txNac == 0; }},
        {"", false, nullptr}},
       nullptr,
       0,
       false,
       nullptr},
      {14, nullptr, {}, nullptr, 1, true, [](T, C c) { return c.statusSymbol == 1; }},
      {15,
       "0000",
       {{"FFFF", true, [](C c) { return c.tgid == 0xFFFF; }},
        {"12345", true, [](C c) { return c.tgid == 0xFFFF; }},
        {"q", false, nullptr}},
       nullptr,
       0,
       false,
       nullptr},
      {16, nullptr, {}, nullptr, 15, true, [](T, C c) { return c.p25Paging == 15; }},
      {17, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.otarDisabled == 1; }},
      {18, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.txLcf == 1; }},
      {19, nullptr, {}, nullptr, 8, true, [](T, C c) { return c.p25TestMode == 8; }},
      {20, nullptr, {}, nullptr, 15, true, [](T, C c) { return c.keySlot == 15; }},
      {21, nullptr, {}, nullptr, 3, true, [](T, C c) { return c.encryption == 3; }},
      {22,
       nullptr,
       {},
       [](ChannelData& c) { c.txToneKind = 2; },
       0,
       true,
       [](T, C c) { return c.rxToneKind == 1 && c.txToneKind == 1; }},
      {23,
       nullptr,
       {},
       [](ChannelData& c) { c.rxToneKind = 2; },
       0,
       true,
       [](T, C c) { return c.txToneKind == 1 && c.rxToneKind == 2; }},
      {24, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.rxPowerSave == 1; }},
      {25, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.txPowerSave == 1; }},
      {26, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.powerSelect == 1; }},
      {27, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.lowPowerLevel == 0; }},
      {28, nullptr, {}, nullptr, 3, true, [](T, C c) { return c.flags == 0x31; }},
      {29, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.autoScan == 1; }},
      {30, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.tot == 0; }},
      {31, nullptr, {}, nullptr, 9, true, [](T, C c) { return c.squelchLevel == 9; }},
      {32, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.dtmfAni == 1; }},
      {33, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.lockOut == 1; }},
      {34, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.signalType == 2; }},
      {35,
       nullptr,
       {},
       [](ChannelData& c) { c.signalType = 2; },
       5,
       true,
       [](T, C c) { return c.signalNumber == 5; }},
      {36, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.txClockShift == 1; }},
      {37, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.talkAround == 1; }},
      {38, nullptr, {}, nullptr, 0, false, nullptr},
      {39,
       nullptr,
       {},
       [](ChannelData& c) { c.rxToneKind = c.txToneKind = 2; },
       0,
       true,
       [](T, C c) { return c.lchk == 1; }},
      {40, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.emphasis == 0; }},
      {41, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.compander == 1; }},
      {42,
       nullptr,
       {},
       [](ChannelData& c) { c.rxToneKind = 1, c.rxCtcss = 7, c.lchk = 1; },
       0,
       true,
       [](T, C c) {
         // Switching flat audio on takes the decode tone with it: kind 1 with code 7 and a set
         // LCHK all go back to 0.
         return c.flatAudio == 1 && c.rxToneKind == 0 && c.rxCtcss == 0 && c.lchk == 0;
       }},
      {43, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.extMic == 1; }},
      {44, nullptr, {}, nullptr, 0, false, nullptr},  // no sub-band unit
      {45,
       nullptr,
       {},
       [](ChannelData& c) { c.rxToneKind = 1; },
       0,
       true,
       [](T, C c) { return c.toneTable == 1; }},
      {46, nullptr, {}, nullptr, 0, true, [](T, C c) { return c.aniMonitor == 1; }},
  };
  return cases;
}

// A programmed VHF channel on 146.52 MHz in group 1 of a mobile set.
struct CellEnv : ChannelEnv {
  CellEnv() : ChannelEnv(0, 0, 1) {
    // With 16 channels in the first group, row 5 lies inside it and row 20 outside, which the
    // priority test relies on.
    table->groupCounts[0] = 16;
    table->groupCount = kGroups;
    // Flags of 1 marks a channel as programmed. Without it the cells would give no edit text and
    // ignore actions other than column 0.
    for (int j = 0; j < 16; ++j) table->records[j].flags = 1;
    ChannelData& c = table->records[kJ];
    // Frequencies are whole numbers in units of 10 Hz, so 146.52 MHz is 14652000.
    c.rxFreq = c.txFreq = 14652000;
    c.tag = "ABC";
  }
};

TEST(ChannelCells, EveryColumn) {
  // ASSERT ends the test at once when a column was added or dropped without its row, before the
  // loop runs on an incomplete table.
  ASSERT_EQ(Cases().size(), 47u);
  for (const ColumnCase& k : Cases()) {
    SCOPED_TRACE("column " + std::to_string(k.column));
    CellEnv env;
    ChannelTable& t = *env.table;
    // A copy, not a reference: the record is put back to it before each typed text and each
    // action.
    const ChannelData base = t.records[kJ];

    std::string text;
    bool has = t.GetCellText(kJ, k.column, text);
    EXPECT_EQ(has, k.editText != nullptr);
    if (k.editText) {
      EXPECT_EQ(text, k.editText);
    }

    std::vector<Parse> parses = k.parses;
    // The text "1" would be a plausible value for many columns, so its refusal shows that the
    // column takes no typing, not that the text was malformed.
    if (!k.editText) parses.push_back({"1", false, nullptr});
    for (const Parse& p : parses) {
      SCOPED_TRACE(std::string("typed \"") + p.text + "\"");
      // Without this reset the texts would build on each other. Column 5, for example, first sets
      // TX to 147.0 MHz, and a later refusal would then differ from base.
      t.records[kJ] = base;
      EXPECT_EQ(t.SetCellText(kJ, k.column, p.text), p.accepted);
      if (p.accepted) {
        EXPECT_TRUE(p.check(t.records[kJ]));
      } else {
        // A refused text must not leave a half-made change, so the whole record is compared and
        // not just the column's own field.
        EXPECT_EQ(Snapshot(t.records[kJ]), Snapshot(base));
      }
    }

    t.records[kJ] = base;
    // The preparation comes after the reset, which would otherwise wipe it, and before
    // DataModified is cleared, so that only the action can raise the flag.
    if (k.prepare) k.prepare(t.records[kJ]);
    FakePicker picker;
    picker.answer = k.pick;
    DataModified = 0;
    t.CellAction(kJ, k.column, &picker);
    EXPECT_EQ(DataModified, k.modifies ? 1 : 0);
    if (k.acted) {
      EXPECT_TRUE(k.acted(t, t.records[kJ]));
    }
    // This comparison with base works because the rows that modify nothing also have no prepare
    // step. A row with both would have to be compared with the prepared record.
    if (!k.modifies) {
      EXPECT_EQ(Snapshot(t.records[kJ]), Snapshot(base));
    }

    // An unprogrammed channel has no edit text and takes no action but 0.
    t.records[kJ] = base;
    t.records[kJ].flags = 0;
    const ChannelData off = t.records[kJ];
    EXPECT_FALSE(t.GetCellText(kJ, k.column, text));
    // Column 0 is left out because it switches the programmed flag itself, and so must work on an
    // unprogrammed channel.
    if (k.column != 0) {
      // The picker still holds the answer that worked above, so a chooser column that forgot to
      // test the programmed flag would change the record here.
      t.CellAction(kJ, k.column, &picker);
      EXPECT_EQ(Snapshot(t.records[kJ]), Snapshot(off));
    }
  }
}

// Each listed column asks the chooser on a plain analog channel. Column 35 also takes a chooser
// answer but is not in the list, since without a signalling type it only beeps.
TEST(ChannelCells, CancelledChooserChangesNothing) {
  CellEnv env;
  FakePicker picker;
  picker.ok = false;
  const ChannelData base = env.table->records[kJ];
  for (int column : {6, 9, 12, 14, 16, 19, 20, 21, 28, 31}) {
    DataModified = 0;
    env.table->CellAction(kJ, column, &picker);
    EXPECT_EQ(DataModified, 0) << column;
    // The chooser kind is the column number. Checking it shows that the chooser was really opened,
    // since an action that did nothing would also leave DataModified at 0.
    EXPECT_EQ(picker.lastKind, column);
  }
  // One comparison after the loop is enough: base was taken before it, so a change made by one of
  // the columns would still show.
  EXPECT_EQ(Snapshot(env.table->records[kJ]), Snapshot(base));
}

// Covers where a cycling value goes next and which settings block an action. Each case starts from
// the 146.52 MHz channel, applies its own preparation, then repeats the action the given number of
// times.
TEST(ChannelCells, CyclesAndGuards) {
  struct Case {
    const char* what;
    int column;
    // Gets the environment as well as the record because several guards read the settings image or
    // the radio setup and not the channel.
    std::function<void(ChannelEnv&, ChannelData&)> prepare;
    int times;
    std::function<bool(const ChannelData&)> check;
    int beeps;
  };
  const Case cases[] = {
      {"W/N skips SN", 2, [](ChannelEnv&, ChannelData& c) { c.bandwidth = 2; }, 1,
       [](C c) { return c.bandwidth == 0; }, 0},
      {"W/N shows SN in developer mode", 2,
       [](ChannelEnv&, ChannelData& c) {
         // Developer mode adds a step to the cycle: from 2 the bandwidth goes on to 3, where the
         // case before goes straight back to 0.
         DeveloperMode = 1;
         c.bandwidth = 2;
       },
       1, [](C c) { return c.bandwidth == 3; }, 0},
      {"signalling from 0 skips Option", 34, nullptr, 1, [](C c) { return c.signalType == 2; }, 0},
      {"signalling wraps after Page with DTMF ANI", 34,
       [](ChannelEnv&, ChannelData& c) { c.signalType = 3; }, 1,
       [](C c) { return c.signalType == 0; }, 0},
      {"signalling reaches MDC1200 with MDC ANI", 34,
       [](ChannelEnv& e, ChannelData& c) {
         // This settings bit decides what follows 3. With it set the type moves on to 4; in the
         // case before, without it, the type wraps to 0.
         SetBits(e.image.data(), 670, 5, 1, 1);
         c.signalType = 3;
       },
       1, [](C c) { return c.signalType == 4; }, 0},
      {"signal type clears DTMF ANI", 34, [](ChannelEnv&, ChannelData& c) { c.dtmfAni = 1; }, 1,
       [](C c) { return c.dtmfAni == 0; }, 0},
      {"signalling number beeps without a type", 35, nullptr, 1,
       [](C c) { return c.signalNumber == 0; }, 1},
      {"LCHK beeps without DCS", 39, [](ChannelEnv&, ChannelData& c) { c.rxToneKind = 2; }, 1,
       [](C c) { return c.lchk == 0; }, 1},
      {"LCHK in RX mode needs only RX DCS", 39,
       [](ChannelEnv& e, ChannelData& c) {
         // The channel is the same as in the case before, with DCS on decode alone. There the
         // action beeps; with this setting the encode side is not asked for and LCHK goes on.
         SetBits(e.image.data(), 666, 0, 2, 1);
         c.rxToneKind = 2;
       },
       1, [](C c) { return c.lchk == 1; }, 0},
      {"handheld low power cycles three levels", 27,
       [](ChannelEnv& e, ChannelData& c) {
         // Two actions tell three levels from two: 1 goes to 2 and then to 0, while a two-level
         // cycle would be back at 1.
         e.setup.productType = 2;
         c.lowPowerLevel = 1;
       },
       2, [](C c) { return c.lowPowerLevel == 0; }, 0},
      {"lock out with P25 toggles", 33,
       [](ChannelEnv&, ChannelData& c) {
         // With a P25 transmit mode, lock out has two states and goes from 1 back to 0. The analog
         // case that follows goes from 1 to 2.
         c.p25TxMode = 1;
         c.lockOut = 1;
       },
       1, [](C c) { return c.lockOut == 0; }, 0},
      {"lock out analog cycles three", 33, [](ChannelEnv&, ChannelData& c) { c.lockOut = 1; }, 1,
       [](C c) { return c.lockOut == 2; }, 0},
      {"decode tone back to none clears it", 22,
       [](ChannelEnv&, ChannelData& c) {
         // Kind 2 is the end of the cycle, so the step returns to 0. The code number must be
         // cleared too, or 9 would stay behind in a channel without a tone.
         c.rxToneKind = 2;
         c.rxDcs = 9;
       },
       1, [](C c) { return c.rxToneKind == 0 && c.rxDcs == 0 && c.txToneKind == 0; }, 0},
      {"decode tone drops a user CTCSS", 22, [](ChannelEnv&, ChannelData& c) { c.rxCtcss = 52; }, 1,
       [](C c) { return c.rxCtcss == 0; }, 0},
      {"flat audio blocks tones", 23, [](ChannelEnv&, ChannelData& c) { c.flatAudio = 1; }, 1,
       [](C c) { return c.txToneKind == 0; }, 0},
      {"encode tone off clears LCHK", 23,
       [](ChannelEnv&, ChannelData& c) {
         // Stepping encode from 2 wraps to 0, and LCHK needs DCS on both sides here. It therefore
         // has to drop together with the encode tone.
         c.txToneKind = 2;
         c.rxToneKind = 2;
         c.lchk = 1;
       },
       1, [](C c) { return c.lchk == 0 && c.txToneKind == 0; }, 0},
      {"sub band with a unit goes to the sub-band default", 44,
       [](ChannelEnv& e, ChannelData&) { fsetSubBandUnit(e.image.data(), 1); }, 1,
       [](C c) { return c.subBand == 1 && c.rxFreq == 44000000 && c.txFreq == 14652000; }, 0},
      {"P25 modes both analog restore W5", 6,
       [](ChannelEnv&, ChannelData& c) {
         // Picking 0 brings the bandwidth back to 1, after the P25 pick in the column table had
         // made it 0, and clears the encryption type and key slot that were set up here.
         c.p25RxMode = c.p25TxMode = 1;
         c.encryption = 2;
         c.keySlot = 3;
       },
       1, [](C c) { return c.bandwidth == 1 && c.encryption == 0 && c.keySlot == 0; }, 0},
      {"DTMF ANI locked by a signal type", 32,
       [](ChannelEnv&, ChannelData& c) { c.signalType = 2; }, 1, [](C c) { return c.dtmfAni == 0; },
       0},
      {"ANI monitor needs option 0 or 2", 46,
       [](ChannelEnv& e, ChannelData&) { SetBits(e.image.data(), 769, 2, 2, 1); }, 1,
       [](C c) { return c.aniMonitor == 0; }, 0},
      {"tone table needs a display", 45,
       [](ChannelEnv& e, ChannelData& c) {
         // A tone is set on purpose, so that the refusal comes from the display type and not from
         // a channel without tones.
         e.setup.lcdType = 0;
         c.txToneKind = 1;
       },
       1, [](C c) { return c.toneTable == 0; }, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CellEnv env;
    ChannelData& c = env.table->records[kJ];
    if (k.prepare) k.prepare(env, c);
    FakePicker picker;
    // Answer 0 matters just to the cases whose column opens a chooser; the cycling columns take
    // their next value from the record.
    picker.answer = 0;
    for (int i = 0; i < k.times; ++i) env.table->CellAction(kJ, k.column, &picker);
    EXPECT_TRUE(k.check(c));
    // The beep count separates guards that warn the user from those that do nothing silently. LCHK
    // without DCS expects 1, flat audio blocking a tone expects 0.
    EXPECT_EQ(picker.Beeps(), k.beeps);
  }
}

// Follows one table through a chain of actions, so the order matters: each step starts from the
// priority and programmed flag that the one before left.
TEST(ChannelCells, ProgrammedFlagAndPriority) {
  CellEnv env;
  ChannelTable& t = *env.table;
  t.CellAction(0, 0);  // the first channel stays programmed
  EXPECT_TRUE(t.IsUsed(0));
  // Written directly, so that the next action has a priority to clear without relying on column 1,
  // which is tested further down.
  t.priority[0] = kJ + 1;
  t.CellAction(kJ, 0);  // switching the priority channel off clears the priority
  EXPECT_FALSE(t.IsUsed(kJ));
  EXPECT_EQ(t.priority[0], 0);
  // The channel must be programmed again first, because column 1 ignores an unprogrammed one.
  t.CellAction(kJ, 0);
  t.CellAction(kJ, 1);
  EXPECT_EQ(t.priority[0], kJ + 1);
  t.CellAction(kJ, 1);  // again: cleared
  EXPECT_EQ(t.priority[0], 0);
  t.CellAction(20, 1);  // outside the current group: no priority
  EXPECT_EQ(t.priority[0], 0);
}

// Typing a receive frequency can also set the transmit frequency, the sub-band flag and the
// programmed flag. 146.5126 MHz moves up 2.4 kHz to 146.515, and with a sub-band unit 460 MHz is
// kept as a sub-band frequency while 170 stays in the main band.
TEST(ChannelCells, TypedFrequencies) {
  struct Case {
    const char* what;
    int subBandUnit;
    double autoOffset;
    const char* text;
    int rx, tx, subBand;
  } cases[] = {
      {"comma and automatic offset", 0, 0.6, "146,52", 14652000, 14712000, 0},
      {"snapped to the grid", 0, 0.0, "146.5126", 14651500, 14651500, 0},
      {"near the sub band makes a sub-band channel", 1, 0.0, "460", 46000000, 14652000, 1},
      {"nearer the main band stays main", 1, 0.0, "170", 17000000, 17000000, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CellEnv env;
    fsetSubBandUnit(env.image.data(), static_cast<unsigned>(k.subBandUnit));
    // The offset is in MHz and is added to the typed frequency for transmit: 146.52 plus 0.6 gives
    // 147.12, stored as 14712000. The sub-band case leaves transmit at 14652000.
    AutoTxOffset = k.autoOffset;
    ChannelData& c = env.table->records[kJ];
    // Starts unprogrammed, so the IsUsed check proves that typing a receive frequency programs the
    // channel.
    c.flags = 0;
    EXPECT_TRUE(c.SetCellText(4, k.text));
    EXPECT_TRUE(c.IsUsed());
    EXPECT_EQ(c.rxFreq, k.rx);
    EXPECT_EQ(c.txFreq, k.tx);
    EXPECT_EQ(c.subBand, k.subBand);
  }
}

// 409.6 MHz on the 6.25 kHz row of a UHF band with a narrow spacing makes a
// check word of 0, which reads back as no frequency: it is refused as typed.
// So is a receive frequency that a first IF off the step grid leaves between
// two codes: it would read back as another.
TEST(ChannelCells, FrequenciesTheRadioCannotHoldAreRefused) {
  // The last two members have default values, so a row names them just when it differs. The fifth
  // row does, with another first IF and its own refused frequency.
  struct Case {
    const char* what;
    int column;
    const char* text;
    bool accepted;
    double firstIfMHz = 50.85;
    const char* refused = "409.60000";
  } cases[] = {
      {"receive, and transmit with it", 4, "409.6", false},
      {"transmit", 5, "409.60000", false},
      {"the next step up", 4, "409.60625", true},
      {"transmit on the next step", 5, "409.59375", true},
      {"receive between two codes", 4, "409.60625", false, 50.855, "409.60625"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ChannelEnv env(0, 2, 1, 1);
    // Has to be set before the text is typed, because whether a frequency can be stored depends on
    // the first IF.
    env.setup.firstIfMHz = k.firstIfMHz;
    MessageRecorder messages;
    ChannelData& c = env.table->records[kJ];
    c.flags = 1;
    // Starts at 440 MHz, away from the typed values, so a receive or transmit frequency changed in
    // spite of a refusal would show in the Snapshot.
    c.rxFreq = c.txFreq = 44000000;
    const ChannelData base = c;
    EXPECT_EQ(c.SetCellText(k.column, k.text), k.accepted);
    if (k.accepted) {
      EXPECT_TRUE(messages.shown.empty());
      continue;
    }
    EXPECT_EQ(Snapshot(c), Snapshot(base));
    // ASSERT and not EXPECT, because the next check reads shown[0], which does not exist when no
    // message came.
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message quotes the frequency with five decimals whatever was typed: "409.6" appears as
    // 409.60000.
    EXPECT_EQ(messages.shown[0].text, std::string("The frequency ") + k.refused +
                                          " MHz cannot be stored in the radio's channel data.\r\n"
                                          "Please enter another frequency.");
  }
}

// A sub-band frequency typed into a channel as New, Open (an empty block),
// a cleared row or a band default leaves it: the TX the typing does not
// touch must not make the channel unstorable.
TEST(ChannelCells, ASubBandFrequencyFitsEveryChannelBeforeItsFirst) {
  // Each radio gets a frequency from the other one's range: 460 MHz on band 0 and 150 MHz on band
  // 1, so both are stored as sub-band frequencies.
  struct Radio {
    int band;
    const char* typed;
    int rx;
  } radios[] = {{0, "460", 46000000}, {1, "150", 15000000}};
  struct State {
    const char* what;
    // A plain function pointer takes a lambda without captures. That is why the band default row
    // asks CurrentRadioSetup() for the band and does not use the loop variable.
    void (*make)(ChannelData&);
  } states[] = {
      {"new", [](ChannelData& c) { c.SetDefaults(); }},
      {"both 0", [](ChannelData& c) { c.rxFreq = c.txFreq = 0; }},
      {"an empty block", [](ChannelData& c) { c.LoadFromBlock(ChannelBlock{}.data()); }},
      {"band default", [](ChannelData& c) { c.SetBandDefault(CurrentRadioSetup().band); }},
  };
  for (const Radio& r : radios)
    for (const State& st : states) {
      SCOPED_TRACE(std::string(st.what) + ", band " + std::to_string(r.band));
      ChannelEnv env(0, r.band, 1);
      fsetSubBandUnit(env.image.data(), 1);
      MessageRecorder messages;
      ChannelData& c = env.table->records[kJ];
      st.make(c);
      // Cleared after make, whose starting state may set the flags itself, so each state is typed
      // into as an unprogrammed channel.
      c.flags = 0;
      EXPECT_TRUE(c.SetCellText(kColRxFreq, r.typed));
      EXPECT_TRUE(messages.shown.empty());
      EXPECT_EQ(c.rxFreq, r.rx);
      EXPECT_EQ(c.subBand, 1);
      // The result must be 0 for the whole channel, including the transmit frequency that was left
      // over from the starting state.
      EXPECT_EQ(c.StorableMismatch(env.image.data()), 0);
    }
}

// With this format the ID cells show and read decimal: 0x29E is shown as 670 and 0xFFFF as 65535.
// Typing 1000 stores 1000, which the hexadecimal format would limit to 0xFFF, and "ABC" is no
// longer a number.
TEST(ChannelCells, DecimalIdFormat) {
  CellEnv env;
  env.table->idDisplayFormat = 1;
  ChannelData& c = env.table->records[kJ];
  c.rxNac = 0x29E;
  c.tgid = 0xFFFF;
  std::string text;
  c.GetRxNacText(text);
  EXPECT_EQ(text, "670");
  c.GetTgidText(text);
  EXPECT_EQ(text, "65535");
  EXPECT_TRUE(c.SetCellText(13, "1000"));
  EXPECT_EQ(c.txNac, 1000);
  EXPECT_FALSE(c.SetCellText(15, "ABC"));
}

// Runs as one sequence on a single channel, so later steps rely on the tone kind set earlier.
// Picker answers are row positions in the list, not the codes shown there.
TEST(ChannelCells, ChoosersAndDcsPartner) {
  CellEnv env;
  ChannelTable& t = *env.table;
  ChannelData& c = t.records[kJ];
  FakePicker picker;
  t.PickTone(kJ, 22, &picker);  // no tone kind: beep
  EXPECT_EQ(picker.Beeps(), 1);

  c.rxToneKind = 2;
  picker.answer = 0;  // 023
  t.PickTone(kJ, 22, &picker);
  EXPECT_EQ(c.txToneKind, 2);  // decode copies to encode
  EXPECT_EQ(c.txDcs, 0);
  // The remap replaces a code with its partner by list position: 0, which is 023, becomes 7, which
  // is 047. A code without another partner stays, as 42 and 107 do.
  t.RemapDcs(kJ, 22);
  EXPECT_EQ(c.rxDcs, 7);  // 047
  c.rxDcs = 42;           // 250 is its own partner
  t.RemapDcs(kJ, 22);
  EXPECT_EQ(c.rxDcs, 42);
  c.rxDcs = 107;  // non-standard
  t.RemapDcs(kJ, 22);
  EXPECT_EQ(c.rxDcs, 107);

  picker.answer = 0;  // first CTCSS-to-NAC row
  t.PickTone(kJ, 7, &picker);
  EXPECT_EQ(c.rxNac, 670);
  // A pick on the receive column fills the transmit NAC too.
  EXPECT_EQ(c.txNac, 670);
  picker.answer = -1;  // no row: the NAC stays
  t.PickTone(kJ, 13, &picker);
  EXPECT_EQ(c.txNac, 670);
}

// Numbers count from 1 and the array from 0, so 2 looks at defined[1] and is accepted, while 1
// looks at defined[0] and is refused. 11 is one past the ten entries: it is accepted but turned
// into 0, whereas 0 itself is refused.
TEST(ChannelCells, SignalCodeFilter) {
  const int defined[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  struct Case {
    int number;
    bool accepted;
    int after;
  } cases[] = {{2, true, 2}, {1, false, 1}, {10, true, 10}, {11, true, 0}, {0, false, 0}};
  for (const Case& k : cases) {
    // A copy is needed because the function takes the number by reference and may change it, as it
    // does for 11.
    int n = k.number;
    EXPECT_EQ(IsSignalCodeDefined(n, defined), k.accepted) << k.number;
    EXPECT_EQ(n, k.after) << k.number;
  }
}
}  // namespace

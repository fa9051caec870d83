/*
 * Exercises the tone table dialog, which has one column for each of twelve tables and rows for
 * their names, sixteen tones, tone period and gap. SetUp fills three models in the radio image
 * with values that tell their own table and position: frequencies, timings and the decoder windows
 * in FormatTimings. Scripts given to Open then type, copy and paste in the grid, and the checks
 * compare cells, the dialog's models and the stored image. Without developer mode only the last
 * table, the user's, may be changed, and Cancel must leave the image as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Signal/CSg5ToneTable.h"
#include "SignalScreenTest.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"
#include "model/Codecs.h"
#include "model/FormatTimings.h"
#include "model/ModelGlobals.h"
#include "model/ToneFreqTables.h"
#include "model/ToneTiming.h"
#include "platform/CMSFlexGrid.h"

namespace {
class FiveToneTable : public SignalScreenTest {
 protected:
  void SetUp() override {
    NewDocument(0, 0, 1);
    SetSignallingFamilyOf(0);
    ToneFreqTables freq;
    freq.LoadFromImage(RadioImage);
    for (int t = 0; t < 12; ++t)
      for (int i = 0; i < 16; ++i) freq.tables[t].values[i] = 2000 + 100 * t + 10 * i;
    freq.StoreToImage(RadioImage);
    ToneTiming timing;
    timing.LoadFromImage(RadioImage);
    for (int t = 0; t < 12; ++t) {
      timing.tonePeriod[t] = 70 + t;
      // Gaps are stored in steps of 5 ms, periods in milliseconds: table 0 shows a period of 70
      // and a gap of 21 x 5 = 105.
      timing.toneGap[t] = 21 + t;
    }
    timing.decodeTick = 4069;
    timing.decodeBandwidth = 30;
    timing.StoreToImage(RadioImage);
    FormatTimings formats;
    formats.LoadFromImage(RadioImage);
    for (int t = 0; t < 12; ++t)
      for (int v = 0; v < 32; ++v) formats.entries[t][v] = 1000 * t + v + 1;
    formats.StoreToImage(RadioImage);
    DataModified = 0;
  }
  void TearDown() override {
    SetSignallingFamilyOf(1);
    DeveloperMode = 0;
  }
  void Open(std::function<void(CSg5ToneTable&)> script) {
    RunCommand(ID_FIVE_TONE_TABLE, IDD_FIVE_TONE_TABLE, [script](Window& w) {
      auto& screen = dynamic_cast<CSg5ToneTable&>(w);
      screen.InputFocus(IDC_FIVE_TONE_TABLE_GRID);
      script(screen);
    });
  }
  // Rows 0 and 1 hold names, so tone i is in row i + 2; column 0 holds labels, so table t is in
  // column t + 1.
  static void GoTo(CSg5ToneTable& s, long row, long col) {
    s.Grid().SetRow(row);
    s.Grid().SetCol(col);
  }
  // The expected frequency cell: the raw value times the unit, rounded to whole hertz and
  // right-aligned in five places.
  static std::string Hz(const ToneFreqTables& f, int t, int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5d",
                  static_cast<int>(RoundToDecimals(f.tables[t].values[i] * f.toneUnit, 0)));
    return buf;
  }
};

TEST_F(FiveToneTable, ShowsEveryTablesTonesPeriodAndGap) {
  ToneFreqTables freq;
  freq.LoadFromImage(RadioImage);
  Open([&](CSg5ToneTable& s) {
    const CMSFlexGrid& g = s.Grid();
    // Two name rows, sixteen tones, the period and the gap.
    EXPECT_EQ(g.GetRows(), 20);
    EXPECT_EQ(g.GetCols(), 13);
    EXPECT_EQ(g.GetTextMatrix(0, 0), "Table");
    EXPECT_EQ(g.GetTextMatrix(0, 12), "NATEL");
    EXPECT_EQ(g.GetTextMatrix(1, 0), " Name");
    EXPECT_EQ(g.GetTextMatrix(1, 7), "CCIR1");
    EXPECT_EQ(g.GetTextMatrix(1, 12), "User");
    // Tones are labelled with hex digits, so tone 15 in row 17 is F.
    EXPECT_EQ(g.GetTextMatrix(17, 0), "F");
    EXPECT_EQ(g.GetTextMatrix(18, 0), "Tone Prd(ms)");
    EXPECT_EQ(g.GetColWidth(0), 1400);
    EXPECT_EQ(g.GetColWidth(12), 700);
    for (int t = 0; t < 12; ++t) {
      for (int i = 0; i < 16; ++i) EXPECT_EQ(g.GetTextMatrix(2 + i, t + 1), Hz(freq, t, i));
      // The period is 70 + t, so table 11 shows "  81".
      EXPECT_EQ(g.GetTextMatrix(18, t + 1), (t < 10 ? "  7" : "  8") + std::to_string(t % 10));
    }
    EXPECT_EQ(g.GetTextMatrix(19, 1), " 105");  // gap 21 x 5 ms
    // The row here leaves out the two name rows: 17 is the gap, grid row 19. The column still
    // counts the label column.
    EXPECT_EQ(s.GetCellText(17, 1), "105");
    char line[64];
    // The label part is 30 characters long, so cutting at 35 leaves five places for the value 81,
    // filled up with blanks.
    std::snprintf(line, sizeof line, "     Period Time            : %-20s", "81");
    EXPECT_EQ(s.GetPrintLine(16, 12), std::string(line).substr(0, 35));
    EXPECT_EQ(s.GetPrintLine(16, 12).size(), 35u);
    PressCancel(s);
  });
}

TEST_F(FiveToneTable, TheTwoToneFamilyShowsDashesForEveryTone) {
  SetSignallingFamilyOf(1);
  Open([&](CSg5ToneTable& s) {
    // The raw tones are still in the image; it is the family that makes the dialog show dashes.
    EXPECT_EQ(s.Grid().GetTextMatrix(2, 1), "----------");
    EXPECT_EQ(s.GetPrintLine(0, 12), "     Tone 0 Frequency       : -----");
    PressCancel(s);
  });
}

TEST_F(FiveToneTable, TypedTonesAndPeriodsGoIntoTheUserTableOnly) {
  Open([&](CSg5ToneTable& s) {
    GoTo(s, 3, 1);  // ZVEI1: not the user's
    s.InputText("1");
    // Outside developer mode, typing in another table's column must not even open the edit box.
    EXPECT_EQ(s.GetFocus(), IDC_FIVE_TONE_TABLE_GRID);
    GoTo(s, 3, 12);
    s.InputText("1750");
    EXPECT_EQ(s.GetFocus(), IDC_FIVE_TONE_TABLE_EDIT);
    s.InputKey(VK_RETURN);
    const ToneFreqTables& f = *s.Tables();
    EXPECT_EQ(s.Grid().GetTextMatrix(3, 12), Hz(f, 11, 1));
    // The typed frequency is converted to raw units, so it may come back slightly different; 1 Hz
    // is allowed.
    EXPECT_NEAR(f.tables[11].values[1] * f.toneUnit, 1750, 1);
    EXPECT_NE(s.Timings()->entries[11][2], 1000 * 11 + 3);  // decoder window recomputed
    GoTo(s, 18, 12);
    s.InputKey(VK_RETURN);
    s.InputText("100");
    s.InputKey(VK_RETURN);
    EXPECT_EQ(s.Timing()->tonePeriod[11], 100);
    EXPECT_EQ(s.Grid().GetTextMatrix(18, 12), " 100");
    // Typing the period also sets the gap: it was (21 + 11) x 5 = 160 ms and becomes 150 ms for a
    // period of 100 ms.
    EXPECT_EQ(s.Grid().GetTextMatrix(19, 12), " 150");
    // The neighbouring table must keep its period of 70 + 10 = 80 ms.
    EXPECT_EQ(s.Timing()->tonePeriod[10], 80);
    EXPECT_EQ(DataModified, 1);
    PressCancel(s);
  });
}

TEST_F(FiveToneTable, DeveloperModeOpensEveryTableAndEscRestores) {
  DeveloperMode = 1;
  Open([&](CSg5ToneTable& s) {
    GoTo(s, 19, 1);
    s.InputKey(VK_RETURN);
    s.InputText("50");
    // Esc inside the edit box drops the typed text and leaves the dialog open.
    s.InputKey(VK_ESCAPE);
    EXPECT_FALSE(s.IsEnded());
    EXPECT_EQ(s.Grid().GetTextMatrix(19, 1), " 105");
    EXPECT_EQ(s.Timing()->toneGap[0], 21);
    GoTo(s, 19, 1);
    s.InputKey(VK_RETURN);
    s.InputText("50");
    s.InputKey(VK_RETURN);
    // Typed in milliseconds, stored in steps of 5 ms: 50 becomes 10.
    EXPECT_EQ(s.Timing()->toneGap[0], 10);
    PressCancel(s);
  });
}

struct PasteCase {
  const char* name;
  bool developer;
  long row, col;
  const char* clip;
  // An accepted paste makes no beep and marks the document modified; a refused one beeps and
  // leaves it unmodified.
  bool accepted;
  const char* cell;  // the cell afterwards; null: as before
};

class FiveTonePaste : public FiveToneTable, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(FiveTonePaste, AcceptsOnlyTheTablesFormAndChangesNothingOtherwise) {
  const PasteCase& c = GetParam();
  DeveloperMode = c.developer ? 1 : 0;
  Open([&](CSg5ToneTable& s) {
    // Copies taken before the paste, since the dialog changes its own models in place.
    const ToneFreqTables before = *s.Tables();
    const ToneTiming timing = *s.Timing();
    const std::string cell = s.Grid().GetTextMatrix(c.row, c.col);
    GoTo(s, c.row, c.col);
    SetClipboardText(c.clip);
    s.InputKey('V', MOD_CONTROL);
    EXPECT_EQ(host.Beeps().empty(), c.accepted);
    EXPECT_EQ(DataModified, c.accepted ? 1 : 0);
    EXPECT_EQ(s.Grid().GetTextMatrix(c.row, c.col), c.cell ? std::string(c.cell) : cell);
    if (!c.accepted) {
      for (int t = 0; t < 12; ++t)
        for (int i = 0; i < 16; ++i)
          EXPECT_EQ(s.Tables()->tables[t].values[i], before.tables[t].values[i]);
      EXPECT_EQ(s.Timing()->tonePeriod[11], timing.tonePeriod[11]);
    }
    PressCancel(s);
  });
}

// A tone must be 0 or within the range; 250 and 3500 fall outside it. In the name row the text
// must name another table, so "User" is refused in its own column. A paste into the period row
// counts as accepted although the cell stays the same.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, FiveTonePaste,
    ::testing::Values(PasteCase{"ToneIntoUser", false, 2, 12, "1750", true, " 1750"},
                      PasteCase{"ZeroClearsTheTone", false, 2, 12, "0", true, "    0"},
                      PasteCase{"BlanksBeforeATone", false, 2, 12, "  900", true, "  900"},
                      PasteCase{"BelowTheRange", false, 2, 12, "250", false, nullptr},
                      PasteCase{"AboveTheRange", false, 2, 12, "3500", false, nullptr},
                      PasteCase{"FiveCharacters", false, 2, 12, "12345", false, nullptr},
                      PasteCase{"NotANumber", false, 2, 12, "abc", false, nullptr},
                      PasteCase{"TrailingGarbage", false, 2, 12, "900x", false, nullptr},
                      PasteCase{"Empty", false, 2, 12, "", false, nullptr},
                      PasteCase{"NotTheUserTable", false, 2, 1, "1750", false, nullptr},
                      PasteCase{"AnyTableInDeveloperMode", true, 2, 1, "1750", true, " 1750"},
                      PasteCase{"PeriodRowChangesNothing", false, 18, 12, "99", true, nullptr},
                      PasteCase{"UnknownName", false, 1, 12, "CCIR9", false, nullptr},
                      PasteCase{"OwnName", false, 1, 12, "User", false, nullptr}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(FiveToneTable, PastingATableNameCopiesItsTonesAndDecoderWindows) {
  Open([&](CSg5ToneTable& s) {
    GoTo(s, 1, 12);
    SetClipboardText("CCIR1");
    s.InputKey('V', MOD_CONTROL);
    EXPECT_TRUE(host.Beeps().empty());
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(s.Tables()->tables[11].values[i], s.Tables()->tables[6].values[i]);
      EXPECT_EQ(s.Grid().GetTextMatrix(2 + i, 12), s.Grid().GetTextMatrix(2 + i, 7));
    }
    // Table 6 holds 6000 + v + 1, so the windows must come over unchanged and not be computed
    // again.
    for (int v = 0; v < 32; ++v) EXPECT_EQ(s.Timings()->entries[11][v], 6000 + v + 1);
    // Only the contents are copied; the user table keeps its own name.
    EXPECT_EQ(s.Grid().GetTextMatrix(1, 12), "User");
    s.InputKey(VK_RETURN);  // Enter in the grid neither closes nor stores
    EXPECT_FALSE(s.IsEnded());
    PressOk(s);
  });
  ToneFreqTables stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(stored.tables[11].values[3], stored.tables[6].values[3]);
  FormatTimings formats;
  formats.LoadFromImage(RadioImage);
  // Index 5 of table 6 is 6000 + 5 + 1, which shows that OK stores the windows along with the
  // tones.
  EXPECT_EQ(formats.entries[11][5], 6006);
}

TEST_F(FiveToneTable, CopyPutsTheCellOnTheClipboardAndABlankAsV) {
  Open([&](CSg5ToneTable& s) {
    GoTo(s, 1, 7);
    s.InputKey('C', MOD_CONTROL);
    EXPECT_EQ(GetClipboardText(), "CCIR1");
    // Blanks a heading cell directly, to have an empty cell to copy.
    s.Grid().SetTextMatrix(0, 3, " ");
    s.Grid().SetRow(0);
    s.Grid().SetCol(3);
    s.Copy();
    EXPECT_EQ(GetClipboardText(), "v");
    PressCancel(s);
  });
}

TEST_F(FiveToneTable, CancelLeavesTheImageByteIdenticalAndHelpFollowsTheRow) {
  const auto before = Image();
  Open([&](CSg5ToneTable& s) {
    GoTo(s, 2, 12);
    EXPECT_EQ(s.GetHelpContext(), 451u);
    GoTo(s, 19, 12);
    EXPECT_EQ(s.GetHelpContext(), 453u);
    s.InputKey(VK_RETURN);
    s.InputText("50");
    s.InputKey(VK_RETURN);
    // The upper limit is 255 steps of 5 ms.
    EXPECT_EQ(s.StatusText(0), "Receive Gap Period Time (5 - 1275 msecs)");
    PressCancel(s);
  });
  // A gap was really entered above, so this proves that Cancel discards it.
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(ActiveToneFreqTables, nullptr);
}
}  // namespace

/*
 * Tests the screen that edits the two-tone frequencies and the decoder's band width. SetUp writes
 * evenly spaced tones and a known tick and band width to the image, and Open runs a script on the
 * screen behind the menu command. Inside a script, Data() is the screen's working copy; the Tone
 * helper reads the image, so it tells what OK really stored. Typed tones are clamped and put in
 * the working copy when the field is applied or loses the focus, and OK then also derives the
 * decoder windows from them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Signal/CSg2ToneTable.h"
#include "SignalScreenTest.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"
#include "model/FormatTimings.h"
#include "model/ToneAccessors.h"
#include "model/ToneFreqTables.h"
#include "model/ToneTiming.h"

namespace {
class TwoToneTable : public SignalScreenTest {
 protected:
  void SetUp() override {
    NewDocument(0, 0, 1);
    ToneFreqTables freq;
    freq.LoadFromImage(RadioImage);
    // Tone i is 600.0 Hz plus 10 Hz for each step, in 0.1 Hz: tone A (10) is 7000 and tone E (14)
    // is 7400.
    for (int i = 0; i < 16; ++i) freq.tables[13].values[i] = 6000 + 100 * i;
    freq.StoreToImage(RadioImage);
    ToneTiming timing;
    timing.LoadFromImage(RadioImage);
    // The tick and the band width are fixed here because the window numbers expected in
    // OkDerivesTheDecoderWindowsOfTonesZeroToE depend on them.
    timing.decodeTick = 4069;
    timing.decodeBandwidth = 30;
    timing.StoreToImage(RadioImage);
    DataModified = 0;
  }
  void Open(std::function<void(CSg2ToneTable&)> script) {
    RunCommand(ID_TWO_TONE_TABLE, IDD_TWO_TONE_TABLE,
               [script](Window& w) { script(dynamic_cast<CSg2ToneTable&>(w)); });
  }
  // Reloads the table from the image on each call, so inside a script it would not see edits that
  // are still pending.
  static int Tone(int i) {
    ToneFreqTables freq;
    freq.LoadFromImage(RadioImage);
    return freq.tables[13].values[i];
  }
};

TEST_F(TwoToneTable, OpensOnTheImagesTonesAndBandWidth) {
  Open([](CSg2ToneTable& s) {
    EXPECT_EQ(s.GetDlgItemText(IDC_TONE_EDIT_FIRST), "600.0");
    EXPECT_EQ(s.GetDlgItemText(IDC_TONE_EDIT_FIRST + 14), "740.0");
    Control& width = s.Item(IDC_BAND_WIDTH_LIST);
    // The list runs from 0.5 % to 3.0 % in steps of 0.1, which makes 26 entries. The stored band
    // width is in tenths, so 30 selects the last one.
    EXPECT_EQ(width.GetCount(), 26);
    EXPECT_EQ(width.GetLBText(0), "0.5 %");
    EXPECT_EQ(width.GetLBText(width.GetCurSel()), "3.0 %");
    EXPECT_EQ(s.Item(IDC_TONE_GROUP_LIST).GetLBText(s.Item(IDC_TONE_GROUP_LIST).GetCurSel()),
              "None");
    // With no tone group chosen there is nothing to copy: the button is disabled and the group's
    // fields are empty.
    EXPECT_FALSE(s.Item(IDC_COPY_BUTTON).IsWindowEnabled());
    EXPECT_EQ(s.GetDlgItemText(IDC_GROUP_TONE_FIRST), "");
    PressCancel(s);
  });
}

// The button shows the template's icon; its text still gives Alt+C.
TEST_F(TwoToneTable, TheCopyButtonShowsItsPicture) {
  Open([](CSg2ToneTable& s) {
    EXPECT_EQ(s.Item(IDC_COPY_BUTTON).GetIcon(), 242);
    EXPECT_EQ(s.GetDlgItemText(IDC_COPY_BUTTON), "&Copy");
    PressCancel(s);
  });
}

struct ToneCase {
  const char* name;
  const char* typed;
  const char* shown;
  int stored;  // 0.1 Hz
};

class TwoToneTableEntry : public TwoToneTable, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(TwoToneTableEntry, TypedFrequencyIsClampedStoredAndShown) {
  const ToneCase& c = GetParam();
  Open([&](CSg2ToneTable& s) {
    s.InputFocus(IDC_TONE_EDIT_FIRST + 3);
    // The old text is removed first, so that the field holds just the typed characters.
    s.SetDlgItemText(IDC_TONE_EDIT_FIRST + 3, "");
    s.InputText(c.typed);
    s.InputKey(VK_RETURN);  // applies, never reaches OK
    EXPECT_FALSE(s.IsEnded());
    EXPECT_EQ(s.GetDlgItemText(IDC_TONE_EDIT_FIRST + 3), c.shown);
    EXPECT_EQ(s.Data().Tone(3), c.stored);
    const double unit = s.Data().freq.toneUnit;
    // Table 12 holds the same tone divided by toneUnit. Adding 0.5 before the cast rounds to the
    // nearest whole unit, and the table has to follow each edit of table 13.
    EXPECT_EQ(s.Data().freq.tables[12].values[3], static_cast<int>(c.stored / 10.0 / unit + 0.5));
    EXPECT_EQ(DataModified, 1);
    PressOk(s);
  });
  EXPECT_EQ(Tone(3), c.stored);
}

// Tones are held between 288.5 and 3000.0 Hz, except that 0 is kept as it is and a blank field
// counts as 0. A comma works as the decimal point and letters are skipped, so 9x1y2 is read as
// 912.
INSTANTIATE_TEST_SUITE_P(Entries, TwoToneTableEntry,
                         ::testing::Values(ToneCase{"BelowTheRange", "100", "288.5", 2885},
                                           ToneCase{"AboveTheRange", "5000", "3000.0", 30000},
                                           ToneCase{"Zero", "0", "  0.0", 0},
                                           ToneCase{"Empty", " ", "  0.0", 0},
                                           ToneCase{"DecimalComma", "1000,5", "1000.5", 10005},
                                           ToneCase{"LettersDropped", "9x1y2", "912.0", 9120},
                                           ToneCase{"Plain", "1100", "1100.0", 11000}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TwoToneTable, OkDerivesTheDecoderWindowsOfTonesZeroToE) {
  FormatTimings before;
  before.LoadFromImage(RadioImage);
  const auto image = Image();
  Open([](CSg2ToneTable& s) {
    // Moving the focus to the next field commits this one; no Enter is needed.
    s.InputFocus(IDC_TONE_EDIT_FIRST);
    s.SetDlgItemText(IDC_TONE_EDIT_FIRST, "");
    s.InputText("1000");
    s.InputFocus(IDC_TONE_EDIT_FIRST + 1);
    s.SetDlgItemText(IDC_TONE_EDIT_FIRST + 1, "");
    s.InputText("0");
    PressOk(s);  // the field loses the focus first: its text is committed
  });
  FormatTimings after;
  after.LoadFromImage(RadioImage);
  const int* pairs = after.entries[FormatTimings::kTwoToneFormat];
  // Tone t has its window in pairs[2t] and pairs[2t + 1]. For 1000 Hz the two limits lie about 3 %
  // either side of their middle, 2457.5, which matches the band width of 30.
  EXPECT_EQ(pairs[0], 2384);
  EXPECT_EQ(pairs[1], 2531);
  EXPECT_EQ(pairs[2], 0);  // the erased word 0xFFFF reads back as 0
  EXPECT_EQ(pairs[3], 0);
  // The tones 0 to E fill pairs 0 to 29, so the last pair must keep its old content.
  EXPECT_EQ(pairs[30], before.entries[FormatTimings::kTwoToneFormat][30]);
  EXPECT_EQ(pairs[31], before.entries[FormatTimings::kTwoToneFormat][31]);
  EXPECT_EQ(Tone(1), 0);
  // Only the tone tables, the timing and the decoder windows changed.
  for (int at : ChangedOffsets(image, Image()))
    EXPECT_TRUE(at >= FieldOffset(Area::ToneTable, kToneTableBase) &&
                at < FieldOffset(Area::ToneTable, kFormatTimingBase + 64 * FormatTimings::kFormats))
        << at;
}

TEST_F(TwoToneTable, CopyFillsTheGroupsTonesOnly) {
  Open([](CSg2ToneTable& s) {
    Select(s, IDC_TONE_GROUP_LIST, 1);
    EXPECT_EQ(s.GetDlgItemText(IDC_GROUP_TONE_FIRST), "    330.5");
    // This group has ten tones, so its eleventh field shows blanks and Copy leaves tone A alone.
    EXPECT_EQ(s.GetDlgItemText(IDC_GROUP_TONE_FIRST + 10), "         ");
    EXPECT_TRUE(s.Item(IDC_COPY_BUTTON).IsWindowEnabled());
    Click(s, IDC_COPY_BUTTON);
    EXPECT_EQ(s.Data().Tone(0), 3305);
    EXPECT_EQ(s.Data().Tone(9), 5390);
    EXPECT_EQ(s.Data().Tone(10), 7000);  // tone A as it was
    EXPECT_EQ(s.GetDlgItemText(IDC_TONE_EDIT_FIRST + 9), "539.0");
    Select(s, IDC_TONE_GROUP_LIST, 9);  // GE/99 GRP-A has an eleventh tone
    Click(s, IDC_COPY_BUTTON);
    EXPECT_EQ(s.Data().Tone(10), 7425);
    // Tone B is past the group's last tone and keeps 6000 + 100 * 11 = 7100.
    EXPECT_EQ(s.Data().Tone(11), 7100);
    Select(s, IDC_TONE_GROUP_LIST, 0);
    EXPECT_EQ(s.GetDlgItemText(IDC_GROUP_TONE_FIRST), "");
    EXPECT_FALSE(s.Item(IDC_COPY_BUTTON).IsWindowEnabled());
    PressOk(s);
  });
  EXPECT_EQ(Tone(10), 7425);
}

TEST_F(TwoToneTable, ABandWidthOutsideTheListBecomesTheFirstEntry) {
  ToneTiming timing;
  timing.LoadFromImage(RadioImage);
  // 40 means 4.0 %, above the list's last entry of 3.0 %.
  timing.decodeBandwidth = 40;
  timing.StoreToImage(RadioImage);
  Open([](CSg2ToneTable& s) {
    EXPECT_EQ(s.Item(IDC_BAND_WIDTH_LIST).GetCurSel(), 0);
    PressOk(s);
  });
  timing.LoadFromImage(RadioImage);
  // OK stores the entry that is shown, 0.5 %, although the user picked nothing.
  EXPECT_EQ(timing.decodeBandwidth, 5);
}

TEST_F(TwoToneTable, CancelLeavesTheImageByteIdentical) {
  const auto before = Image();
  Open([](CSg2ToneTable& s) {
    Select(s, IDC_BAND_WIDTH_LIST, 2);
    EXPECT_EQ(DataModified, 0);  // choosing a band width alone changes nothing yet
    // Position 2 is 0.7 %, stored as 7. The working copy has it at once, even with the modified
    // flag still 0.
    EXPECT_EQ(s.Data().timing.decodeBandwidth, 7);
    Select(s, IDC_TONE_GROUP_LIST, 3);
    // Copying a group adds tone changes to the band width, so Cancel has both to discard.
    Click(s, IDC_COPY_BUTTON);
    PressCancel(s);
  });
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}
}  // namespace

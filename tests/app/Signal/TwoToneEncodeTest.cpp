/*
 * Drives the two-page encode property sheet through a test host and checks both what it shows and
 * what it leaves in the radio image. A test first calls Prepare, which writes known tags, tones
 * and call numbers to the image, then Open, which queues a script and issues the menu command that
 * runs it. The script works on the live pages with keys, clicks and typed text and ends the sheet
 * with OK or Cancel. Edits stay in the pages' models until then, so tests of storage reload their
 * models from RadioImage after Open returns.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "Signal/C2ToneEncPage1.h"
#include "Signal/C2ToneEncPage2.h"
#include "SignalScreenTest.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"
#include "model/ToneFreqTables.h"
#include "model/ToneTiming.h"
#include "platform/CMSFlexGrid.h"
#include "platform/PropertySheet.h"

namespace {
namespace two_tone_encode_test {
class TwoToneEncode : public SignalScreenTest {
 protected:
  // Takes the display and product type as arguments, so a test calls it itself instead of getting
  // it from SetUp. Each model is loaded, changed and stored back, which keeps the fields not
  // touched here as the new document and PopulateCodes left them.
  void Prepare(int lcd = 1, int productType = 2) {
    NewDocument(0, productType, lcd);
    PopulateCodes();
    ToneEncodes encodes;
    encodes.LoadFromImage(RadioImage);
    for (int i = 0; i < ToneEncodes::kCount; ++i) {
      // The tag ends in a blank and the selection alternates: entry 0 starts unselected, entry 1
      // selected.
      encodes.entries[i].tag = "E" + std::to_string(i) + " ";
      encodes.entries[i].selected = i % 2;
    }
    // Copies exactly 8 characters and no terminator: first tone 9, second tone B, the rest blank.
    std::memcpy(encodes.entries[2].code, "9B      ", 8);
    encodes.StoreToImage(RadioImage);
    ToneCommon1 common;
    common.LoadFromImage(RadioImage);
    // Call numbers are zero-based, so 2 is the entry listed as ENC NO.3.
    common.callEncode[0] = 2;
    common.callEncode[1] = 7;  // an entry without tones
    common.StoreToImage(RadioImage);
    ToneFreqTables freq;
    freq.LoadFromImage(RadioImage);
    // Values are in 0.1 Hz and indexed by the tone's hex digit: tone 1 gets 4500, shown as 450.0,
    // and tone B gets 4000 + 500 * 11 = 9500, shown as 950.0.
    for (int k = 0; k < 16; ++k) freq.tables[13].values[k] = 4000 + 500 * k;
    freq.StoreToImage(RadioImage);
    // Cleared last, so that a 1 seen later comes from the screen and not from this setup.
    DataModified = 0;
  }
  void Open(std::function<void(PropertySheet&, C2ToneEncPage1&)> script) {
    // The script has to be queued before OnCommand, because the modal sheet runs inside that call
    // and the script is what ends it. The reference casts throw when the window or page has
    // another type.
    host.ExpectModal(0, [script](Window& w) {
      auto& sheet = dynamic_cast<PropertySheet&>(w);
      auto& page = dynamic_cast<C2ToneEncPage1&>(*sheet.GetPage(0));
      page.InputFocus(IDC_ENCODE_GRID);
      script(sheet, page);
    });
    mainFrame.OnCommand(ID_TWO_TONE_ENCODE, BN_CLICKED);
  }
  static C2ToneEncPage2& Options(PropertySheet& sheet) {
    // Activating the page is also what brings its call lists in line with the grid page's tones.
    sheet.SetActivePage(1);
    return dynamic_cast<C2ToneEncPage2&>(*sheet.GetPage(1));
  }
  // Entry i sits on row i + 2, below two header rows. Columns 1 to 4 are the tag, the first tone,
  // the second tone and the selection.
  static void GoTo(C2ToneEncPage1& p, long row, long col) {
    p.Cells().Grid().SetRow(row);
    p.Cells().Grid().SetCol(col);
  }
};

TEST_F(TwoToneEncode, EveryCellIsTheModelsText) {
  Prepare();
  ToneEncodes model;
  model.LoadFromImage(RadioImage);
  Open([&](PropertySheet& sheet, C2ToneEncPage1& p) {
    EXPECT_EQ(sheet.GetWindowText(), "2-Tone Encode");
    EXPECT_EQ(sheet.GetPage(1)->Title(), "Encode Option");
    const CMSFlexGrid& g = p.Cells().Grid();
    EXPECT_EQ(g.GetRows(), 34);
    EXPECT_EQ(g.GetCols(), 5);
    for (int i = 0; i < ToneEncodes::kCount; ++i) {
      const ToneEncode& e = model.entries[i];
      // The cell frames the tag with a no-break space on each side; the tag's own blanks stay
      // inside the frame.
      EXPECT_EQ(g.GetTextMatrix(2 + i, 1), "\xA0" + e.tag + "\xA0") << i;
      // A selected entry is a picture over a blank text, an unselected one a dash without a
      // picture, so text and picture are checked together.
      EXPECT_EQ(g.GetTextMatrix(2 + i, 4), e.selected == 1 ? " " : "-") << i;
      EXPECT_EQ(g.CellAt(2 + i, 4).picture, e.selected == 1 ? 190 : 0) << i;
    }
    EXPECT_EQ(g.GetTextMatrix(2, 2), "1:450.0");
    EXPECT_EQ(g.GetTextMatrix(2, 3), "2:500.0");
    // Row 4 is entry 2 with the 9B code from Prepare; row 12 below is entry 10, which has no first
    // tone and shows a dash.
    EXPECT_EQ(g.GetTextMatrix(4, 2), "9:850.0");
    EXPECT_EQ(g.GetTextMatrix(4, 3), "B:950.0");
    EXPECT_EQ(g.GetTextMatrix(12, 2), "-");
    PressCancel(sheet);
  });
}

// Every entry, the 17th too, is numbered; "Grp" is the decode table's alone.
class TwoToneEncodeNumbers : public TwoToneEncode, public ::testing::WithParamInterface<int> {};

TEST_P(TwoToneEncodeNumbers, EveryEntryIsNumbered) {
  Prepare(1, GetParam());
  Open([&](PropertySheet& sheet, C2ToneEncPage1& p) {
    const CMSFlexGrid& g = p.Cells().Grid();
    for (int i = 0; i < ToneEncodes::kCount; ++i) {
      char number[16];
      // Right-aligned in three places: entry 0 gives two blanks and 1, entry 16 gives one blank
      // and 17.
      std::snprintf(number, sizeof number, "%3d", i + 1);
      EXPECT_EQ(g.GetTextMatrix(2 + i, 0), number) << i;
    }
    GoTo(p, 18, 1);
    EXPECT_EQ(p.Encodes()->currentEntry, 16);
    PressCancel(sheet);
  });
}

INSTANTIATE_TEST_SUITE_P(Products, TwoToneEncodeNumbers, ::testing::Values(0, 2),
                         [](const auto& tp) { return tp.param == 0 ? "Mobile" : "Handheld"; });

TEST_F(TwoToneEncode, SelTogglesAndTheTonesArePicked) {
  Prepare();
  // Each opened picker takes the next answer. The 0 goes to entry 1 and the 6 to entry 11; the
  // attempt on a second tone in between opens no picker and so uses up none.
  listAnswers = {0, 6};
  Open([&](PropertySheet& sheet, C2ToneEncPage1& p) {
    GoTo(p, 2, 4);
    p.InputKey(VK_SPACE);
    EXPECT_EQ(p.Encodes()->entries[0].selected, 1);
    EXPECT_EQ(p.Cells().Grid().CellAt(2, 4).picture, 190);
    GoTo(p, 3, 2);
    p.InputKey(VK_RETURN);  // Enter only repaints a tone
    EXPECT_TRUE(listRequests.empty());
    p.InputKey(VK_SPACE);  // "Off": both tones go
    // ASSERT leaves the script at once, which keeps the index 0 below from reading an empty list.
    ASSERT_EQ(listRequests.size(), 1u);
    EXPECT_EQ(listRequests[0].mode, 2);
    EXPECT_EQ(listRequests[0].column, 102);
    EXPECT_EQ(p.Cells().Grid().GetTextMatrix(3, 3), "-");
    GoTo(p, 3, 3);
    p.InputKey(VK_SPACE);  // no second tone without a first
    EXPECT_EQ(listRequests.size(), 1u);
    GoTo(p, 13, 2);
    // A double click opens the picker as Space does. Position 0 is "Off" and tone 0 follows at
    // position 1, so answer 6 is tone 5.
    p.Cells().Grid().InputCellDoubleClick(13, 2);
    EXPECT_EQ(p.Encodes()->entries[11].code[0], '5');
    EXPECT_FALSE(sheet.IsEnded());
    PressOk(sheet);
  });
  ToneEncodes stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(stored.entries[0].selected, 1);
  // A blank first character is how "Off" is stored.
  EXPECT_EQ(stored.entries[1].code[0], ' ');
  EXPECT_EQ(stored.entries[11].code[0], '5');
}

TEST_F(TwoToneEncode, ATagLosesItsTrailingBlanks) {
  Prepare();
  Open([&](PropertySheet& sheet, C2ToneEncPage1& p) {
    GoTo(p, 5, 1);
    p.InputText(" AB  ");
    p.InputKey(VK_RETURN);
    // Only the two trailing blanks go; the leading one belongs to the tag. In the cell text below,
    // that blank also ends the hex escape, which would otherwise swallow the letters A and B as
    // digits.
    EXPECT_EQ(p.Encodes()->entries[3].tag, " AB");
    EXPECT_EQ(p.Cells().Grid().GetTextMatrix(5, 1), "\xA0 AB\xA0");
    PressCancel(sheet);
  });
}

TEST_F(TwoToneEncode, WithoutADisplayTheTagIsNotTyped) {
  Prepare(0);
  Open([&](PropertySheet& sheet, C2ToneEncPage1& p) {
    GoTo(p, 5, 1);
    p.InputChar('Q');
    // The focus staying on the grid shows that no edit field opened for the key. The cell holds 12
    // blanks instead of the tag E3 that Prepare stored.
    EXPECT_EQ(p.GetFocus(), IDC_ENCODE_GRID);
    EXPECT_EQ(p.Cells().Grid().GetTextMatrix(5, 1), std::string(12, ' '));
    PressCancel(sheet);
  });
}

TEST_F(TwoToneEncode, ArrowsStopAtTheEdges) {
  Prepare();
  Open([&](PropertySheet& sheet, C2ToneEncPage1& p) {
    const CMSFlexGrid& g = p.Cells().Grid();
    // Column 0 holds the entry numbers, so the cursor stops at column 1.
    p.InputKey(VK_LEFT);
    EXPECT_EQ(g.GetCol(), 1);
    GoTo(p, 2, 4);
    p.InputKey(VK_RIGHT);
    EXPECT_EQ(g.GetCol(), 4);
    // A page is 13 rows: 2 goes to 15, then 28, and the third step would be 41 but stops at the
    // last row, 33. The top row is then 33 - 13 + 1 = 21.
    p.InputKey(VK_NEXT);
    EXPECT_EQ(g.GetRow(), 15);
    p.InputKey(VK_NEXT);
    p.InputKey(VK_NEXT);
    EXPECT_EQ(g.GetRow(), 33);
    EXPECT_EQ(g.GetTopRow(), 21);
    p.InputKey(VK_DOWN);
    EXPECT_EQ(g.GetRow(), 33);
    EXPECT_EQ(p.Encodes()->currentEntry, 31);
    PressCancel(sheet);
  });
}

// One typed time: the test name's suffix, the edit control, the text entered and the text it must
// turn into.
struct TimeCase {
  const char* name;
  int ctrl;
  const char* typed;
  const char* shown;
};

class EncodeOptionTime : public TwoToneEncode, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(EncodeOptionTime, TypedTimeIsClampedIntoItsUnits) {
  const TimeCase& c = GetParam();
  Prepare();
  Open([&](PropertySheet& sheet, C2ToneEncPage1&) {
    C2ToneEncPage2& page = Options(sheet);
    // Only the display and the modified flag are checked here; TheTimesReachTheirModels checks the
    // stored numbers.
    Type(page, c.ctrl, c.typed);
    EXPECT_EQ(page.GetDlgItemText(c.ctrl), c.shown);
    EXPECT_EQ(DataModified, 1);
    PressOk(sheet);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Times, EncodeOptionTime,
    ::testing::Values(TimeCase{"PeriodBelow", IDC_FIRST_TONE_PERIOD_EDIT, "0,07", "0.05 secs"},
                      TimeCase{"PeriodAbove", IDC_SECOND_TONE_PERIOD_EDIT, "20", "12.75 secs"},
                      TimeCase{"GroupPeriod", IDC_GROUP_TONE_PERIOD_EDIT, "1.23", "1.20 secs"},
                      TimeCase{"DelayBelow", IDC_LEAD_IN_DELAY_EDIT, "5", "  10 msecs"},
                      TimeCase{"DelayAbove", IDC_LEAD_OUT_DELAY_EDIT, "9999", "2550 msecs"},
                      TimeCase{"DelayEmpty", IDC_LEAD_OUT_DELAY_EDIT, " ", "  10 msecs"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TwoToneEncode, TheTimesReachTheirModels) {
  Prepare();
  Open([&](PropertySheet& sheet, C2ToneEncPage1&) {
    C2ToneEncPage2& page = Options(sheet);
    Type(page, IDC_FIRST_TONE_PERIOD_EDIT, "0.5");
    Type(page, IDC_SECOND_TONE_PERIOD_EDIT, "2");
    Type(page, IDC_GROUP_TONE_PERIOD_EDIT, "3");
    Type(page, IDC_LEAD_IN_DELAY_EDIT, "120");
    Type(page, IDC_LEAD_OUT_DELAY_EDIT, "255");
    PressOk(sheet);
  });
  ToneCommon2 common;
  common.LoadFromImage(RadioImage);
  ToneTiming timing;
  timing.LoadFromImage(RadioImage);
  // Stored as step counts: 0.5 s / 0.05 is 10, 2 s is 40 and 3 s is 60. The delays count 10 ms, so
  // 120 gives 12 and 255 is cut to 25. The second tone's period is element 12 of tonePeriod.
  EXPECT_EQ(common.extendedFirstTone, 10);
  EXPECT_EQ(timing.tonePeriod[12], 40);
  EXPECT_EQ(timing.groupTonePeriod, 60);
  EXPECT_EQ(common.leadInDelay, 12);
  EXPECT_EQ(common.leadOutDelay, 25);
}

TEST_F(TwoToneEncode, CallListsFollowTheGridPagesTones) {
  Prepare();
  listAnswers = {0};
  Open([&](PropertySheet& sheet, C2ToneEncPage1& p) {
    C2ToneEncPage2& page = Options(sheet);
    // These control references are used again after the page change, so the test relies on the
    // page refilling its lists and keeping the controls.
    Control& call1 = page.Item(IDC_CALL_LIST_FIRST);
    // A list offers just the entries that have a tone, five here, and names them from 1 while
    // callEncode counts from 0.
    EXPECT_EQ(call1.GetCount(), 5);
    EXPECT_EQ(call1.GetLBText(call1.GetCurSel()), "ENC NO.3");
    Control& call2 = page.Item(IDC_CALL_LIST_FIRST + 1);
    EXPECT_EQ(call2.GetLBText(call2.GetCurSel()), "ENC NO.1");  // entry 8 has no tone
    Select(page, IDC_CALL_LIST_FIRST + 4, 3);
    EXPECT_EQ(page.Data().common1.callEncode[4], 3);
    sheet.SetActivePage(0);
    GoTo(p, 4, 2);
    p.InputKey(VK_SPACE);  // "Off": entry 3 has no tone now
    page.InputFocus(IDC_CALL_LIST_FIRST);
    sheet.SetActivePage(1);
    EXPECT_EQ(call1.GetCount(), 4);
    EXPECT_EQ(call1.FindStringExact(-1, "ENC NO.3"), -1);
    // The display falls back to the first entry while the model keeps 2. Merely showing the page
    // must not rewrite a call number.
    EXPECT_EQ(call1.GetLBText(call1.GetCurSel()), "ENC NO.1");
    EXPECT_EQ(page.Data().common1.callEncode[0], 2);  // until the user picks
    PressOk(sheet);
  });
  ToneCommon1 common;
  common.LoadFromImage(RadioImage);
  EXPECT_EQ(common.callEncode[4], 3);
}

TEST_F(TwoToneEncode, WithoutTonesEveryCallListIsEmptyAndDisabled) {
  Prepare();
  ToneEncodes none;
  none.LoadFromImage(RadioImage);
  for (auto& e : none.entries) std::memcpy(e.code, "        ", 8);
  none.StoreToImage(RadioImage);
  // Taken after the tones are blanked, so the comparison at the end sees the sheet's changes and
  // not this setup.
  const auto before = Image();
  Open([&](PropertySheet& sheet, C2ToneEncPage1&) {
    C2ToneEncPage2& page = Options(sheet);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(page.Item(IDC_CALL_LIST_FIRST + k).GetCount(), 0);
      EXPECT_FALSE(page.Item(IDC_CALL_LIST_FIRST + k).IsWindowEnabled());
    }
    // Gives Cancel a pending edit to throw away; without it the unchanged image would prove
    // little.
    Type(page, IDC_LEAD_IN_DELAY_EDIT, "100");
    PressCancel(sheet);
  });
  EXPECT_EQ(Image(), before);
  // The global model pointers have to be null again once the sheet has closed, after Cancel too.
  EXPECT_EQ(ActiveToneEncodes, nullptr);
  EXPECT_EQ(ActiveToneTiming, nullptr);
}
}  // namespace two_tone_encode_test
}  // namespace

/*
 * Exercises the talk group grid, where one page shows one table with ID, tag and paging columns
 * under two fixed rows. Typing or Enter opens an editor on an ID or tag cell, and a second Enter
 * stores the text in the page's table. The paging column asks a picker instead, which the fixture
 * replaces by a canned answer. The image receives the table on OK. Grid row r shows entry r - 2,
 * so row 2 is entry 0.
 */
#include <gtest/gtest.h>

#include "P25TestEnv.h"
#include "channel/CP25GroupPage1.h"
#include "dialogs/405_p25.h"
#include "model/P25Accessors.h"
#include "model/ShellGlobals.h"
#include "platform/CMSFlexGrid.h"

namespace {
class TalkGroupPage : public P25PageTest {
 protected:
  void Open(int table = 0, int format = 0) {
    env.table->idDisplayFormat = format;
    page.SetTableIndex(table);
    // Called when a paging cell is opened, not here, so a test may set pickerAnswer after Open.
    // choice comes in as the current setting and goes out as the pick; returning false cancels,
    // and the entry must then stay as it is.
    page.SetPagingPicker([this](Window&, int& choice) {
      pickerShown = choice;
      if (pickerAnswer < 0) return false;
      choice = pickerAnswer;
      return true;
    });
    sheet.AddPage(&page);
    sheet.Create();
    page.InputFocus(IDC_TALK_GROUP_GRID);
  }
  CMSFlexGrid& Grid() { return page.Grid(); }
  void GoTo(long row, long col) {
    Grid().SetRow(row);
    Grid().SetCol(col);
  }
  CP25GroupPage1 page{IDS_PAGING_LIST_FIRST};
  int pickerShown = -1;
  int pickerAnswer = -1;
};

TEST_F(TalkGroupPage, LaysOutFourColumnsUnderTwoFixedRows) {
  // The accessors take the entry before the table, so this is entry 0 of table 1. With 14 entries
  // to a table its group number is 1 * 14 + 1 = 15.
  fsetTalkGroupId(RadioImage, 0, 1, 0x98967F);
  fsetTalkGroupTag(RadioImage, 0, 1, "FIRE");
  RadioImage[TalkGroupOffset(2, 1)] = 0x11;
  Open(1);
  EXPECT_EQ(page.Title(), "Paging list #1");
  CMSFlexGrid& g = Grid();
  EXPECT_EQ(g.GetRows(), 16);
  EXPECT_EQ(g.GetCols(), 4);
  EXPECT_EQ(g.GetFixedRows(), 2);
  EXPECT_EQ(g.GetFixedCols(), 1);
  EXPECT_EQ(g.GetTextMatrix(0, 3), "Paging");
  EXPECT_EQ(g.GetTextMatrix(1, 1), "DID");
  EXPECT_EQ(g.GetTextMatrix(2, 0), "Grp 15");
  EXPECT_EQ(g.GetTextMatrix(15, 0), "Grp 28");
  EXPECT_EQ(g.GetTextMatrix(2, 1), "98967F");
  EXPECT_EQ(g.GetTextMatrix(2, 2), "FIRE");
  EXPECT_EQ(g.GetTextMatrix(4, 3), "Global");
  EXPECT_EQ(g.GetColWidth(2), 1500);
  EXPECT_EQ(g.GetRow(), 2);
  EXPECT_EQ(g.GetCol(), 1);
}

TEST_F(TalkGroupPage, TableThreeInEditionKShowsElevenRows) {
  // The edition has to be set before Open lays out the rows. Table 3 begins at group 3 * 14 + 1 =
  // 43 and is cut to 11 entries here, so it ends at 53.
  EditionScope k(3);
  Open(3);
  EXPECT_EQ(page.RowCount(), 11);
  EXPECT_EQ(Grid().GetRows(), 13);
  EXPECT_EQ(Grid().GetTextMatrix(2, 0), "Grp 43");
  EXPECT_EQ(Grid().GetTextMatrix(12, 0), "Grp 53");
}

TEST_F(TalkGroupPage, TypedHexDigitsOpenTheEditorAndEnterStoresTheId) {
  Open();
  // A letter is a valid first digit in the hex display. It opens the editor and stays in it, so
  // the next four complete ABCDE.
  page.InputChar('a');
  EXPECT_EQ(page.GetFocus(), IDC_TALK_GROUP_EDIT);
  EXPECT_EQ(page.GetDlgItemText(IDC_TALK_GROUP_EDIT), "a");
  page.InputText("bcde");
  page.InputKey(VK_RETURN);
  EXPECT_EQ(page.GetFocus(), IDC_TALK_GROUP_GRID);
  EXPECT_EQ(page.Table().entries[0].id, 0xABCDE);
  EXPECT_EQ(Grid().GetTextMatrix(2, 1), "0ABCDE");
  page.InputText("ffffff");  // above 98967F: the highest ID
  page.InputKey(VK_RETURN);
  EXPECT_EQ(page.Table().entries[0].id, 0x98967F);
  EXPECT_EQ(DataModified, 1);
}

TEST_F(TalkGroupPage, DecimalDisplayRefusesLettersAndAnEighthDigit) {
  fsetTalkGroupId(RadioImage, 0, 0, 0x98967F);
  Open(0, 1);
  EXPECT_EQ(Grid().GetTextMatrix(2, 1), "9999999");
  // With the decimal display a letter does not even open the editor. Of the eight digits typed
  // next, the first seven are kept.
  page.InputChar('a');
  EXPECT_EQ(page.GetFocus(), IDC_TALK_GROUP_GRID);
  page.InputText("12345678");
  page.InputKey(VK_RETURN);
  EXPECT_EQ(page.Table().entries[0].id, 1234567);
}

TEST_F(TalkGroupPage, ClearedIdIsStoredAsOneAndEscapeKeepsTheOldValue) {
  fsetTalkGroupId(RadioImage, 0, 0, 0x55);
  Open();
  page.InputKey(VK_RETURN);
  EXPECT_EQ(page.GetFocus(), IDC_TALK_GROUP_EDIT);
  page.InputKey(VK_BACK);
  page.InputKey(VK_DELETE);
  page.SetDlgItemText(IDC_TALK_GROUP_EDIT, "");
  // Escape discards the emptied text and leaves the sheet open. Enter on the same empty text
  // further down stores 1, as a cleared ID is not stored as 0.
  page.InputKey(VK_ESCAPE);
  EXPECT_EQ(page.Table().entries[0].id, 0x55);
  EXPECT_FALSE(sheet.IsEnded());
  page.InputKey(VK_RETURN);
  page.SetDlgItemText(IDC_TALK_GROUP_EDIT, "");
  page.InputKey(VK_RETURN);
  EXPECT_EQ(page.Table().entries[0].id, 1);
  EXPECT_EQ(Grid().GetTextMatrix(2, 1), "000001");
}

TEST_F(TalkGroupPage, SameTagLeavesDataModifiedAlone) {
  fsetTalkGroupTag(RadioImage, 0, 0, "POLICE");
  Open();
  DataModified = 0;
  GoTo(2, 2);
  // The first Enter opens the editor and the second commits the unchanged tag, which must not mark
  // the data as modified.
  page.InputKey(VK_RETURN);
  page.InputKey(VK_RETURN);
  EXPECT_EQ(DataModified, 0);
  page.InputChar('X');
  page.InputKey(VK_RETURN);
  EXPECT_EQ(page.Table().entries[0].tag, "X");
  EXPECT_EQ(DataModified, 1);
}

struct PickCase {
  const char* name;
  int answer;
  int paging, global;
  const char* shown;
};

class TalkGroupPicker : public TalkGroupPage, public ::testing::WithParamInterface<PickCase> {};

TEST_P(TalkGroupPicker, ChoiceSetsPagingGroupAndGlobal) {
  const PickCase& c = GetParam();
  RadioImage[TalkGroupOffset(0, 0)] = 0x11;  // Global
  Open();
  GoTo(2, 3);
  pickerAnswer = c.answer;
  page.InputKey(VK_RETURN);
  EXPECT_EQ(pickerShown, CP25GroupPage1::kGlobalChoice);
  EXPECT_EQ(page.Table().entries[0].pagingGroup, c.paging);
  EXPECT_EQ(page.Table().entries[0].global, c.global);
  EXPECT_EQ(Grid().GetTextMatrix(2, 3), c.shown);
}

// Choice 16 sets paging group 1 together with the global flag, while choice 1 sets the same group
// without it. Starting from Global shows that a numbered choice or Disable clears the flag and
// that a cancel keeps it.
INSTANTIATE_TEST_SUITE_P(Choices, TalkGroupPicker,
                         ::testing::Values(PickCase{"Global", 16, 1, 1, "Global"},
                                           PickCase{"One", 1, 1, 0, "1"},
                                           PickCase{"Disable", 0, 0, 0, "Disable"},
                                           PickCase{"Fifteen", 15, 15, 0, "15"},
                                           PickCase{"Cancelled", -1, 1, 1, "Global"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TalkGroupPage, ArrowKeysStopAtTheEdges) {
  Open();
  page.InputKey(VK_LEFT);
  EXPECT_EQ(Grid().GetCol(), 1);
  GoTo(2, 3);
  page.InputKey(VK_RIGHT);
  EXPECT_EQ(Grid().GetCol(), 3);
  page.InputKey(VK_UP);
  EXPECT_EQ(Grid().GetRow(), 2);
  // Page Down from row 2 reaches row 14. The first Down then takes the last row, 15, and the
  // second has no effect.
  page.InputKey(VK_NEXT);
  EXPECT_EQ(Grid().GetRow(), 14);
  page.InputKey(VK_DOWN);
  page.InputKey(VK_DOWN);
  EXPECT_EQ(Grid().GetRow(), 15);
  page.InputKey(VK_PRIOR);
  EXPECT_EQ(Grid().GetRow(), 2);
  EXPECT_EQ(Grid().GetTopRow(), 2);
}

TEST_F(TalkGroupPage, CurrentRowIsPaintedInTheLineColour) {
  Open();
  page.InputKey(VK_DOWN);
  CMSFlexGrid& g = Grid();
  EXPECT_EQ(g.CellAt(3, 0).backColor, LineColor);
  EXPECT_EQ(g.CellAt(3, 2).backColor, LineColor);
  // The row left behind must turn white again, or the highlight would trail behind the cursor.
  EXPECT_EQ(g.CellAt(2, 2).backColor, 0xFFFFFFu);
}

TEST_F(TalkGroupPage, HelpContextByColumn) {
  Open();
  GoTo(2, 2);
  EXPECT_EQ(page.GetHelpContext(), 512u);
  // Column 0 is the fixed heading column, set directly here. It reports no help topic and Enter
  // opens no editor on it.
  GoTo(2, 0);
  EXPECT_EQ(page.GetHelpContext(), 0u);
  page.InputKey(VK_RETURN);  // column 0: nothing opens
  sheet.GotoDlgCtrl(IDOK);
  EXPECT_EQ(page.GetHelpContext(), CP25GroupPage1::kHelpContext);
}

TEST_F(TalkGroupPage, OkStoresTheTableAndCancelLeavesTheImageByteIdentical) {
  FillPattern();
  const auto before = Bytes();
  Open(2);
  page.InputChar('7');
  page.InputKey(VK_RETURN);
  sheet.InputClick(IDCANCEL);
  EXPECT_EQ(Bytes(), before);

  // The first sheet has ended with Cancel, so OK is tried with a fresh sheet and page on the same
  // table.
  CPtSheetS second("P25 System");
  CP25GroupPage1 other(IDS_PAGING_LIST_FIRST + 2);
  other.SetTableIndex(2);
  second.AddPage(&other);
  second.Create();
  other.InputFocus(IDC_TALK_GROUP_GRID);
  other.InputChar('7');
  other.InputKey(VK_RETURN);
  second.InputClick(IDOK);
  EXPECT_EQ(fgetTalkGroupId(RadioImage, 0, 2), 7u);
}
}  // namespace

/*
 * Runs the two-page selectable tone sheet from its menu command and checks the grid's texts, keys
 * and tag editor, and what OK or Cancel leaves in the image. SetUp fills both tables with a
 * pattern computed from the entry number, so a test can work out what a cell should show. Open
 * hands a script to the modal sheet; the script moves with GoTo, sends keys to the first page and
 * has to close the sheet itself. Tone picks are answered from toneAnswers, which must be filled
 * before the key that asks for one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Signal/CSelTone.h"
#include "SignalScreenTest.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"
#include "model/DisplayTexts.h"
#include "model/NonStdDcs.h"
#include "model/SelTones.h"
#include "platform/CMSFlexGrid.h"
#include "platform/PropertySheet.h"

namespace {
class SelectableTone : public SignalScreenTest {
 protected:
  void SetUp() override {
    NewDocument(0, 0, 1);
    for (int t = 0; t < 2; ++t) {
      SelTones tones;
      // The index selects the table, so it has to be set before the load and again for any fresh
      // SelTones that should read table 2.
      tones.tableIndex = t;
      tones.LoadFromImage(RadioImage);
      for (int i = 0; i < SelTones::kCount; ++i) {
        SelTone& e = tones.entries[i];
        e.SetName("T" + std::to_string(t) + "-" + std::to_string(i));
        // Kinds run none, CTCSS, DCS, with the encode one step ahead of the decode. Entry 2
        // therefore decodes DCS and encodes nothing.
        e.decodeKind = i % 3;
        // DCS codes start at 100 to reach the user codes, which begin at 106. Entry 8 gets 108,
        // the third user code, and that is the 712 set below.
        e.decodeCode = i % 3 == 2 ? 100 + i % 10 : i;
        e.encodeKind = (i + 1) % 3;
        e.encodeCode = i;
      }
      tones.StoreToImage(RadioImage);
    }
    NonStdDcs user;
    user.LoadFromImage(RadioImage);
    user.entries[2].code = "712";
    user.StoreToImage(RadioImage);
    DataModified = 0;
  }
  void Open(std::function<void(PropertySheet&, CSelTone&)> script) {
    // The script is queued before the command because the command runs the sheet modally and
    // returns after it has ended. A wrong window or page type makes the reference cast throw.
    host.ExpectModal(0, [script](Window& w) {
      auto& sheet = dynamic_cast<PropertySheet&>(w);
      auto& page = dynamic_cast<CSelTone&>(*sheet.GetPage(0));
      page.InputFocus(IDC_SEL_TONE_GRID);
      script(sheet, page);
    });
    mainFrame.OnCommand(ID_SELECTABLE_TONE, BN_CLICKED);
  }
  // Moves the cell directly, without key handling. Rows 0 and 1 are headers, so entry n is on row
  // n + 2.
  static void GoTo(CSelTone& p, long row, long col) {
    p.Cells().Grid().SetRow(row);
    p.Cells().Grid().SetCol(col);
  }
  static std::string Cell(CSelTone& p, long row, long col) {
    return p.Cells().Grid().GetTextMatrix(row, col);
  }
};

TEST_F(SelectableTone, EveryCellIsTheModelsText) {
  Open([&](PropertySheet& sheet, CSelTone& p) {
    EXPECT_EQ(sheet.GetWindowText(), "Selectable Tone");
    EXPECT_EQ(sheet.GetPage(0)->Title(), "ST Table 1");
    EXPECT_EQ(sheet.GetPage(1)->Title(), "ST Table 2");
    const CMSFlexGrid& g = p.Cells().Grid();
    EXPECT_EQ(g.GetRows(), 18);
    EXPECT_EQ(g.GetCols(), 4);
    EXPECT_EQ(Cell(p, 2, 0), " 1");
    EXPECT_EQ(Cell(p, 17, 0), "16");
    EXPECT_EQ(Cell(p, 2, 1), "T0-0 ");
    EXPECT_EQ(Cell(p, 12, 1), "T0-10");
    EXPECT_EQ(Cell(p, 2, 2), "-------");
    EXPECT_EQ(Cell(p, 2, 3), "C-67.0");
    EXPECT_EQ(Cell(p, 3, 2), "C-69.3");
    EXPECT_EQ(Cell(p, 4, 2), "D-" + std::string(VocabText(VocabDcsCodes, 102)) + "  ");
    EXPECT_EQ(Cell(p, 4, 3), "-------");
    EXPECT_EQ(Cell(p, 10, 2), "D-712");  // entry 8: user DCS code 3
    EXPECT_EQ(g.GetTextMatrix(1, 2), "Decode");
    PressCancel(sheet);
  });
}

// Entry 0 starts with no decode kind, so three presses give CTCSS, DCS and none again, and the
// encode cell is changed along with it. On the encode column Space changes the encode alone: entry
// 1 goes from DCS to none.
TEST_F(SelectableTone, SpaceCyclesTheKindsAndTheEncodeFollows) {
  Open([&](PropertySheet& sheet, CSelTone& p) {
    GoTo(p, 2, 2);
    std::vector<std::string> seen;
    for (int k = 0; k < 3; ++k) {
      p.InputKey(VK_SPACE);
      seen.push_back(Cell(p, 2, 2) + "|" + Cell(p, 2, 3));
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"C-67.0|C-67.0", "D-023  |D-023  ", "-------|-------"}));
    GoTo(p, 3, 3);
    p.InputKey(VK_SPACE);
    EXPECT_EQ(Cell(p, 3, 2), "C-69.3");
    EXPECT_EQ(Cell(p, 3, 3), "-------");
    EXPECT_FALSE(sheet.IsEnded());
    PressCancel(sheet);
  });
}

TEST_F(SelectableTone, EnterPicksACodeAndBeepsWithoutAKind) {
  toneAnswers = {12};
  Open([&](PropertySheet& sheet, CSelTone& p) {
    GoTo(p, 3, 2);
    p.InputKey(VK_RETURN);
    ASSERT_EQ(toneRequests.size(), 1u);
    EXPECT_EQ(toneRequests[0].kind, 1);
    // The handler records a request before it fills in the answer, so this is the entry's old code
    // 1, not the picked 12.
    EXPECT_EQ(toneRequests[0].value, 1);
    EXPECT_EQ(p.Tones().entries[1].decodeCode, 12);
    EXPECT_EQ(Cell(p, 3, 2), std::string("C-") + VocabText(VocabCtcssTones, 12));
    GoTo(p, 2, 2);  // kind none
    p.InputKey(VK_RETURN);
    EXPECT_EQ(toneRequests.size(), 1u);
    EXPECT_EQ(host.Beeps().size(), 1u);
    EXPECT_FALSE(sheet.IsEnded());
    PressCancel(sheet);
  });
}

TEST_F(SelectableTone, ATagIsPaddedToFiveAndEscapeKeepsIt) {
  Open([&](PropertySheet& sheet, CSelTone& p) {
    GoTo(p, 2, 1);
    p.InputKey(VK_RETURN);
    EXPECT_EQ(p.GetDlgItemText(IDC_SEL_TONE_EDIT), "T0-0 ");
    EXPECT_EQ(p.Cells().Editor().GetLimitText(), 5);
    p.SetDlgItemText(IDC_SEL_TONE_EDIT, "ZZ");
    p.InputKey(VK_ESCAPE);
    EXPECT_EQ(Cell(p, 2, 1), "T0-0 ");
    // The first Escape closes the editor only; the sheet stays open.
    EXPECT_FALSE(sheet.IsEnded());
    // Typing on the grid opens the editor with new text, so the old tag is replaced and not
    // extended.
    p.InputText("AB");
    p.InputKey(VK_RETURN);
    EXPECT_EQ(Cell(p, 2, 1), "AB   ");
    PressOk(sheet);
  });
  SelTones stored;
  stored.LoadFromImage(RadioImage);
  std::string name;
  stored.entries[0].GetNameText(name);
  EXPECT_EQ(name, "AB   ");
}

TEST_F(SelectableTone, TypedTagsAreCutToFiveAndRefuseControlCharacters) {
  Open([&](PropertySheet& sheet, CSelTone& p) {
    GoTo(p, 4, 1);
    p.InputChar(0x07);  // not printable: the editor stays shut
    EXPECT_EQ(p.GetFocus(), IDC_SEL_TONE_GRID);
    p.InputText("LONGNAME");
    p.InputChar(0x01);
    p.InputKey(VK_RETURN);
    EXPECT_EQ(Cell(p, 4, 1), "LONGN");
    PressCancel(sheet);
  });
}

// Row 5 is entry 3, whose encode kind starts as (3 + 1) % 3 = 1, so one Space makes it 2. The
// second page is never activated, and its table must match the copy read beforehand.
TEST_F(SelectableTone, OnlyTheShownPageIsStored) {
  SelTones second;
  second.tableIndex = 1;
  second.LoadFromImage(RadioImage);
  Open([&](PropertySheet& sheet, CSelTone& p) {
    GoTo(p, 5, 3);
    p.InputKey(VK_SPACE);
    PressOk(sheet);
  });
  SelTones first, after;
  first.LoadFromImage(RadioImage);
  after.tableIndex = 1;
  after.LoadFromImage(RadioImage);
  EXPECT_EQ(first.entries[3].encodeKind, 2);
  for (int i = 0; i < SelTones::kCount; ++i)
    EXPECT_EQ(after.entries[i].encodeKind, second.entries[i].encodeKind) << i;
}

TEST_F(SelectableTone, ArrowsStopAtTheEdgesAndCancelLeavesTheImage) {
  const auto before = Image();
  Open([&](PropertySheet& sheet, CSelTone& p) {
    const CMSFlexGrid& g = p.Cells().Grid();
    p.InputKey(VK_UP);
    EXPECT_EQ(g.GetRow(), 2);
    p.InputKey(VK_LEFT);
    EXPECT_EQ(g.GetCol(), 1);
    GoTo(p, 17, 3);
    p.InputKey(VK_DOWN);
    p.InputKey(VK_RIGHT);
    EXPECT_EQ(g.GetRow(), 17);
    EXPECT_EQ(g.GetCol(), 3);
    // Changes an entry so that Cancel has something to discard; without it the image comparison
    // would prove little.
    p.InputKey(VK_SPACE);
    EXPECT_EQ(p.GetHelpContext(), 447u);
    sheet.SetActivePage(1);
    PressCancel(sheet);
  });
  EXPECT_EQ(Image(), before);
}

TEST_F(SelectableTone, DisabledWithoutADisplay) {
  NewDocument(0, 0, 0);
  CmdUI cmd;
  cmd.id = ID_SELECTABLE_TONE;
  mainFrame.OnUpdateCmdUI(cmd);
  EXPECT_FALSE(cmd.enabled);
  NewDocument(0, 0, 1);
  // The same CmdUI is used again, so the update has to switch the flag back on and not merely
  // leave it alone.
  mainFrame.OnUpdateCmdUI(cmd);
  EXPECT_TRUE(cmd.enabled);
}
}  // namespace

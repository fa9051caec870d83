/*
 * Drives cell editing by keyboard, mouse and picker dialogs, then checks the record and the cell
 * text. Depending on the column, a key opens an edit control over the cell, toggles a check, moves
 * the group's priority or runs a modal picker. Enter commits an open edit, Escape drops it, and
 * switching groups commits it first. Picker tests queue their dialog handler before the key,
 * because the dialog runs inside that key press.
 */
#include "ViewTestEnv.h"
#include "channel/CCellPickDlg.h"
#include "channel/CTonePickDlg.h"

namespace {
using EditTest = ViewTest;

TEST_F(EditTest, TypingADigitOpensTheEditWithItAndEnterCommits) {
  Open();
  Select(1, kColRxFreq);
  view->InputChar('1');
  ASSERT_TRUE(view->IsEditing());
  // The digit that opens the edit replaces the cell's old text instead of being added to it.
  EXPECT_EQ(view->GetDlgItemText(CKM31View::kEditId), "1");
  view->InputText("46.52");
  view->InputKey(VK_RETURN);
  EXPECT_FALSE(view->IsEditing());
  EXPECT_EQ(view->GetFocus(), CKM31View::kGridId);
  EXPECT_EQ(Table().records[1].rxFreq, 14652000);
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(1), kColRxFreq), "146.52000");
}

TEST_F(EditTest, EscapeRestoresTheFrequencyAndKeepsTransmit) {
  Open();
  const std::vector<int> before = Snapshot(Table().records[1]);
  Select(1, kColRxFreq);
  view->InputKey(VK_RETURN);
  ASSERT_TRUE(view->IsEditing());
  view->InputText("999");
  view->InputKey(VK_ESCAPE);
  EXPECT_FALSE(view->IsEditing());
  // The whole record is compared, so a transmit frequency that had followed the abandoned receive
  // text would show up here.
  EXPECT_EQ(Snapshot(Table().records[1]), before);
}

struct TypedCase {
  const char* name;
  int column;
  const char* typed;
  const char* cell;  // the cell afterwards
  bool refused = false;
};

class TypedTextTest : public EditTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTextTest, CommitsOrRefuses) {
  Open();
  Table().records[0].p25RxMode = Table().records[0].p25TxMode = 1;
  view->RefreshAll();
  Select(0, GetParam().column);
  // On a NAC column Enter runs the picker, so the edit control has to be opened by a double click.
  if (ChannelColumnAt(GetParam().column).edit == CellEdit::NacPick)
    Grid().InputCellDoubleClick(view->RowOfChannel(0), GetParam().column);
  else
    view->InputKey(VK_RETURN);
  ASSERT_TRUE(view->IsEditing());
  // Emptied first, so the result depends on the typed text alone and not on what the edit opened
  // with.
  view->Item(CKM31View::kEditId).SetWindowText("");
  view->InputText(GetParam().typed);
  view->InputKey(VK_RETURN);
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(0), GetParam().column), GetParam().cell);
  EXPECT_TRUE(host.Beeps().empty())
      << "a " << (GetParam().refused ? "refused" : "taken") << " text makes no sound";
}

// A comma is taken as the decimal point, letters typed into a frequency are dropped, and malformed
// input leaves the old 146.00000. A TGID is shown in upper case and padded to four digits, so ab1
// becomes 0AB1.
INSTANTIATE_TEST_SUITE_P(
    Cells, TypedTextTest,
    ::testing::Values(TypedCase{"Receive", kColRxFreq, "146,0125", "146.01250"},
                      TypedCase{"ReceiveMalformed", kColRxFreq, "1..46", "146.00000", true},
                      TypedCase{"FilterDropsLetters", kColTxFreq, "14x6.5", "146.50000"},
                      TypedCase{"TgidHex", kColTgid, "ab1", "0AB1"},
                      TypedCase{"NacClamped", kColTxNac, "F7E", "293"},
                      TypedCase{"Tag", kColTag, "ROOF", "\xA0ROOF\xA0"}),
    [](const auto& tp) { return tp.param.name; });

TEST_F(EditTest, GreyCellsAndUnprogrammedRowsDoNotEdit) {
  Open();
  // Index 5 is an unprogrammed channel, so its cells are grey and must ignore both a digit and the
  // space key.
  Select(5, kColRxFreq);
  view->InputChar('1');
  EXPECT_FALSE(view->IsEditing());
  Select(5, kColCompander);
  view->InputKey(VK_SPACE);
  EXPECT_EQ(Table().records[5].compander, 1);  // its own value, unchanged
}

TEST_F(EditTest, SpaceTogglesACheckCell) {
  Open();
  Select(0, kColCompander);
  const int was = Table().records[0].compander;
  view->InputKey(VK_SPACE);
  EXPECT_EQ(Table().records[0].compander, 1 - was);
  // A ticked cell has a blank text behind its picture, so a channel that was ticked now reads as a
  // dash.
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(0), kColCompander), was ? "-" : " ");
}

TEST_F(EditTest, SpaceOnPriorityMovesTheGroupsPriority) {
  Open();
  Select(7, kColPri);
  view->InputKey(VK_SPACE);
  // Priority is kept as a position from 1, so index 7 gives 8; index 2 loses its mark at the same
  // time.
  EXPECT_EQ(Table().priority[0], 8);
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(7), kColPri), "P");
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(2), kColPri), "-");
}

TEST_F(EditTest, SquelchPickerChoiceIsStored) {
  Open();
  Table().records[1].squelchLevel = 9;
  Select(1, kColSquelch);
  int opened = -1;
  host.ExpectModal(CCellPickDlg::kTemplateId, [&](Window& w) {
    // Stored for a check after the dialog closes; it would still be -1 had the picker never run.
    opened = w.Item(CCellPickDlg::kListId).GetCurSel();
    EXPECT_EQ(w.GetWindowText(), "Squelch Level");
    w.InputSelect(CCellPickDlg::kListId, 7);  // "+7"
    w.InputClick(IDOK);
  });
  view->InputKey(VK_SPACE);
  // List positions and levels part after +7: position 7 is level 7, but position 8 is level 9,
  // shown as -1. A position therefore cannot be stored as a level unconverted.
  EXPECT_EQ(opened, 8);  // "-1"
  EXPECT_EQ(Table().records[1].squelchLevel, 7);
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(1), kColSquelch), "+7");
}

TEST_F(EditTest, EnterOnNacPicksAndDoubleClickEdits) {
  Table().records[0].p25RxMode = Table().records[0].p25TxMode = 1;
  // A NAC in this list is the tone in tenths of a hertz: 67.0 gives 670, which is 29E in
  // hexadecimal, and the next entry, 69.3, gives 693.
  Table().records[0].rxNac = 670;
  Open();
  Select(0, kColRxNac);
  host.ExpectModal(CTonePickDlg::kTemplateId, [&](Window& w) {
    EXPECT_EQ(w.Item(CTonePickDlg::kListId).GetCurSel(), 0);
    EXPECT_EQ(w.Item(CTonePickDlg::kListId).GetLBText(0), "67.0    29E");
    w.InputSelect(CTonePickDlg::kListId, 1);
    w.InputClick(IDOK);
  });
  view->InputKey(VK_RETURN);
  EXPECT_EQ(Table().records[0].rxNac, 693);
  EXPECT_FALSE(view->IsEditing());
  Grid().InputCellDoubleClick(view->RowOfChannel(0), kColRxNac);
  EXPECT_TRUE(view->IsEditing());
}

TEST_F(EditTest, F3GivesTheDcsPartner) {
  Table().records[1].p25RxMode = Table().records[1].p25TxMode = 0;
  Table().records[1].rxToneKind = 2;
  Table().records[1].rxDcs = 0;  // 023
  Open();
  Select(1, kColDecTone);
  view->InputKey(VK_F3);
  // 047 is the code that 023 turns into when its signal is inverted.
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(1), kColDecTone), "D-047");
}

TEST_F(EditTest, TonePickerStoresTheChosenCtcss) {
  Table().records[1].p25RxMode = Table().records[1].p25TxMode = 0;
  Table().records[1].rxToneKind = 1;
  Table().records[1].rxCtcss = 0;
  Table().records[1].flatAudio = 0;
  Open();
  Select(1, kColDecTone);
  host.ExpectModal(CTonePickDlg::kTemplateId, [](Window& w) {
    EXPECT_EQ(w.GetWindowText(), "CTCSS Frequency");
    w.InputSelect(CTonePickDlg::kListId, 2);
    // A double click on the list accepts the choice, without a click on OK.
    w.InputDoubleClick(CTonePickDlg::kListId);
  });
  view->InputKey(VK_RETURN);
  EXPECT_EQ(Table().records[1].rxCtcss, 2);
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(1), kColDecTone), "C-71.9");
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(1), kColEncTone), "C-71.9");
}
}  // namespace

namespace {
TEST_F(EditTest, AGroupSwitchWhileEditingCommitsToTheEditedChannelFirst) {
  Open();
  Select(1, kColRxFreq);
  // The first character opens the edit and the rest are typed into it.
  view->InputText("147");
  ASSERT_TRUE(view->IsEditing());
  view->InputKey(VK_F2);
  EXPECT_FALSE(view->IsEditing());
  EXPECT_EQ(Table().records[1].rxFreq, 14700000);
  EXPECT_EQ(Table().currentGroup, 1);
  // The first channel of the new group keeps its starting value, so the typed frequency did not
  // land in the row that took the edited row's place on screen.
  EXPECT_EQ(Table().records[16].rxFreq, 14600000 + 1250 * 16);
}
}  // namespace

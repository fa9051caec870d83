/*
 * Checks the grid core through a small dialog that is both its window and its data source. The
 * dialog hands messages, commands and grid events to the core; the core asks back for cell values
 * and permissions, reports the current entry and returns typed text or cell actions, which the
 * dialog writes into its entries. The tests press keys or click cells and then compare the grid,
 * the entries and the call records. Grid rows start with two header rows, so entry n stands in row
 * n + 2. Entries have to be set before the dialog is created, or the grid must be filled again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessTest.h"
#include "Inc/HStatusDialog.h"
#include "Inc/SignalGrid.h"
#include "TestDialog.h"
#include "model/ChannelTestEnv.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/GridEvent.h"

// A grid screen of every cell kind over a list of 17 entries (the last one
// is the group entry "Grp"), as the signalling screens use the core.
namespace {
namespace signal_grid_test {
constexpr int kGrid = 7101;
constexpr int kEdit = 7100;
constexpr int kPromptNo = 6151;    // "2-Tone System Parameters No."
constexpr int kPromptMoni = 6152;  // "Select Monitor SW..."
const ControlTemplate kControls[] = {
    {kGrid, ControlKind::Grid, "", WS_VISIBLE | WS_TABSTOP, 4, 4, 300, 170, 0},
    {kEdit, ControlKind::Edit, "", WS_BORDER, 4, 4, 40, 10, 0},
    {IDOK, ControlKind::Button, "OK", WS_VISIBLE | WS_TABSTOP, 10, 180, 50, 14, 0},
    {IDCANCEL, ControlKind::Button, "Cancel", WS_VISIBLE | WS_TABSTOP, 70, 180, 50, 14, 0},
};
const DialogTemplate kTemplate = TestDialog(7100, "Grid screen", 310, 200, kControls);

// The null pointer ends the list. Its three texts match the modes 0 to 2 that CellAction steps
// through.
const char* const kModes[] = {"Off", "On ", "Auto", nullptr};
// Two neighbouring columns share the upper header LED so that there is something to merge, and the
// last column is the one ColumnShown hides. The second number is the column width, and the last
// one the prompt number, with 0 for no prompt.
constexpr GridColumn kColumns[] = {
    {0, 480, "", "No", SignalCellKind::Number, SignalCellEdit::None, nullptr, kPromptNo},
    {2, 1400, "", "TAG", SignalCellKind::Tag, SignalCellEdit::Typed, nullptr, kPromptMoni},
    {102, 960, "Tone", "1st", SignalCellKind::Tone, SignalCellEdit::Picker, nullptr, 0},
    {9, 720, "LED", "Mode", SignalCellKind::Choice, SignalCellEdit::Action, kModes, 0},
    {7, 720, "LED", "Flag", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 0},
    {11, 720, "Spare", "Text", SignalCellKind::Text, SignalCellEdit::None, nullptr, 0},
};

struct Entry {
  std::string tag;
  char digit = ' ';
  int mode = 0;
  int flag = 0;
  std::string text;
};

// The core receives this object twice, as dialog and as client, while the members after it are not
// built yet. Entries therefore get their size in the constructor body, and the grid is attached
// only in OnInitDialog.
class GridScreen : public HStatusDialog, public SignalGridClient {
 public:
  explicit GridScreen(GridSteps steps = {})
      : HStatusDialog(kTemplate.id), cells(*this, *this, Layout(steps)) {
    UseTemplate(&kTemplate);
    // Must agree with dataRows in the layout, because CellOf indexes the vector without a check.
    entries.resize(17);
  }
  static GridLayout Layout(GridSteps steps) {
    GridLayout l;
    l.steps = steps;
    l.gridId = kGrid;
    l.editId = kEdit;
    l.dataRows = 17;
    l.columns = kColumns;
    // The help context used while the keys are outside the grid, as on the OK button.
    l.screenHelp = 0x20000 + 7100;
    l.helpBase = 300;
    // Inside the grid the context is helpBase plus the column, held to this cap: column 2 gives
    // 302, and column 4 gives 303 instead of 304. Column 0 gives 0.
    l.helpCap = 3;
    l.groupEntry = 16;
    return l;
  }
  bool OnInitDialog() override {
    HStatusDialog::OnInitDialog();
    // The digit of a tone cell picks the index and the value counts tenths: '3' reads 11000 and
    // shows 1100.0, 'A' reads index 10 and shows 1500.5. The places not listed are zero.
    const int tones[16] = {0, 0, 0, 11000, 0, 0, 0, 0, 0, 0, 15005};
    cells.SetToneTable(tones);
    cells.Attach();
    return true;
  }
  bool PreTranslateMessage(Msg& msg) override {
    // The core sees the message first, so Enter, Esc or Space can serve the grid or its editor
    // before the dialog acts on them.
    return cells.PreTranslate(msg) || HStatusDialog::PreTranslateMessage(msg);
  }
  bool OnCommand(int id, unsigned code) override {
    return cells.OnCommand(id, code) || HStatusDialog::OnCommand(id, code);
  }
  void OnGridEvent(int id, GridEvent& e) override { cells.OnGridEvent(id, e); }
  // As the grid dialogs: Enter passed on from the grid closes nothing.
  void OnOK() override {
    // Without the focus test, an Enter in the grid or its editor could end the dialog as OK.
    if (GetFocus() == IDOK) HStatusDialog::OnOK();
  }

  // Returns a number, a text or both halves empty, and the column kind decides which half is
  // shown. Column 0 falls into the default branch, yet its cell reads "  1" for entry 0 whose text
  // is "x", so the core makes the row number itself.
  CellValue CellOf(int entry, int column) override {
    const Entry& e = entries[entry];
    switch (column) {
      case 1:
        return {0, e.tag};
      case 2:
        return {0, std::string(1, e.digit)};
      case 3:
        return {e.mode, {}};
      case 4:
        return {e.flag, {}};
      default:
        return {0, e.text};
    }
  }
  // Entry 3, grid row 5, is the one that refuses typing even in the typed column.
  bool CanType(int entry, int column) override { return column == 1 && entry != 3; }
  // Keeps a record as entry:column:text, so a test sees where a commit went and how often. The
  // text goes to the tag whatever the column, which holds because CanType admits column 1 only.
  void SetCellText(int entry, int column, const std::string& text) override {
    typed.push_back(std::to_string(entry) + ":" + std::to_string(column) + ":" + text);
    entries[entry].tag = text;
  }
  // Changes the model only; the core rewrites the cell afterwards. The digit flips between blank
  // and '3', the mode runs 0, 1, 2, 0 and the flag toggles.
  void CellAction(int entry, int column) override {
    Entry& e = entries[entry];
    if (column == 2) e.digit = e.digit == ' ' ? '3' : ' ';
    if (column == 3) e.mode = (e.mode + 1) % 3;
    if (column == 4) e.flag = !e.flag;
    ++actions;
  }
  void SetCurrentEntry(int entry) override { current = entry; }
  bool ColumnShown(int column) override { return column != 5; }

  SignalGrid cells;
  std::vector<Entry> entries;
  std::vector<std::string> typed;
  // Stays -1 until the core reports an entry, so a missing report cannot pass for entry 0.
  int current = -1;
  int actions = 0;
};

class SignalGridTest : public HeadlessTest {
 protected:
  void SetUp() override {
    // Set before Create, so that the first fill of the grid already shows these values. The focus
    // then goes to the grid, where the key tests start.
    screen.entries[0] = {"  A B ", '3', 2, 1, "x"};
    screen.entries[1] = {"CALL", 'A', 1, 0, "y"};
    screen.Create();
    screen.InputFocus(kGrid);
  }
  CMSFlexGrid& G() { return screen.cells.Grid(); }
  // Takes grid coordinates, headers included: GoTo(18, 3) selects entry 16. Moving the cell this
  // way also makes the core report the new entry.
  void GoTo(long row, long col) {
    G().SetRow(row);
    G().SetCol(col);
  }
  // Stands before the screen, so the model is built first and destroyed last.
  ChannelEnv env{0, 0, 1};
  GridScreen screen;
};

TEST_F(SignalGridTest, EveryCellIsTheModelsTextInItsKind) {
  CMSFlexGrid& g = G();
  // Two header rows and 17 entries make 19 rows.
  EXPECT_EQ(g.GetRows(), 19);
  EXPECT_EQ(g.GetCols(), 6);
  EXPECT_EQ(g.GetFixedRows(), 2);
  EXPECT_EQ(g.GetFixedCols(), 1);
  EXPECT_EQ(g.GetTextMatrix(2, 0), "  1");
  EXPECT_EQ(g.GetTextMatrix(18, 0), "Grp");
  // The tag stands between two 0xA0 characters, which keep its leading and trailing blanks visible
  // as part of the cell.
  EXPECT_EQ(g.GetTextMatrix(2, 1), "\xA0  A B \xA0");
  EXPECT_EQ(g.GetTextMatrix(2, 2), "3:1100.0");
  EXPECT_EQ(g.GetTextMatrix(3, 2), "A:1500.5");
  EXPECT_EQ(g.GetTextMatrix(4, 2), "-");
  EXPECT_EQ(g.GetTextMatrix(2, 3), "Auto");
  EXPECT_EQ(g.GetTextMatrix(3, 3), "On ");
  // A set flag is a picture over a blank text, a cleared one a dash without a picture.
  EXPECT_EQ(g.GetTextMatrix(2, 4), " ");
  EXPECT_EQ(g.CellAt(2, 4).picture, SignalGrid::kCheckBitmap);
  EXPECT_EQ(g.CellAt(2, 4).pictureAlignment, 3);
  EXPECT_EQ(g.GetTextMatrix(3, 4), "-");
  EXPECT_EQ(g.CellAt(3, 4).picture, 0);
  EXPECT_EQ(g.GetRow(), 2);
  EXPECT_EQ(g.GetCol(), 1);
  EXPECT_EQ(screen.current, 0);
}

TEST_F(SignalGridTest, EqualHeadersMergeAndAHiddenColumnShowsNothing) {
  CMSFlexGrid& g = G();
  EXPECT_EQ(g.GetMergeCells(), 3);
  EXPECT_TRUE(g.GetMergeRow(0));
  EXPECT_TRUE(g.GetMergeRow(1));
  EXPECT_EQ(g.GetTextMatrix(0, 3), "LED");
  EXPECT_EQ(g.GetTextMatrix(0, 4), "LED");
  EXPECT_EQ(g.GetColWidth(1), 1400);
  // The hidden column keeps its place, so the later indexes do not shift; it has width 0, blank
  // headers and text in the window colour.
  EXPECT_EQ(g.GetColWidth(5), 0);
  EXPECT_EQ(g.GetTextMatrix(0, 5), " ");
  EXPECT_EQ(g.GetTextMatrix(1, 5), " ");
  EXPECT_EQ(g.CellAt(2, 5).foreColor, GetSysColor(COLOR_WINDOW));
}

TEST_F(SignalGridTest, WithoutADisplayTheTagIsTwelveBlanks) {
  env.setup.lcdType = 0;
  // The display type is read while filling, so the changed setting shows only after another fill.
  // The twelve blanks come without the 0xA0 wrapper.
  screen.cells.FillGrid();
  EXPECT_EQ(G().GetTextMatrix(2, 1), std::string(12, ' '));
}

TEST_F(SignalGridTest, OnlyTheCurrentRowHasTheLineColour) {
  screen.InputKey(VK_DOWN);
  CMSFlexGrid& g = G();
  EXPECT_EQ(g.GetRow(), 3);
  EXPECT_EQ(screen.current, 1);
  // Column 0 is included: the line colour also covers the fixed column, and the row that was left
  // must be white again in all six.
  for (long c = 0; c < 6; ++c) {
    EXPECT_EQ(g.CellAt(3, c).backColor, LineColor) << c;
    EXPECT_EQ(g.CellAt(2, c).backColor, 0xFFFFFFu) << c;
  }
}

TEST_F(SignalGridTest, TheGroupRowIsEntrySixteen) {
  GoTo(18, 3);
  EXPECT_EQ(screen.current, 16);
  screen.InputKey(VK_SPACE);
  EXPECT_EQ(screen.entries[16].mode, 1);
  EXPECT_EQ(G().GetTextMatrix(18, 3), "On ");
}

TEST_F(SignalGridTest, SpaceAndDoubleClickActAndRewriteTheCell) {
  GoTo(3, 4);
  screen.InputKey(VK_SPACE);
  EXPECT_EQ(G().CellAt(3, 4).picture, SignalGrid::kCheckBitmap);
  // Entry 1 starts in mode 1, so one action brings it to 2, "Auto". Together with the Space above
  // that makes two actions.
  G().InputCellDoubleClick(3, 3);
  EXPECT_EQ(G().GetTextMatrix(3, 3), "Auto");
  EXPECT_EQ(screen.actions, 2);
}

TEST_F(SignalGridTest, DoubleClickOnAHeaderRowDoesNothing) {
  GoTo(2, 3);
  G().InputCellDoubleClick(0, 3);
  EXPECT_EQ(screen.actions, 0);
  EXPECT_EQ(screen.GetFocus(), kGrid);
}

TEST_F(SignalGridTest, EnterEditsTheTagWithoutItsWrapper) {
  screen.InputKey(VK_RETURN);
  EXPECT_EQ(screen.GetFocus(), kEdit);
  // The editor holds the bare tag with its own blanks, and the wrapper comes back when the cell is
  // rewritten after the commit.
  EXPECT_EQ(screen.GetDlgItemText(kEdit), "  A B ");
  EXPECT_EQ(screen.cells.Editor().GetLimitText(), 12);
  screen.SetDlgItemText(kEdit, "NEW ");
  screen.InputKey(VK_RETURN);
  EXPECT_EQ(screen.GetFocus(), kGrid);
  EXPECT_FALSE(screen.cells.Editor().IsWindowVisible());
  EXPECT_EQ(screen.typed, std::vector<std::string>{"0:1:NEW "});
  // N is no hex digit, so it ends the escape. A tag starting with A to F or a digit would need a
  // split literal here.
  EXPECT_EQ(G().GetTextMatrix(2, 1), "\xA0NEW \xA0");
}

TEST_F(SignalGridTest, EscapeRestoresTheTextAndKeepsTheValue) {
  screen.InputKey(VK_RETURN);
  screen.SetDlgItemText(kEdit, "GONE");
  // Esc is used up by the editor: the typed text is dropped and the dialog stays open.
  screen.InputKey(VK_ESCAPE);
  EXPECT_EQ(screen.entries[0].tag, "  A B ");
  EXPECT_EQ(screen.GetFocus(), kGrid);
  EXPECT_FALSE(screen.IsEnded());
}

TEST_F(SignalGridTest, TypingOpensTheEditorWithTheCharacterOnly) {
  // Unlike Enter, a typed character replaces the old tag, so the editor starts with "Q" and not
  // with the old text in front of it.
  screen.InputChar('Q');
  EXPECT_EQ(screen.GetFocus(), kEdit);
  EXPECT_EQ(screen.GetDlgItemText(kEdit), "Q");
  screen.InputText("RS");
  EXPECT_EQ(screen.GetDlgItemText(kEdit), "QRS");
  // A click on another cell commits into the entry the editor was opened on.
  G().InputCellClick(4, 3);
  EXPECT_EQ(screen.typed, std::vector<std::string>{"0:1:QRS"});
}

TEST_F(SignalGridTest, CtrlBackspaceAndRefusedCellsDoNotOpenTheEditor) {
  // Neither a character with Ctrl held nor Backspace counts as text to start an edit with.
  screen.InputChar('Q', MOD_CONTROL);
  screen.InputChar(VK_BACK);
  EXPECT_EQ(screen.GetFocus(), kGrid);
  GoTo(5, 1);  // entry 3: the model refuses typing
  screen.InputChar('Q');
  screen.InputKey(VK_RETURN);
  EXPECT_EQ(screen.GetFocus(), kGrid);
  GoTo(2, 3);  // not a typed column
  screen.InputChar('Q');
  EXPECT_EQ(screen.GetFocus(), kGrid);
}

TEST_F(SignalGridTest, AScrollCommitsTheEditorAndTheLeftColumnBecomesCurrent) {
  screen.InputChar('Z');
  // The editor lies over a cell, so a scroll must close it first. The text goes to entry 0, and
  // the new left column 3 becomes the current one.
  G().InputScrollTo(2, 3);
  EXPECT_EQ(screen.GetFocus(), kGrid);
  EXPECT_EQ(screen.typed, std::vector<std::string>{"0:1:Z"});
  EXPECT_EQ(G().GetCol(), 3);
}

TEST_F(SignalGridTest, PromptAndHelpFollowTheColumn) {
  GoTo(2, 0);
  screen.InputKey(VK_SPACE);
  EXPECT_EQ(screen.StatusText(0), "2-Tone System Parameters No.");
  EXPECT_EQ(screen.cells.GetHelpContext(), 0u);
  GoTo(2, 2);
  EXPECT_EQ(screen.cells.GetHelpContext(), 302u);
  GoTo(2, 4);
  EXPECT_EQ(screen.cells.GetHelpContext(), 303u);  // capped
  screen.GotoDlgCtrl(IDOK);
  EXPECT_EQ(screen.cells.GetHelpContext(), 0x20000u + 7100);
}

// The keys the core moves by, where a layout asks for it: each case presses
// keys from a cell and ends on a row, column and top row.
struct StepCase {
  const char* name;
  GridSteps steps;
  long fromRow, fromCol;
  std::vector<unsigned> keys;
  long row, col, topRow;
};

class GridStepKeys : public HeadlessTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  ChannelEnv env{0, 0, 1};
};

TEST_P(GridStepKeys, MoveTheCellAndStopAtTheEnds) {
  const StepCase& c = GetParam();
  // Made in the test body and not in the fixture, because the steps are fixed when the screen is
  // built and differ by case.
  GridScreen screen(c.steps);
  screen.Create();
  screen.InputFocus(kGrid);
  CMSFlexGrid& g = screen.cells.Grid();
  g.SetRow(c.fromRow);
  g.SetCol(c.fromCol);
  for (unsigned vk : c.keys) screen.InputKey(vk);
  EXPECT_EQ(g.GetRow(), c.row);
  EXPECT_EQ(g.GetCol(), c.col);
  EXPECT_EQ(g.GetTopRow(), c.topRow);
  EXPECT_EQ(screen.current, static_cast<int>(c.row) - 2);  // the entry follows the row
}

// With pages of 9, Page Down goes from row 2 to 11 and sets the top to 3, so rows 3 to 11 fill the
// page; Page Up goes from 18 to 9 and puts that row on top. With PageKeys::Ends, Page Down stops
// on row 17, one short of the last row 18.
INSTANTIATE_TEST_SUITE_P(
    Steps, GridStepKeys,
    ::testing::Values(
        StepCase{"UpStopsOnTheFirstRow", {.rows = true}, 3, 1, {VK_UP, VK_UP}, 2, 1, 2},
        StepCase{"DownStopsOnTheLastRow", {.rows = true}, 17, 1, {VK_DOWN, VK_DOWN}, 18, 1, 2},
        StepCase{"ColumnsStayRightOfColumnZero",
                 {.columns = true},
                 2,
                 1,
                 {VK_LEFT, VK_RIGHT, VK_RIGHT},
                 2,
                 3,
                 2},
        StepCase{"PageDownPutsTheRowAtThePageBottom", PagedRowSteps(9), 2, 1, {VK_NEXT}, 11, 1, 3},
        StepCase{"PageUpPutsTheRowOnTop", PagedRowSteps(9), 18, 1, {VK_PRIOR}, 9, 1, 9},
        StepCase{"DownToTheLastRowScrollsByOne", PagedRowSteps(9), 17, 1, {VK_DOWN}, 18, 1, 3},
        StepCase{"PageDownToTheEndsStopsOnTheNextToLastRow",
                 {.page = PageKeys::Ends},
                 2,
                 1,
                 {VK_NEXT},
                 17,
                 1,
                 17},
        StepCase{"PageUpToTheEndsGoesToTheFirstRow",
                 {.page = PageKeys::Ends},
                 18,
                 1,
                 {VK_PRIOR},
                 2,
                 1,
                 2}),
    [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace signal_grid_test
}  // namespace

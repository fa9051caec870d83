/*
 * Exercises a grid control through the window that owns it: the current cell and its events,
 * copying and pasting a selection, keyboard movement, and cell positions. The fixture makes a grid
 * of 10 rows by 5 columns with 2 fixed rows and 1 fixed column, so data cells begin at row 2,
 * column 1. The grid's events reach the owner, which records them and may change them before the
 * grid goes on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessTest.h"
#include "TestDialog.h"
#include "platform/CMSFlexGrid.h"
#include "platform/Window.h"

namespace {
namespace grid_test {
constexpr int kGrid = 1069;
const ControlTemplate kControls[] = {
    {kGrid, ControlKind::Grid, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 300, 170, 0},
};
const DialogTemplate kTemplate = TestDialog(180, "Grid", 310, 200, kControls);

class GridOwner : public Window {
 public:
  GridOwner() { UseTemplate(&kTemplate); }
  void OnGridEvent(int id, GridEvent& e) override {
    events.push_back(e.kind);
    // Reading the row back inside the event shows that the grid has already moved when it tells
    // its owner.
    if (e.kind == GridEventKind::RowColChange) rowAtChange = Grid(id)->GetRow();
    // The event is passed by reference, so clearing the key code here stops the grid from acting
    // on the key.
    if (e.kind == GridEventKind::KeyDown && e.keyCode == VK_DOWN && swallowDown) e.keyCode = 0;
    if (e.kind == GridEventKind::KeyPress) typed += static_cast<char>(e.keyAscii);
  }
  std::vector<GridEventKind> events;
  long rowAtChange = -1;
  bool swallowDown = false;
  std::string typed;
};

class GridTest : public HeadlessTest {
 protected:
  void SetUp() override {
    owner.Create();
    g = owner.Grid(kGrid);
    ASSERT_NE(g, nullptr);
    g->SetRows(10);
    g->SetCols(5);
    g->SetFixedRows(2);
    g->SetFixedCols(1);
    // Drops whatever events the sizing raised, so front() in a test is the first event of its own
    // steps.
    owner.events.clear();
  }
  GridOwner owner;
  CMSFlexGrid* g = nullptr;
};

TEST_F(GridTest, SettingRowFiresRowColChangeAtOnce) {
  g->SetRow(4);
  EXPECT_EQ(owner.rowAtChange, 4);
  EXPECT_EQ(owner.events.front(), GridEventKind::RowColChange);
  EXPECT_EQ(g->GetRowSel(), 4);
  owner.events.clear();
  g->SetRow(4);  // same cell: no change event
  EXPECT_TRUE(owner.events.empty());
}

TEST_F(GridTest, ClipCopiesAndPastesTheSelection) {
  g->SetTextMatrix(2, 1, "a");
  g->SetTextMatrix(2, 2, "b");
  g->SetTextMatrix(3, 1, "c");
  g->SetTextMatrix(3, 2, "d");
  g->SetRow(2);
  g->SetCol(1);
  // The far corner is set after the cell, because SetRow pulls the selected row along with it.
  g->SetRowSel(3);
  g->SetColSel(2);
  EXPECT_EQ(g->GetClip(), "a\tb\rc\td");
  g->SetRow(5);
  g->SetCol(2);
  g->SetRowSel(6);
  g->SetColSel(3);
  // The selection is rows 5 to 6, columns 2 to 3. "\r\n" counts as one row break, so 3 and 4 land
  // in row 6; 9 would fall in column 4 and "5\t6" in row 7, so they are dropped.
  g->SetClip("1\t2\r\n3\t4\t9\r5\t6");  // beyond the selection is ignored
  EXPECT_EQ(g->GetTextMatrix(5, 2), "1");
  EXPECT_EQ(g->GetTextMatrix(5, 3), "2");
  EXPECT_EQ(g->GetTextMatrix(6, 3), "4");
  EXPECT_EQ(g->GetTextMatrix(5, 4), "");
  EXPECT_EQ(g->GetTextMatrix(7, 2), "");
}

TEST_F(GridTest, KeysNavigateAfterTheKeyDownEvent) {
  owner.InputFocus(kGrid);
  g->SetRow(2);
  g->SetCol(1);
  owner.InputKey(VK_DOWN);
  EXPECT_EQ(g->GetRow(), 3);
  // Shift moves the far corner to column 2 and leaves the current cell in column 1.
  owner.InputKey(VK_RIGHT, MOD_SHIFT);
  EXPECT_EQ(g->GetCol(), 1);
  EXPECT_EQ(g->GetColSel(), 2);
  owner.swallowDown = true;
  owner.InputKey(VK_DOWN);
  EXPECT_EQ(g->GetRow(), 3);
  owner.InputKey(VK_UP);
  owner.InputKey(VK_UP);  // stops at the first data row
  EXPECT_EQ(g->GetRow(), 2);
  owner.InputText("7a");
  EXPECT_EQ(owner.typed, "7a");
}

TEST_F(GridTest, CellGeometryAndVisibility) {
  g->SetColWidth(0, 500);
  g->SetColWidth(1, 1000);
  g->SetColWidth(2, 0);
  g->SetRow(3);
  g->SetCol(3);
  // The columns to the left add up to 500 + 1000 + 0; the hidden column takes no room.
  EXPECT_EQ(g->GetCellLeft(), 1500);
  EXPECT_EQ(g->GetCellTop(), 3 * 240);
  // Five rows fit: the two fixed ones and rows 2 to 4. Row 7 is therefore out of sight, and the
  // click on row 8 has to scroll the top row past 2.
  g->SetClientSize(3000, 5 * 240);
  EXPECT_TRUE(g->GetRowIsVisible(4));
  EXPECT_FALSE(g->GetRowIsVisible(7));
  g->InputCellClick(8, 1);
  EXPECT_EQ(g->GetRow(), 8);
  EXPECT_TRUE(g->GetRowIsVisible(8));
  EXPECT_GT(g->GetTopRow(), 2);
  EXPECT_EQ(g->GetMouseRow(), 8);
}
}  // namespace grid_test
}  // namespace

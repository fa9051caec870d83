/*
 * Checks the grid class on its own, without a view around it. The fixture lays out headers,
 * merging and widths with Setup and then sizes the grid with SetRows; the tests hide, show or
 * paint cells and read the result back through the getters. A parameter table covers how a check
 * cell is painted.
 */
#include <gtest/gtest.h>

#include "channel/CKmwinGrid.h"

namespace {
// A grid of three data rows and four columns of 500 twips.
class KmwinGrid : public ::testing::Test {
 protected:
  KmwinGrid() {
    grid.Setup(3, 4, 2, {"A", "A", "B", " "}, {"a", "b", "c", "d"}, {500, 500, 500, 500});
    // SetRows counts the two header rows too, so 5 leaves data rows 2 to 4.
    grid.SetRows(5);
  }
  CKmwinGrid grid;
};

TEST_F(KmwinGrid, SetupLaysOutHeadersAndMerging) {
  EXPECT_EQ(grid.GetCols(), 4);
  EXPECT_EQ(grid.GetFixedRows(), 2);
  EXPECT_EQ(grid.GetFixedCols(), 0);
  EXPECT_EQ(grid.GetTextMatrix(0, 1), "A");
  EXPECT_EQ(grid.GetTextMatrix(1, 2), "c");
  EXPECT_TRUE(grid.GetMergeRow(0));
  EXPECT_EQ(grid.GetMergeCells(), 3);
  EXPECT_EQ(grid.GetColAlignment(0), 3);
  EXPECT_EQ(grid.GetColAlignment(3), 2);
}

TEST_F(KmwinGrid, HidingBlanksHeadersAndColoursTheData) {
  EXPECT_EQ(grid.ShowColumn(1, 0), 0);
  EXPECT_EQ(grid.GetColWidth(1), 0);
  EXPECT_EQ(grid.GetTextMatrix(0, 1), " ");
  for (long r = 2; r < 5; ++r) EXPECT_EQ(grid.CellAt(r, 1).foreColor, grid.HiddenColor());
  grid.ShowColumn(1, 1);
  EXPECT_EQ(grid.GetColWidth(1), 500);
}

TEST_F(KmwinGrid, AShownP25ColumnTakesEachRowsColourAndKeepsTheCursor) {
  grid.MoveCursor(3, 0);
  grid.SetCellForeColor(CKmwinGrid::kGrey);
  // The cursor is parked away from both the grey cell and the column about to be shown, so the
  // last two checks would catch a cursor left behind by the colouring.
  grid.MoveCursor(4, 3);
  EXPECT_EQ(grid.ShowP25Column(2, 1), 0);
  // Here 0 shows the column and 1 does not, the reverse of the flag that ShowColumn takes.
  EXPECT_EQ(grid.ShowP25Column(2, 0), 1);
  EXPECT_EQ(grid.GetTextMatrix(1, 2), "c");
  EXPECT_EQ(grid.CellAt(3, 2).foreColor, CKmwinGrid::kGrey);
  EXPECT_EQ(grid.GetRow(), 4);
  EXPECT_EQ(grid.GetCol(), 3);
}

struct CheckCase {
  const char* name;
  int value, programmed, visible;
  int picture;
  const char* text;
};

class CheckCellTest : public KmwinGrid, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckCellTest, PaintsPictureAndText) {
  const CheckCase& k = GetParam();
  grid.SetCheckCell(3, 1, k.value, k.programmed, k.visible);
  EXPECT_EQ(grid.CellAt(3, 1).picture, k.picture);
  EXPECT_EQ(grid.GetTextMatrix(3, 1), k.text);
  EXPECT_EQ(grid.CellAt(3, 1).pictureAlignment, 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckCellTest,
                         ::testing::Values(CheckCase{"ProgrammedSet", 1, 1, 1, 190, " "},
                                           CheckCase{"UnprogrammedSet", 1, 0, 1, 193, " "},
                                           CheckCase{"Unset", 0, 1, 1, 0, "-"},
                                           CheckCase{"Hidden", 1, 1, 0, 0, " "}),
                         [](const auto& tp) { return tp.param.name; });
}  // namespace

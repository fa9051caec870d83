#include <gtest/gtest.h>

#include "QtTestApp.h"
#include "platform/CMSFlexGrid.h"
#include "qt/GridWidget.h"

// Ten columns of 100 px and rows of 16 px; column 0 and rows 0-1 fixed.
class GridGeometry : public ::testing::Test {
 protected:
  GridGeometry() {
    grid.SetRows(30);
    grid.SetCols(10);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    for (long c = 0; c < 10; ++c) grid.SetColWidth(c, 1500);
    widget.resize(520, 300);
    widget.Attach(&grid);
  }
  QApplication& app = TestApp();
  CMSFlexGrid grid;
  GridWidget widget;
};

TEST_F(GridGeometry, FixedPartsStayAndTheRestScrollsByCells) {
  EXPECT_EQ(widget.CellRect(0, 0), QRect(0, 0, 100, 16));
  EXPECT_EQ(widget.CellRect(2, 1), QRect(100, 32, 100, 16));
  grid.SetTopRow(10);
  grid.SetLeftCol(4);
  EXPECT_EQ(widget.CellRect(1, 0), QRect(0, 16, 100, 16));     // frozen header
  EXPECT_EQ(widget.CellRect(10, 4), QRect(100, 32, 100, 16));  // first scrolled cell
  EXPECT_TRUE(widget.CellRect(5, 2).isEmpty());                // scrolled away
  long r = 0, c = 0;
  ASSERT_TRUE(widget.CellAt(QPoint(250, 40), r, c));
  EXPECT_EQ(r, 10);
  EXPECT_EQ(c, 5);
}

TEST_F(GridGeometry, HiddenColumnsTakeNoRoom) {
  grid.SetColWidth(2, 0);
  EXPECT_TRUE(widget.CellRect(2, 2).isEmpty());
  EXPECT_EQ(widget.CellRect(2, 3), QRect(200, 32, 100, 16));
}

TEST_F(GridGeometry, PaintsPicturesColoursAndMergedHeaders) {
  grid.SetMergeCells(3);
  grid.SetMergeRow(0, true);
  grid.SetTextMatrix(0, 1, "Frequency");
  grid.SetTextMatrix(0, 2, "Frequency");
  grid.SetRow(4);
  grid.SetCol(2);
  grid.SetCellBackColor(0xDCDCDC);
  grid.SetCellPicture(190);
  const QImage shown = widget.viewport()->grab().toImage();
  const QRgb lines = widget.palette().color(QPalette::Mid).rgb();

  // The cell's own colour, with the dark check mark drawn on it.
  const QRect cell = widget.CellRect(4, 2);
  ASSERT_EQ(cell, QRect(200, 64, 100, 16));
  EXPECT_EQ(shown.pixel(cell.right() - 3, cell.top() + 2), qRgb(0xDC, 0xDC, 0xDC));
  int black = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) black += shown.pixel(x, y) == qRgb(0, 0, 0);
  EXPECT_GE(black, 10) << "the check mark";

  // The header row's two "Frequency" cells are one: no line between them,
  // while the rows below keep theirs.
  EXPECT_NE(shown.pixel(199, 8), lines);
  EXPECT_EQ(shown.pixel(199, 40), lines);
}

// Cell texts sit where the column's alignment puts them and never run into
// the next cell.
TEST_F(GridGeometry, CellTextsFollowTheAlignmentAndStayInTheirCells) {
  grid.SetColAlignment(1, 1);  // left, centred vertically
  grid.SetColAlignment(2, 7);  // right
  grid.SetTextMatrix(2, 1, "88");
  grid.SetTextMatrix(2, 2, "88");
  grid.SetTextMatrix(3, 2, std::string(40, 'W'));  // right-aligned: runs to the left
  grid.SetTextMatrix(4, 1, "88");                  // the same text again, in another place
  const QImage shown = widget.viewport()->grab().toImage();
  // The leftmost and rightmost dark pixels inside a cell (-1: none).
  struct Ink {
    int first = -1, last = -1;
    bool operator==(const Ink&) const = default;
  };
  auto ink = [&](long r, long c) {
    const QRect cell = widget.CellRect(r, c).adjusted(1, 1, -1, -1);
    Ink found;
    for (int x = cell.left(); x <= cell.right(); ++x)
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        if (qGray(shown.pixel(x, y)) < 100) {
          if (found.first < 0) found.first = x - cell.left();
          found.last = x - cell.left();
        }
    return found;
  };
  const auto left = ink(2, 1), right = ink(2, 2), again = ink(4, 1);
  ASSERT_GE(left.first, 0);
  ASSERT_GE(right.first, 0);
  EXPECT_LT(left.first, 5);
  EXPECT_GT(right.last, 92);
  EXPECT_EQ(again, left);
  EXPECT_EQ(ink(3, 1).first, -1) << "the long text is cut at its cell";
  EXPECT_LT(ink(3, 2).first, 5);
}

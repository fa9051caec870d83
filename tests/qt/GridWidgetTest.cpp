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

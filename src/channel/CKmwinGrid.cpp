/*
 * Lays out the channel grid and then shows, hides or paints single columns and cells. Setup has to
 * come first: it stores the column count, widths and headers that the column methods check against
 * and restore from. Cell properties apply to the cell under the cursor, so painting means moving
 * the cursor first, and a method that must leave it in place saves and restores it.
 */
#include "channel/CKmwinGrid.h"

void CKmwinGrid::Setup(int rows, int cols, int fixedRows, const std::vector<std::string>& header0,
                       const std::vector<std::string>& header1, const std::vector<int>& widths) {
  pictures_[0] = 0;
  pictures_[1] = kLightCheck;
  pictures_[2] = 0;
  pictures_[3] = kDarkCheck;
  mouseDown = 0;
  textColor_ = GetSysColor(COLOR_WINDOWTEXT);
  greyColor_ = kGrey;
  hiddenColor_ = GetSysColor(COLOR_WINDOW);
  desktopColor_ = GetSysColor(COLOR_DESKTOP);
  greyTextColor_ = GetSysColor(COLOR_GRAYTEXT);

  dataRows_ = rows;
  colCount_ = cols;
  fixedRowCount_ = fixedRows;
  // Short input vectors are padded with blank headers and zero widths, so a column without a given
  // width starts out hidden; surplus entries are ignored.
  header0_.assign(static_cast<std::size_t>(cols), " ");
  header1_.assign(static_cast<std::size_t>(cols), " ");
  widths_.assign(static_cast<std::size_t>(cols), 0);
  for (int c = 0; c < cols; ++c) {
    const auto i = static_cast<std::size_t>(c);
    if (i < header0.size()) header0_[i] = header0[i];
    if (i < header1.size()) header1_[i] = header1[i];
    if (i < widths.size()) widths_[i] = widths[i];
  }

  // Nothing of the previous layout survives: the grid is cleared first.
  SetRows(0);
  // Only one row is made beyond the fixed ones, whatever the data row count; further rows have to
  // be added after this call.
  SetRows(fixedRows + 1);
  SetCols(cols);
  SetFixedRows(fixedRows);
  SetFixedCols(0);
  for (int c = 0; c < cols; ++c) {
    SetColWidth(c, widths_[static_cast<std::size_t>(c)]);
    SetColAlignment(c, 3);
  }
  if (cols > 3) SetColAlignment(3, 2);
  SetMergeCells(3);
  SetMergeRow(0, true);
  SetMergeRow(1, true);
  for (int c = 0; c < cols; ++c) {
    SetTextMatrix(0, c, header0_[static_cast<std::size_t>(c)]);
    SetTextMatrix(1, c, header1_[static_cast<std::size_t>(c)]);
  }
  SetGridLinesFixed(1);
}

void CKmwinGrid::SetHeader0(int col, const std::string& text) {
  if (col >= 0 && col < colCount_) header0_[static_cast<std::size_t>(col)] = text;
}

const std::string& CKmwinGrid::Header0(int col) const {
  static const std::string none;
  return col >= 0 && col < colCount_ ? header0_[static_cast<std::size_t>(col)] : none;
}

void CKmwinGrid::MoveCursor(long row, long col) {
  SetRow(row);
  SetCol(col);
}

int CKmwinGrid::ShowColumn(int col, int show) {
  if (col < 0 || col >= colCount_) return show;
  const auto i = static_cast<std::size_t>(col);
  if (show == 1) {
    SetColWidth(col, widths_[i]);
    return show;
  }
  SetColWidth(col, 0);
  SetTextMatrix(0, col, " ");
  SetTextMatrix(1, col, " ");
  // The second bound covers a grid with fewer rows than dataRows_: with 2 fixed rows and 3 rows in
  // total, only k = 0 is visited. The cursor stays in the last cell painted.
  for (int k = 0; k < dataRows_ && fixedRowCount_ + k < GetRows(); ++k) {
    MoveCursor(fixedRowCount_ + k, col);
    SetCellForeColor(hiddenColor_);
  }
  return show;
}

int CKmwinGrid::ShowP25Column(int col, int hide) {
  // An unknown column changes nothing and returns the state that was asked for.
  if (col < 0 || col >= colCount_) return hide ? 0 : 1;
  const long row = GetRow(), cur = GetCol();
  const auto i = static_cast<std::size_t>(col);
  const bool show = hide == 0;
  if (show) {
    SetColWidth(col, widths_[i]);
    // Headers a hiding pass blanked come back with the column.
    SetTextMatrix(0, col, header0_[i]);
    SetTextMatrix(1, col, header1_[i]);
  } else {
    SetColWidth(col, 0);
    SetTextMatrix(0, col, " ");
    SetTextMatrix(1, col, " ");
  }
  for (int k = 0; k < dataRows_ && fixedRowCount_ + k < GetRows(); ++k) {
    const long r = fixedRowCount_ + k;
    COLORREF colour = hiddenColor_;
    if (show) {
      // The colour can be read only at the cursor, so column 0 of the row is visited before the
      // target cell.
      MoveCursor(r, 0);
      colour = GetCellForeColor();
    }
    MoveCursor(r, col);
    SetCellForeColor(colour);
  }
  MoveCursor(row, cur);
  return show ? 1 : 0;
}

void CKmwinGrid::SetCheckCell(int row, int col, int value, int programmed, int visible) {
  MoveCursor(row, col);
  int picture = pictures_[0];
  std::string text = " ";
  if (visible != 0) {
    if (value == 1) picture = programmed ? pictures_[3] : pictures_[1];
    // A value of 0 or less shows a dash and 1 shows a picture, dark when programmed; a larger
    // value leaves the cell blank. An invisible cell loses both picture and text.
    text = value <= 0 ? "-" : " ";
  }
  SetCellPicture(picture);
  SetCellPictureAlignment(3);
  SetText(text);
}

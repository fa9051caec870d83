#pragma once
// The cell grid of the screens: the properties and events that the channel
// grid, the File Data editor, the P25 talk-group pages and the signalling
// grids use, with the control's own navigation and selection. A screen binds
// one to the template's grid control with Subclass (or uses Window::Grid(id)).
// Geometry is in twips (15 twips per pixel).
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/GridEvent.h"

class CMSFlexGrid : public Control {
 public:
  CMSFlexGrid();
  ~CMSFlexGrid() override;

  struct Cell {
    std::string text;
    COLORREF foreColor = kDefaultColor;
    COLORREF backColor = kDefaultColor;
    int picture = 0;  // bitmap resource id, 0 = none
    short pictureAlignment = 0;
  };
  static constexpr COLORREF kDefaultColor = 0xFFFFFFFFu;  // the grid's own colour

  long GetRows() const { return rows_; }
  void SetRows(long n);
  long GetCols() const { return cols_; }
  void SetCols(long n);
  long GetFixedRows() const { return fixedRows_; }
  void SetFixedRows(long n);
  long GetFixedCols() const { return fixedCols_; }
  void SetFixedCols(long n);

  // Current cell. Setting Row or Col collapses the selection onto the cell
  // and fires RowColChange (synchronously) when the cell changed.
  long GetRow() const { return row_; }
  void SetRow(long r);
  long GetCol() const { return col_; }
  void SetCol(long c);
  long GetRowSel() const { return rowSel_; }
  void SetRowSel(long r);
  long GetColSel() const { return colSel_; }
  void SetColSel(long c);
  // Moves the current cell to column c with its selection: the selected rows
  // stay, the selected columns move along. Fires as SetCol does.
  void ShiftCol(long c);
  long GetTopRow() const { return topRow_; }
  void SetTopRow(long r);
  long GetLeftCol() const { return leftCol_; }
  void SetLeftCol(long c);

  std::string GetText() const;  // current cell
  void SetText(const std::string& text);
  std::string GetTextMatrix(long r, long c) const;
  void SetTextMatrix(long r, long c, const std::string& text);
  // Selected range as text: cells separated by TAB, rows by CR. Setting it
  // fills the selected range from the current cell.
  std::string GetClip() const;
  void SetClip(const std::string& clip);

  long GetColWidth(long c) const;
  void SetColWidth(long c, long twips);  // 0 hides the column
  long GetRowHeight(long r) const;
  void SetRowHeight(long r, long twips);
  short GetColAlignment(long c) const;
  void SetColAlignment(long c, short alignment);

  long GetMergeCells() const { return mergeCells_; }
  void SetMergeCells(long mode);
  bool GetMergeRow(long r) const;
  void SetMergeRow(long r, bool merge);
  bool GetMergeCol(long c) const;
  void SetMergeCol(long c, bool merge);
  long GetGridLinesFixed() const { return gridLinesFixed_; }
  void SetGridLinesFixed(long style);
  long GetFocusRect() const { return focusRect_; }
  void SetFocusRect(long style);
  bool GetRedraw() const { return redraw_; }
  void SetRedraw(bool redraw);  // true again repaints once

  // Properties of the current cell.
  COLORREF GetCellForeColor() const;
  void SetCellForeColor(COLORREF c);
  COLORREF GetCellBackColor() const;
  void SetCellBackColor(COLORREF c);
  int GetCellPicture() const;
  void SetCellPicture(int bitmapId);
  short GetCellPictureAlignment() const;
  void SetCellPictureAlignment(short a);
  long GetCellLeft() const;  // twips, relative to the grid's client area
  long GetCellTop() const;
  long GetCellWidth() const;
  long GetCellHeight() const;

  long GetMouseRow() const { return mouseRow_; }
  long GetMouseCol() const { return mouseCol_; }
  bool GetRowIsVisible(long r) const;
  bool GetColIsVisible(long c) const;

  const Cell& CellAt(long r, long c) const;  // renderer
  // The renderer's client size in twips (decides visibility and paging).
  // Once a renderer has given it, TopRow and LeftCol never pass the last
  // full page: rows and columns that fit are shown from the first. A size
  // that moves them fires Scroll, as a scroll does.
  void SetClientSize(long widthTwips, long heightTwips);
  long ClientWidth() const { return clientWidth_; }
  long ClientHeight() const { return clientHeight_; }
  // The largest TopRow and LeftCol: the last page shown full.
  long MaxTopRow() const;
  long MaxLeftCol() const;

  // --- User input (renderer and tests): fires the events -----------------------
  void InputCellClick(long r, long c, unsigned mods = 0, short button = 1);
  void InputCellDoubleClick(long r, long c);
  void InputScrollTo(long topRow, long leftCol);
  // The wheel: scrolls the view by rows (up when negative), as the scroll
  // bar does; the current cell and the selection stay, even off view.
  void InputWheel(long rows);
  // Keys come through the owner window's InputKey / InputChar when the grid
  // has the focus; these run the control's part after the chain.
  bool DefaultKey(unsigned vk, unsigned mods);
  bool DefaultChar(unsigned char ch, unsigned mods);
  // Scrolls by whole cells until the cell is fully in view.
  void EnsureVisible(long r, long c);
  // After input that may have moved the current cell from (row, col): a
  // cell that moved is brought whole into view.
  void FollowCursorFrom(long row, long col);
  // True while the Scroll event fires because the cursor moved out of view.
  bool ScrollingToCursor() const { return scrollingToCursor_; }
  // In that event, after the screen changed the columns: scrolls as the
  // event's own scroll did (sideways only after a sideways scroll).
  void ScrollToCursorAgain() { ScrollToCell(row_, col_, followRows_); }

 private:
  // False, after reporting the misuse, for an index outside the grid.
  bool RowOk(long r, const char* use) const;
  bool ColOk(long c, const char* use) const;
  Cell& At(long r, long c);
  void Resize(long rows, long cols);
  void Fire(GridEvent& e);
  void FireSimple(GridEventKind kind);
  void MoveTo(long r, long c, bool extend);
  // EnsureVisible's scroll; rows false leaves TopRow as it is.
  void ScrollToCell(long r, long c, bool rows);
  long ClampTopRow(long r) const;
  long ClampLeftCol(long c) const;
  // TopRow and LeftCol back within their range after the rows, the columns
  // or the room changed; no Scroll event, as for the current cell.
  void ClampScroll();
  // The next column of nonzero width from c in steps of step; c when none.
  long ShownCol(long c, long step) const;
  long VisibleRowCount() const;
  long VisibleColCount() const;
  void Repaint();

  long rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
  long row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  long topRow_ = 1, leftCol_ = 1;
  long mergeCells_ = 0, gridLinesFixed_ = 1, focusRect_ = 1;
  bool redraw_ = true;
  bool scrollingToCursor_ = false;
  bool followRows_ = true;  // the scroll to the cursor may move TopRow
  bool sized_ = false;      // a renderer gave the client size
  long mouseRow_ = 0, mouseCol_ = 0;
  long clientWidth_ = 9600, clientHeight_ = 4800;
  std::vector<Cell> cells_;
  std::vector<long> colWidth_;
  std::vector<long> rowHeight_;
  std::vector<short> colAlignment_;
  std::vector<bool> mergeRow_;
  std::vector<bool> mergeCol_;
};

// An in-cell editor covers the current cell and one pixel round it, so the
// cell's frame does not show through.
void PlaceOverCurrentCell(Control& editor, int gridId, const CMSFlexGrid& grid);

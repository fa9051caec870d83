/*
 * Holds a grid of cells with a current cell, a selection and a scroll position, and turns property
 * changes and user input into repaints and events for the owner window. The cells lie row by row
 * in one vector, which Resize rebuilds along with the per-row and per-column vectors before it
 * pulls the indexes back into range. Setters store the new state before they fire, so a handler
 * sees the result. Arrow and page keys and clicks on scrolled cells end in MoveTo, which also
 * scrolls the target into view. Scrolling by wheel or scroll bar leaves the current cell alone
 * unless a handler moves it.
 */
#include "platform/CMSFlexGrid.h"

#include <algorithm>

#include "platform/Host.h"
#include "platform/Window.h"

namespace {
constexpr long kDefaultColWidth = 960;
constexpr long kDefaultRowHeight = 240;
// Stands in for a cell outside the grid, so CellAt has something to refer to.
const CMSFlexGrid::Cell kNoCell{};

// The largest first scrolled band from which the bands to the end all fit
// the room left by the fixed ones.
template <typename Size>
long LastPageFirst(long count, long fixed, long room, Size size) {
  // Works back from the end. With 10 bands of 240, one of them fixed, and room for 1200, the fixed
  // one leaves 960, four more fit, and the result is 6.
  for (long i = 0; i < fixed && i < count; ++i) room -= size(i);
  // Starting at the last band keeps it reachable even when it alone is larger than the room.
  long first = count - 1;
  for (long i = count - 1; i >= fixed; --i) {
    room -= size(i);
    if (room < 0) break;
    first = i;
  }
  // With all bands fixed, first is still count - 1 and has to be raised to fixed.
  return std::max(first, fixed);
}
}  // namespace

CMSFlexGrid::CMSFlexGrid() {
  // Resize moves the old cells out of cells_, so the vector must match rows_ and cols_ before the
  // first call.
  cells_.resize(static_cast<std::size_t>(rows_ * cols_));
  Resize(rows_, cols_);
}
CMSFlexGrid::~CMSFlexGrid() = default;

// Cells present in both the old and the new size keep their contents. No event fires, even when
// the current cell is pulled back. It is also called with unchanged counts, just for the clamping
// at its end.
void CMSFlexGrid::Resize(long rows, long cols) {
  rows = std::max(0L, rows);
  cols = std::max(0L, cols);
  std::vector<Cell> cells(static_cast<std::size_t>(rows * cols));
  // The index depends on the row length, so the cells are moved one by one: going from 2 to 3
  // columns, cell (1, 0) moves from index 2 to 3.
  for (long r = 0; r < std::min(rows, rows_); ++r)
    for (long c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<std::size_t>(r * cols + c)] =
          std::move(cells_[static_cast<std::size_t>(r * cols_ + c)]);
  cells_ = std::move(cells);
  rows_ = rows;
  cols_ = cols;
  // Existing widths stay; only added columns get the default. The same holds for the other
  // vectors.
  colWidth_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
  colAlignment_.resize(static_cast<std::size_t>(cols), 0);
  mergeCol_.resize(static_cast<std::size_t>(cols), false);
  rowHeight_.resize(static_cast<std::size_t>(rows), kDefaultRowHeight);
  mergeRow_.resize(static_cast<std::size_t>(rows), false);
  // The fixed counts come down first, as the clamps below use them as lower bounds.
  fixedRows_ = std::min(fixedRows_, rows);
  fixedCols_ = std::min(fixedCols_, cols);
  // std::clamp needs its bounds in order, so when all rows are fixed the lower bound drops to the
  // last row. Without rows the bounds are -1 and 0, and an index of 1 becomes 0.
  auto clampRow = [&](long v) {
    return std::clamp(v, std::min(fixedRows_, rows - 1), std::max(0L, rows - 1));
  };
  auto clampCol = [&](long v) {
    return std::clamp(v, std::min(fixedCols_, cols - 1), std::max(0L, cols - 1));
  };
  row_ = clampRow(row_);
  rowSel_ = clampRow(rowSel_);
  col_ = clampCol(col_);
  colSel_ = clampCol(colSel_);
  ClampScroll();
}

long CMSFlexGrid::MaxTopRow() const {
  // Until a renderer has given its size, the default client size is no measure for a last page, so
  // the last row may be on top.
  if (!sized_) return std::max(0L, rows_ - 1);
  return LastPageFirst(rows_, fixedRows_, clientHeight_,
                       [this](long r) { return GetRowHeight(r); });
}

long CMSFlexGrid::MaxLeftCol() const {
  if (!sized_) return std::max(0L, cols_ - 1);
  return LastPageFirst(cols_, fixedCols_, clientWidth_, [this](long c) { return GetColWidth(c); });
}

long CMSFlexGrid::ClampTopRow(long r) const {
  // Falls back to the last row when all rows are fixed. The inner max below keeps the upper bound
  // from dropping under this one.
  const long first = std::min(fixedRows_, rows_ - 1);
  return std::clamp(r, first, std::max(first, MaxTopRow()));
}

long CMSFlexGrid::ClampLeftCol(long c) const {
  const long first = std::min(fixedCols_, cols_ - 1);
  return std::clamp(c, first, std::max(first, MaxLeftCol()));
}

void CMSFlexGrid::ClampScroll() {
  topRow_ = ClampTopRow(topRow_);
  leftCol_ = ClampLeftCol(leftCol_);
}

// The use text names the property in the report. In an empty grid no index passes.
bool CMSFlexGrid::RowOk(long r, const char* use) const {
  if (r >= 0 && r < rows_) return true;
  ReportMisuse("grid " + std::to_string(Id()) + ": " + use + " of row " + std::to_string(r) +
               ", outside 0-" + std::to_string(rows_ - 1));
  return false;
}

bool CMSFlexGrid::ColOk(long c, const char* use) const {
  if (c >= 0 && c < cols_) return true;
  ReportMisuse("grid " + std::to_string(Id()) + ": " + use + " of column " + std::to_string(c) +
               ", outside 0-" + std::to_string(cols_ - 1));
  return false;
}

// Does no bounds check, unlike CellAt, so the index has to be valid already.
CMSFlexGrid::Cell& CMSFlexGrid::At(long r, long c) {
  return cells_[static_cast<std::size_t>(r * cols_ + c)];
}

const CMSFlexGrid::Cell& CMSFlexGrid::CellAt(long r, long c) const {
  if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return kNoCell;
  return cells_[static_cast<std::size_t>(r * cols_ + c)];
}

void CMSFlexGrid::Repaint() {
  // Turning redraw off holds back only this notice; the grid events still fire.
  if (redraw_) Changed(Change::Grid);
}

// The event goes by reference because DefaultKey reads back what a handler made of the key.
// Without an owner it is dropped.
void CMSFlexGrid::Fire(GridEvent& e) {
  if (Window* w = Owner()) w->OnGridEvent(Id(), e);
}

void CMSFlexGrid::FireSimple(GridEventKind kind) {
  GridEvent e;
  e.kind = kind;
  Fire(e);
}

void CMSFlexGrid::SetRows(long n) {
  Resize(n, cols_);
  Repaint();
}

void CMSFlexGrid::SetCols(long n) {
  Resize(rows_, n);
  Repaint();
}

void CMSFlexGrid::SetFixedRows(long n) {
  fixedRows_ = std::clamp(n, 0L, rows_);
  // The counts stay the same; the call moves the cursor, the selection and the top row out of the
  // new fixed rows.
  Resize(rows_, cols_);
  Repaint();
}

void CMSFlexGrid::SetFixedCols(long n) {
  fixedCols_ = std::clamp(n, 0L, cols_);
  Resize(rows_, cols_);
  Repaint();
}

void CMSFlexGrid::SetRow(long r) {
  if (!RowOk(r, "Row")) return;
  // Both flags are worked out before the members change. Setting row 2 while the selection runs
  // from row 2 to 5 moves nothing but collapses the range, so only SelChange fires.
  const bool moved = r != row_;
  const bool selChanged = rowSel_ != r || colSel_ != col_ || moved;
  row_ = rowSel_ = r;
  colSel_ = col_;
  Repaint();
  if (moved) FireSimple(GridEventKind::RowColChange);
  if (selChanged) FireSimple(GridEventKind::SelChange);
}

void CMSFlexGrid::SetCol(long c) {
  if (!ColOk(c, "Col")) return;
  const bool moved = c != col_;
  const bool selChanged = colSel_ != c || rowSel_ != row_ || moved;
  col_ = colSel_ = c;
  rowSel_ = row_;
  Repaint();
  if (moved) FireSimple(GridEventKind::RowColChange);
  if (selChanged) FireSimple(GridEventKind::SelChange);
}

void CMSFlexGrid::ShiftCol(long c) {
  if (!ColOk(c, "Col")) return;
  const long moved = c - col_;
  if (moved == 0) return;
  col_ = c;
  // The far end moves by the same distance but stops at the edges: in a grid of 6 columns, a
  // selection from 3 to 5 shifted to column 4 becomes 4 to 5.
  colSel_ = std::clamp(colSel_ + moved, std::min(fixedCols_, cols_ - 1), cols_ - 1);
  Repaint();
  FireSimple(GridEventKind::RowColChange);
  FireSimple(GridEventKind::SelChange);
}

// Moves only the far corner. The current cell stays, so there is no RowColChange.
void CMSFlexGrid::SetRowSel(long r) {
  if (!RowOk(r, "RowSel") || r == rowSel_) return;
  rowSel_ = r;
  Repaint();
  FireSimple(GridEventKind::SelChange);
}

void CMSFlexGrid::SetColSel(long c) {
  if (!ColOk(c, "ColSel") || c == colSel_) return;
  colSel_ = c;
  Repaint();
  FireSimple(GridEventKind::SelChange);
}

void CMSFlexGrid::SetTopRow(long r) {
  // A row out of range is clamped without a report, and nothing fires if the result is the present
  // top row.
  r = ClampTopRow(r);
  if (r == topRow_) return;
  topRow_ = r;
  Repaint();
  FireSimple(GridEventKind::Scroll);
}

void CMSFlexGrid::SetLeftCol(long c) {
  c = ClampLeftCol(c);
  if (c == leftCol_) return;
  leftCol_ = c;
  Repaint();
  FireSimple(GridEventKind::Scroll);
}

std::string CMSFlexGrid::GetText() const { return CellAt(row_, col_).text; }

void CMSFlexGrid::SetText(const std::string& text) { SetTextMatrix(row_, col_, text); }

std::string CMSFlexGrid::GetTextMatrix(long r, long c) const {
  if (!RowOk(r, "TextMatrix") || !ColOk(c, "TextMatrix")) return {};
  return CellAt(r, c).text;
}

void CMSFlexGrid::SetTextMatrix(long r, long c, const std::string& text) {
  if (!RowOk(r, "TextMatrix") || !ColOk(c, "TextMatrix")) return;
  At(r, c).text = text;
  Repaint();
}

std::string CMSFlexGrid::GetClip() const {
  // The current cell can be any corner of the selection, so the ends are put in order first.
  const long r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
  const long c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
  std::string out;
  for (long r = r0; r <= r1; ++r) {
    if (r > r0) out += '\r';
    for (long c = c0; c <= c1; ++c) {
      if (c > c0) out += '\t';
      out += CellAt(r, c).text;
    }
  }
  return out;
}

// Collects characters into a cell until a TAB or a line end, then writes it and steps on. Cells of
// the selection that the text does not reach keep their old text.
void CMSFlexGrid::SetClip(const std::string& clip) {
  const long r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
  const long c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
  long r = r0, c = c0;
  std::string cell;
  auto put = [&] {
    // Text beyond the selection is still parsed, to keep the position right, but is not written.
    if (r <= r1 && c <= c1) At(r, c).text = cell;
    cell.clear();
  };
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const char ch = clip[i];
    if (ch == '\t') {
      put();
      ++c;
    } else if (ch == '\r' || ch == '\n') {
      put();
      ++r;
      c = c0;
      // CR LF is one row end; without the skip, the LF would count as a second one.
      if (ch == '\r' && i + 1 < clip.size() && clip[i + 1] == '\n') ++i;
    } else {
      cell += ch;
    }
  }
  // The last cell may have no separator after it. An empty rest is not written, so text ending in
  // CR leaves the following row alone.
  if (!cell.empty()) put();
  Repaint();
}

long CMSFlexGrid::GetColWidth(long c) const {
  // An index outside the grid reads as width 0 and is not reported, unlike in the setter.
  return c >= 0 && c < cols_ ? colWidth_[static_cast<std::size_t>(c)] : 0;
}

void CMSFlexGrid::SetColWidth(long c, long twips) {
  if (!ColOk(c, "ColWidth")) return;
  colWidth_[static_cast<std::size_t>(c)] = std::max(0L, twips);
  // Widths decide which columns fit the last page, so the limit for LeftCol may have moved.
  ClampScroll();
  Repaint();
}

long CMSFlexGrid::GetRowHeight(long r) const {
  return r >= 0 && r < rows_ ? rowHeight_[static_cast<std::size_t>(r)] : 0;
}

void CMSFlexGrid::SetRowHeight(long r, long twips) {
  if (!RowOk(r, "RowHeight")) return;
  rowHeight_[static_cast<std::size_t>(r)] = std::max(0L, twips);
  ClampScroll();
  Repaint();
}

short CMSFlexGrid::GetColAlignment(long c) const {
  return c >= 0 && c < cols_ ? colAlignment_[static_cast<std::size_t>(c)] : 0;
}

void CMSFlexGrid::SetColAlignment(long c, short alignment) {
  if (!ColOk(c, "ColAlignment")) return;
  colAlignment_[static_cast<std::size_t>(c)] = alignment;
  Repaint();
}

void CMSFlexGrid::SetMergeCells(long mode) {
  mergeCells_ = mode;
  Repaint();
}

bool CMSFlexGrid::GetMergeRow(long r) const {
  return r >= 0 && r < rows_ && mergeRow_[static_cast<std::size_t>(r)];
}

void CMSFlexGrid::SetMergeRow(long r, bool merge) {
  if (!RowOk(r, "MergeRow")) return;
  mergeRow_[static_cast<std::size_t>(r)] = merge;
  Repaint();
}

bool CMSFlexGrid::GetMergeCol(long c) const {
  return c >= 0 && c < cols_ && mergeCol_[static_cast<std::size_t>(c)];
}

void CMSFlexGrid::SetMergeCol(long c, bool merge) {
  if (!ColOk(c, "MergeCol")) return;
  mergeCol_[static_cast<std::size_t>(c)] = merge;
  Repaint();
}

void CMSFlexGrid::SetGridLinesFixed(long style) {
  gridLinesFixed_ = style;
  Repaint();
}

void CMSFlexGrid::SetFocusRect(long style) {
  focusRect_ = style;
  Repaint();
}

void CMSFlexGrid::SetRedraw(bool redraw) {
  // Stored first because Repaint tests it: switching off sends no notice, switching on sends one.
  redraw_ = redraw;
  Repaint();
}

COLORREF CMSFlexGrid::GetCellForeColor() const { return CellAt(row_, col_).foreColor; }
COLORREF CMSFlexGrid::GetCellBackColor() const { return CellAt(row_, col_).backColor; }
int CMSFlexGrid::GetCellPicture() const { return CellAt(row_, col_).picture; }
short CMSFlexGrid::GetCellPictureAlignment() const { return CellAt(row_, col_).pictureAlignment; }

void CMSFlexGrid::SetCellForeColor(COLORREF c) {
  // An empty grid has no current cell to write to, though row_ and col_ still hold numbers.
  if (rows_ && cols_) At(row_, col_).foreColor = c;
  Repaint();
}

void CMSFlexGrid::SetCellBackColor(COLORREF c) {
  if (rows_ && cols_) At(row_, col_).backColor = c;
  Repaint();
}

void CMSFlexGrid::SetCellPicture(int bitmapId) {
  if (rows_ && cols_) At(row_, col_).picture = bitmapId;
  Repaint();
}

void CMSFlexGrid::SetCellPictureAlignment(short a) {
  if (rows_ && cols_) At(row_, col_).pictureAlignment = a;
  Repaint();
}

long CMSFlexGrid::GetCellLeft() const {
  long x = 0;
  // Fixed columns do not scroll, so their position ignores leftCol_.
  if (col_ < fixedCols_) {
    for (long c = 0; c < col_; ++c) x += GetColWidth(c);
    return x;
  }
  for (long c = 0; c < fixedCols_; ++c) x += GetColWidth(c);
  for (long c = leftCol_; c < col_; ++c) x += GetColWidth(c);
  // A current column scrolled off to the left lies before the view. With one fixed column, widths
  // of 960, leftCol_ 4 and col_ 2, the result is 960 - 1920 = -960.
  for (long c = col_; c < leftCol_; ++c) x -= GetColWidth(c);
  return x;
}

long CMSFlexGrid::GetCellTop() const {
  long y = 0;
  if (row_ < fixedRows_) {
    for (long r = 0; r < row_; ++r) y += GetRowHeight(r);
    return y;
  }
  for (long r = 0; r < fixedRows_; ++r) y += GetRowHeight(r);
  for (long r = topRow_; r < row_; ++r) y += GetRowHeight(r);
  // As for columns, a current row above the view gets a smaller and possibly negative position.
  for (long r = row_; r < topRow_; ++r) y -= GetRowHeight(r);
  return y;
}

long CMSFlexGrid::GetCellWidth() const { return GetColWidth(col_); }
long CMSFlexGrid::GetCellHeight() const { return GetRowHeight(row_); }

bool CMSFlexGrid::GetRowIsVisible(long r) const {
  if (r < 0 || r >= rows_) return false;
  if (r < fixedRows_) return true;
  if (r < topRow_) return false;
  long y = 0;
  for (long k = 0; k < fixedRows_; ++k) y += GetRowHeight(k);
  for (long k = topRow_; k < r; ++k) y += GetRowHeight(k);
  // The top edge decides, so a row that is cut off at the bottom still counts as visible.
  return y < clientHeight_;
}

bool CMSFlexGrid::GetColIsVisible(long c) const {
  if (c < 0 || c >= cols_) return false;
  if (c < fixedCols_) return true;
  if (c < leftCol_) return false;
  long x = 0;
  for (long k = 0; k < fixedCols_; ++k) x += GetColWidth(k);
  for (long k = leftCol_; k < c; ++k) x += GetColWidth(k);
  // Only the left edge is tested, so a zero-width column inside the room counts as visible too.
  return x < clientWidth_;
}

void CMSFlexGrid::SetClientSize(long widthTwips, long heightTwips) {
  clientWidth_ = std::max(1L, widthTwips);
  clientHeight_ = std::max(1L, heightTwips);
  // Must be set before ClampScroll, since the limits ignore the client size until then.
  sized_ = true;
  const long top = topRow_, left = leftCol_;
  ClampScroll();
  // An editor open over a cell ends as for any scroll, not left over another.
  if (topRow_ != top || leftCol_ != left) FireSimple(GridEventKind::Scroll);
}

// Counts the whole rows that fit below the fixed ones, which is the step of the page keys: a
// height of 4800 with rows of 240 and one fixed gives 19. The minimum of 1 keeps those keys moving
// when not even one row fits.
long CMSFlexGrid::VisibleRowCount() const {
  long y = 0, n = 0;
  for (long k = 0; k < fixedRows_; ++k) y += GetRowHeight(k);
  for (long r = topRow_; r < rows_; ++r) {
    y += GetRowHeight(r);
    if (y > clientHeight_) break;
    ++n;
  }
  return std::max(1L, n);
}

long CMSFlexGrid::VisibleColCount() const {
  long x = 0, n = 0;
  for (long k = 0; k < fixedCols_; ++k) x += GetColWidth(k);
  for (long c = leftCol_; c < cols_; ++c) {
    x += GetColWidth(c);
    if (x > clientWidth_) break;
    ++n;
  }
  return std::max(1L, n);
}

void CMSFlexGrid::EnsureVisible(long r, long c) { ScrollToCell(r, c, true); }

void CMSFlexGrid::ScrollToCell(long r, long c, bool rows) {
  long top = topRow_, left = leftCol_;
  // Fixed rows do not scroll, so a target among them needs no change of the top row.
  if (rows && r >= fixedRows_) {
    if (r < top) top = r;
    // Drops one row at a time from the top until the rows down to r fit. With a height of 4800,
    // rows of 240, one fixed and top at 1, going to row 25 ends with top at 7. A row taller than
    // the room stops the loop as top row itself.
    while (top < r) {
      long y = 0;
      for (long k = 0; k < fixedRows_; ++k) y += GetRowHeight(k);
      for (long k = top; k <= r; ++k) y += GetRowHeight(k);
      if (y <= clientHeight_) break;
      ++top;
    }
  }
  if (c >= fixedCols_) {
    if (c < left) left = c;
    while (left < c) {
      long x = 0;
      for (long k = 0; k < fixedCols_; ++k) x += GetColWidth(k);
      for (long k = left; k <= c; ++k) x += GetColWidth(k);
      if (x <= clientWidth_) break;
      ++left;
    }
  }
  if (top != topRow_ || left != leftCol_) {
    topRow_ = top;
    leftCol_ = left;
    Repaint();
    // A Scroll handler may call ScrollToCursorAgain, which enters this method again before the
    // outer event is over, so the outer values are saved and put back.
    const bool outer = scrollingToCursor_, outerRows = followRows_;
    scrollingToCursor_ = true;
    followRows_ = rows;
    FireSimple(GridEventKind::Scroll);
    scrollingToCursor_ = outer;
    followRows_ = outerRows;
  }
}

void CMSFlexGrid::FollowCursorFrom(long row, long col) {
  // A cell that has not moved may stay out of view, so input elsewhere does not undo a scroll.
  if (row != row_ || col != col_) EnsureVisible(row_, col_);
}

// With column 3 hidden, a step of 1 from column 2 gives 4. Returning c when nothing is left makes
// the arrow key stay put.
long CMSFlexGrid::ShownCol(long c, long step) const {
  for (long k = c + step; k >= fixedCols_ && k < cols_; k += step)
    if (GetColWidth(k) > 0) return k;
  return c;
}

void CMSFlexGrid::MoveTo(long r, long c, bool extend) {
  // Clamping here lets callers pass targets beyond the edge, such as row - 1 from the first row.
  // In an empty grid both bounds are -1, and the test below leaves before that is stored.
  r = std::clamp(r, std::min(fixedRows_, rows_ - 1), rows_ - 1);
  c = std::clamp(c, std::min(fixedCols_, cols_ - 1), cols_ - 1);
  if (rows_ <= 0 || cols_ <= 0) return;
  const long oldRow = row_, oldCol = col_, oldRowSel = rowSel_, oldColSel = colSel_;
  // Extending keeps the current cell as the anchor and moves only the far corner.
  if (extend) {
    rowSel_ = r;
    colSel_ = c;
  } else {
    row_ = rowSel_ = r;
    col_ = colSel_ = c;
  }
  // May fire Scroll ahead of the events below. These compare the members as they are afterwards,
  // so a move made by a Scroll handler counts too.
  EnsureVisible(r, c);
  Repaint();
  if (row_ != oldRow || col_ != oldCol) FireSimple(GridEventKind::RowColChange);
  if (row_ != oldRow || col_ != oldCol || rowSel_ != oldRowSel || colSel_ != oldColSel)
    FireSimple(GridEventKind::SelChange);
}

bool CMSFlexGrid::DefaultKey(unsigned vk, unsigned mods) {
  GridEvent e;
  e.kind = GridEventKind::KeyDown;
  e.keyCode = static_cast<short>(vk);
  e.shift = static_cast<short>(mods & 7);
  Fire(e);
  // A handler that sets the code to 0 has used up the key, which then counts as handled.
  if (e.keyCode == 0) return true;
  // Taken from the event again, because a handler may have put another key in its place.
  vk = static_cast<unsigned short>(e.keyCode);
  const bool extend = mods & MOD_SHIFT;
  // With Shift the step starts at the far corner, so repeated presses keep growing or shrinking
  // the selection.
  const long fromRow = extend ? rowSel_ : row_;
  const long fromCol = extend ? colSel_ : col_;
  switch (vk) {
    case VK_UP:
      MoveTo(fromRow - 1, fromCol, extend);
      return true;
    case VK_DOWN:
      MoveTo(fromRow + 1, fromCol, extend);
      return true;
    // Hidden (zero-width) columns are stepped over: the cursor stays in sight.
    case VK_LEFT:
      MoveTo(fromRow, ShownCol(fromCol, -1), extend);
      return true;
    case VK_RIGHT:
      MoveTo(fromRow, ShownCol(fromCol, 1), extend);
      return true;
    case VK_PRIOR:
      MoveTo(fromRow - VisibleRowCount(), fromCol, extend);
      return true;
    case VK_NEXT:
      MoveTo(fromRow + VisibleRowCount(), fromCol, extend);
      return true;
    case VK_HOME:
      // Without Ctrl, Home and End change only the column.
      MoveTo((mods & MOD_CONTROL) ? fixedRows_ : fromRow, fixedCols_, extend);
      return true;
    case VK_END:
      MoveTo((mods & MOD_CONTROL) ? rows_ - 1 : fromRow, cols_ - 1, extend);
      return true;
    default:
      return false;
  }
}

// The grid changes no text itself; what a typed character does is up to the owner's handler.
bool CMSFlexGrid::DefaultChar(unsigned char ch, unsigned mods) {
  GridEvent e;
  e.kind = GridEventKind::KeyPress;
  e.keyAscii = ch;
  e.shift = static_cast<short>(mods & 7);
  Fire(e);
  return true;
}

void CMSFlexGrid::InputCellClick(long r, long c, unsigned mods, short button) {
  Window* w = Owner();
  if (!w) return;
  // Set before anything is sent, so handlers can ask which cell the mouse is on.
  mouseRow_ = r;
  mouseCol_ = c;
  const long fromRow = row_, fromCol = col_;
  // The owner sees the button first and may keep it from the grid.
  const bool left = button == 1;
  if (w->InputMouse(Id(), left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, mods)) return;
  w->InputFocus(Id());
  GridEvent e;
  e.kind = GridEventKind::MouseDown;
  e.button = button;
  e.shift = static_cast<short>(mods & 7);
  Fire(e);
  // A click on a fixed cell or outside the grid still sends the events but does not move the
  // cursor.
  if (button == 1 && r >= fixedRows_ && c >= fixedCols_ && r < rows_ && c < cols_)
    MoveTo(r, c, (mods & MOD_SHIFT) != 0);
  // The same event is sent again with a new kind, which keeps the button and the modifiers.
  e.kind = GridEventKind::MouseUp;
  Fire(e);
  if (left) FireSimple(GridEventKind::Click);
  // A handler may have taken the grid from its window, so the owner is compared before w gets the
  // release.
  if (Owner() == w) w->InputMouse(Id(), left ? WM_LBUTTONUP : WM_RBUTTONUP, mods);
  // MoveTo has already shown the clicked cell; this brings in a cell that a handler made current
  // afterwards.
  FollowCursorFrom(fromRow, fromCol);
}

void CMSFlexGrid::InputCellDoubleClick(long r, long c) {
  Window* w = Owner();
  if (!w) return;
  InputCellClick(r, c);
  // Set once more, as handlers run by the click may have caused other mouse input.
  mouseRow_ = r;
  mouseCol_ = c;
  w->InputDoubleClick(Id());
  FireSimple(GridEventKind::DblClick);
}

void CMSFlexGrid::InputScrollTo(long topRow, long leftCol) {
  const long oldTop = topRow_, oldLeft = leftCol_, fromRow = row_, fromCol = col_;
  // Both directions are set before the event, so a diagonal scroll fires Scroll once.
  topRow_ = ClampTopRow(topRow);
  leftCol_ = ClampLeftCol(leftCol);
  if (topRow_ != oldTop || leftCol_ != oldLeft) {
    Repaint();
    FireSimple(GridEventKind::Scroll);
  }
  // A screen may make the new left column current: that column comes into
  // view, and the view keeps its rows.
  if (row_ != fromRow || col_ != fromCol) ScrollToCell(row_, col_, false);
}

// Overshooting either end is fine, as InputScrollTo clamps the row.
void CMSFlexGrid::InputWheel(long rows) { InputScrollTo(topRow_ + rows, leftCol_); }

// The extra pixel on each side shifts the origin by -1 and adds 2 to the size: a cell at 960 twips
// and 960 wide gives x 63 and width 66.
void PlaceOverCurrentCell(Control& editor, int gridId, const CMSFlexGrid& grid) {
  constexpr long kTwipsPerPixel = 15;
  const auto px = [](long twips, long more) {
    return static_cast<int>(twips / kTwipsPerPixel + more);
  };
  editor.MoveWindowPixels(gridId, px(grid.GetCellLeft(), -1), px(grid.GetCellTop(), -1),
                          px(grid.GetCellWidth(), 2), px(grid.GetCellHeight(), 2));
}

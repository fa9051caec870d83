/*
 * Paints a grid from the state of a CMSFlexGrid and turns mouse, wheel and scroll bar input into
 * calls on it. The grid owns the scroll position, the current cell and the selection; the widget
 * works out the bands on screen afresh from it for each paint and each hit test. Input handlers
 * change the grid first and then call Refresh, which sets the scroll bars from the grid and asks
 * for a repaint. Sizes go to the grid in twips and come back as pixels, 15 twips to the pixel.
 */
#include "qt/GridWidget.h"

#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QWheelEvent>

#include "channel/ChooseLineColor.h"
#include "platform/CMSFlexGrid.h"
#include "platform/Messages.h"
#include "qt/GridScrollBar.h"
#include "qt/QtKeys.h"
#include "qt/ResourceImage.h"

namespace {
// A COLORREF keeps red in its low byte, then green, then blue: 0x0000FF is pure red and gives
// QColor(255, 0, 0).
QColor FromColorRef(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The grid's alignment numbers: 0-2 left, 3-5 centre, 6-8 right, each
// top/centre/bottom; 9 (general) reads as left-centre.
Qt::Alignment FromGridAlignment(short a) {
  if (a < 0 || a > 8) return Qt::AlignLeft | Qt::AlignVCenter;
  static const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  // The quotient picks the column side, the remainder the height: 7 gives 7 / 3 = 2, right, and 7
  // % 3 = 1, centre.
  return h[a / 3] | v[a % 3];
}

// Rounds down to whole pixels for sizes from zero up: 100 twips are 6 pixels, not 7. Convert edges
// rather than sizes, or the lost fractions add up over a screen of rows.
int ToPixels(long twips) { return static_cast<int>(twips / GridWidget::kTwipsPerPixel); }

COLORREF ToColorRef(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// The system colour dialog of the grid's current-row colour, fully open.
bool ChooseColor(Window*, COLORREF& colour, COLORREF* custom) {
  for (int i = 0; i < 16 && custom; ++i) QColorDialog::setCustomColor(i, FromColorRef(custom[i]));
  QWidget* owner = QApplication::activeWindow();
  const QColor chosen = QColorDialog::getColor(FromColorRef(colour), owner);
  if (owner) owner->activateWindow();  // the keys go back to the grid
  // Copied back before the result is looked at, so custom colours defined in the dialog are kept
  // even when it is cancelled.
  for (int i = 0; i < 16 && custom; ++i) custom[i] = ToColorRef(QColorDialog::customColor(i));
  // A cancelled dialog gives an invalid colour; the caller's colour then stays as it was.
  if (!chosen.isValid()) return false;
  colour = ToColorRef(chosen);
  return true;
}
}  // namespace

GridWidget::GridWidget(QWidget* parent) : QAbstractScrollArea(parent) {
  // A static's initialiser runs once, so the first grid widget made installs the handler for the
  // whole program.
  static const bool chooserInstalled = [] {
    SetColorDialogHandler(ChooseColor);
    return true;
  }();
  (void)chooserInstalled;
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(true);
  // Must come before the connects below: the scroll area deletes the bar it replaces, and a
  // connection made to that one would be lost with it.
  setVerticalScrollBar(new GridScrollBar(Qt::Vertical, this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto scrolled = [this] {
    // SyncScrollBars moves the bars too, and that emits valueChanged; without this test the grid's
    // own state would come back to it as user input.
    if (syncing_ || !grid_) return;
    grid_->InputScrollTo(verticalScrollBar()->value(), horizontalScrollBar()->value());
    Refresh();
  };
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
}

void GridWidget::Attach(CMSFlexGrid* grid) {
  grid_ = grid;
  // A hidden widget's viewport is laid out only when it shows: the grid
  // gets its size then, from the resize.
  if (grid_ && isVisible())
    grid_->SetClientSize(long(viewport()->width()) * kTwipsPerPixel,
                         long(viewport()->height()) * kTwipsPerPixel);
  Refresh();
}

void GridWidget::Refresh() {
  // With redraw off, neither the bars nor the picture follow, and nothing is remembered for later:
  // Refresh has to be called again once it is on. Without a grid it goes on, to empty the bars and
  // the viewport.
  if (grid_ && !grid_->GetRedraw()) return;
  SyncScrollBars();
  viewport()->update();
}

namespace {
// The bands on screen along one axis: the fixed ones, then from the first
// scrolled one until the room is full; hidden (size 0) ones take no room.
// Edges fall where the grid's twips put them, so a band is whole on screen
// exactly when the grid counts it whole in its client size.
template <typename Size>
std::vector<GridWidget::Band> Bands(long count, long fixed, long first, int room, Size twips) {
  std::vector<GridWidget::Band> out;
  long at = 0;
  auto add = [&](long i) {
    const long size = twips(i);
    if (size <= 0) return;
    // The running position stays in twips and both edges are converted from it, so rounding never
    // builds up. Three rows of 100 twips get the edges 0, 6, 13 and 20: heights of 6, 7 and 7
    // pixels without a gap.
    const int start = ToPixels(at), end = ToPixels(at + size);
    // A band too thin for a pixel is left out, but its twips still count towards the next one's
    // place.
    if (end > start) out.push_back({i, start, end - start});
    at += size;
  };
  fixed = std::min(fixed, count);
  for (long i = 0; i < fixed; ++i) add(i);
  // Starting no earlier than the fixed count keeps a fixed band from being listed twice. The test
  // looks at the band's starting edge, so the last one may be cut off by the end of the room.
  for (long i = std::max(first, fixed); i < count && ToPixels(at) < room; ++i) add(i);
  return out;
}
}  // namespace

std::vector<GridWidget::Band> GridWidget::VisibleRows() const {
  if (!grid_) return {};
  return Bands(grid_->GetRows(), grid_->GetFixedRows(), grid_->GetTopRow(), viewport()->height(),
               [this](long r) { return grid_->GetRowHeight(r); });
}

std::vector<GridWidget::Band> GridWidget::VisibleCols() const {
  if (!grid_) return {};
  return Bands(grid_->GetCols(), grid_->GetFixedCols(), grid_->GetLeftCol(), viewport()->width(),
               [this](long c) { return grid_->GetColWidth(c); });
}

void GridWidget::SyncScrollBars() {
  syncing_ = true;
  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  if (!grid_) {
    v->setRange(0, 0);
    h->setRange(0, 0);
  } else {
    long fixedRows = grid_->GetFixedRows(), fixedCols = grid_->GetFixedCols();
    // The bar's values are row numbers: with one fixed row it starts at 1, the first row that can
    // scroll.
    v->setRange(int(fixedRows), int(grid_->MaxTopRow()));
    // The page is the number of scrolling rows on screen, a cut one included: 12 bands with 2
    // fixed rows page by 10. It is at least 1, so that paging still moves in a very low window.
    v->setPageStep(std::max(1, int(VisibleRows().size()) - int(fixedRows)));
    // Set after the range, since a scroll bar clamps its value to the range it has at the time.
    v->setValue(int(grid_->GetTopRow()));
    h->setRange(int(fixedCols), int(grid_->MaxLeftCol()));
    h->setPageStep(std::max(1, int(VisibleCols().size()) - int(fixedCols)));
    h->setValue(int(grid_->GetLeftCol()));
  }
  syncing_ = false;
}

QRect GridWidget::CellRect(long row, long col) const {
  QRect rect;
  for (const Band& r : VisibleRows())
    if (r.index == row)
      for (const Band& c : VisibleCols())
        if (c.index == col) rect = QRect(c.start, r.start, c.size, r.size);
  return rect;
}

bool GridWidget::CellAt(const QPoint& p, long& row, long& col) const {
  // Row and column are found separately, so one of them may be written even when the result is
  // false; use them only after true.
  bool hasRow = false, hasCol = false;
  for (const Band& r : VisibleRows())
    if (p.y() >= r.start && p.y() < r.start + r.size) row = r.index, hasRow = true;
  for (const Band& c : VisibleCols())
    if (p.x() >= c.start && p.x() < c.start + c.size) col = c.index, hasCol = true;
  return hasRow && hasCol;
}

QImage GridWidget::Picture(int bitmapId) {
  auto it = pictures_.find(bitmapId);
  if (it != pictures_.end()) return *it;
  const QImage image = ResourceImage::Bitmap(bitmapId);
  // An image that came back null is stored as well, so a missing bitmap is looked up once and not
  // at every paint.
  pictures_.insert(bitmapId, image);
  return image;
}

void GridWidget::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), palette().color(QPalette::Window));
  // Cleared before the test for a grid, so that LastPainted is empty once a detached widget has
  // painted.
  painted_.clear();
  if (!grid_) return;
  std::vector<Band> rows = VisibleRows(), cols = VisibleCols();
  for (const Band& r : rows) PaintRow(p, r, cols);
  // Vertical merges of columns that ask for them: equal texts below each
  // other are drawn again as one cell over the single ones.
  if (grid_->GetMergeCells() != 0) {
    for (const Band& c : cols) {
      if (!grid_->GetMergeCol(c.index)) continue;
      // Each pass takes one run of equal texts, from i up to but not including j, and goes on at
      // j: for A, A, B the first run is 0 to 2, the next starts at 2. Only rows on screen are
      // compared, so a run cut by scrolling is centred in its visible part.
      for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i + 1;
        std::string text = grid_->GetTextMatrix(rows[i].index, c.index);
        while (j < rows.size() && grid_->GetTextMatrix(rows[j].index, c.index) == text) ++j;
        if (j - i > 1) {
          const auto& cell = grid_->CellAt(rows[i].index, c.index);
          bool fixed = rows[i].index < grid_->GetFixedRows() || c.index < grid_->GetFixedCols();
          QRect rect(c.start, rows[i].start, c.size,
                     rows[j - 1].start + rows[j - 1].size - rows[i].start);
          p.fillRect(rect, cell.backColor != CMSFlexGrid::kDefaultColor
                               ? FromColorRef(cell.backColor)
                               : palette().color(fixed ? QPalette::Button : QPalette::Base));
          p.setPen(palette().color(QPalette::Mid));
          // An outline one pixel wide covers one pixel more than the rectangle's width and height;
          // taking one off keeps it inside the cell.
          p.drawRect(rect.adjusted(0, 0, -1, -1));
          p.setPen(palette().color(fixed ? QPalette::ButtonText : QPalette::Text));
          DrawCellText(p, rect.adjusted(2, 1, -2, -1),
                       FromGridAlignment(grid_->GetColAlignment(c.index)),
                       QString::fromLatin1(text.c_str()));
        }
        i = j;
      }
    }
  }
  if (hasFocus() && grid_->GetFocusRect() != 0) {
    QRect current = CellRect(grid_->GetRow(), grid_->GetCol());
    // The current cell may be scrolled away or hidden; its rectangle is then empty and no focus
    // frame is drawn.
    if (!current.isEmpty()) {
      QPen pen(palette().color(QPalette::Text), grid_->GetFocusRect() == 2 ? 2 : 1, Qt::DotLine);
      p.setPen(pen);
      p.drawRect(current.adjusted(1, 1, -2, -2));
    }
  }
}

void GridWidget::PaintRow(QPainter& p, const Band& row, const std::vector<Band>& cols) {
  const long r = row.index;
  const bool fixedRow = r < grid_->GetFixedRows();
  const long merge = grid_->GetMergeCells();
  // The row has to ask for merging as well as the grid, and with merge setting 4 only fixed rows
  // join their cells.
  const bool mergeRow = merge != 0 && grid_->GetMergeRow(r) && (merge != 4 || fixedRow);
  // The selection may run up or left from the current cell, so its ends are sorted: Row 7 with
  // RowSel 3 covers rows 3 to 7.
  const long selTop = std::min(grid_->GetRow(), grid_->GetRowSel());
  const long selBottom = std::max(grid_->GetRow(), grid_->GetRowSel());
  const long selLeft = std::min(grid_->GetCol(), grid_->GetColSel());
  const long selRight = std::max(grid_->GetCol(), grid_->GetColSel());
  const QColor lines = palette().color(QPalette::Mid);

  for (std::size_t i = 0; i < cols.size();) {
    const long c = cols[i].index;
    const std::string text = grid_->GetTextMatrix(r, c);
    std::size_t j = i + 1;
    if (mergeRow)
      while (j < cols.size() && grid_->GetTextMatrix(r, cols[j].index) == text) ++j;
    // From the start of the run's first column to the end of its last. The first column's cell
    // gives the whole run its colours, picture and alignment.
    QRect rect(cols[i].start, row.start, cols[j - 1].start + cols[j - 1].size - cols[i].start,
               row.size);
    const bool fixed = fixedRow || c < grid_->GetFixedCols();
    const auto& cell = grid_->CellAt(r, c);
    // The current cell keeps its normal colours within the selection, as do fixed cells and runs
    // of more than one column.
    const bool selected = !fixed && j - i == 1 && r >= selTop && r <= selBottom && c >= selLeft &&
                          c <= selRight && !(r == grid_->GetRow() && c == grid_->GetCol());

    // Later choices win: first the palette's colour, then the cell's own, then the selection's
    // highlight.
    QColor back = palette().color(fixed ? QPalette::Button : QPalette::Base);
    if (cell.backColor != CMSFlexGrid::kDefaultColor) back = FromColorRef(cell.backColor);
    QColor fore = palette().color(fixed ? QPalette::ButtonText : QPalette::Text);
    if (cell.foreColor != CMSFlexGrid::kDefaultColor) fore = FromColorRef(cell.foreColor);
    if (selected) {
      back = palette().color(QPalette::Highlight);
      fore = palette().color(QPalette::HighlightedText);
    }
    p.fillRect(rect, back);
    // One-pixel lines as thin rectangles: a line through the stroker costs
    // far more, and a screen of cells draws hundreds.
    if (fixed && grid_->GetGridLinesFixed() == 2) {  // inset
      const QColor light = palette().color(QPalette::Light);
      p.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), light);
      p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), light);
    }
    // Drawn after the light inset edges, so the grey lines win at the corners. A QRect's right and
    // bottom are its last pixels inside, so neighbouring cells do not overlap.
    p.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), lines);
    p.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), lines);

    if (cell.picture != 0) {
      QImage image = Picture(cell.picture);
      if (!image.isNull()) {
        QRect inner = rect.adjusted(1, 1, -1, -1);
        // The picture keeps its own size and is only placed within the lines; the text is drawn
        // over it afterwards.
        QRect target = QStyle::alignedRect(
            Qt::LeftToRight, FromGridAlignment(cell.pictureAlignment), image.size(), inner);
        p.drawImage(target, image);
      }
    }
    p.setPen(fore);
    const QString shown = QString::fromLatin1(text.data(), qsizetype(text.size()));
    DrawCellText(p, rect.adjusted(2, 1, -2, -1), FromGridAlignment(grid_->GetColAlignment(c)),
                 shown);
    painted_.push_back({r, c, shown});
    i = j;
  }
}

// Cell texts repeat down the columns ("Off", "Wide", the dashes of an unused
// tone): each is laid out once, then drawn from its glyph positions.
void GridWidget::DrawCellText(QPainter& p, const QRect& box, Qt::Alignment align,
                              const QString& text) {
  if (text.isEmpty() || box.isEmpty()) return;
  // The text alone is the key: every cell must be drawn in the widget's one font, and changeEvent
  // drops the layouts when that changes.
  auto it = texts_.constFind(text);
  if (it == texts_.cend()) {
    constexpr qsizetype kMostTexts = 4096;  // a grid's worth of distinct texts
    // A full cache is emptied whole, and before the insert, so the iterator taken from the insert
    // stays good.
    if (texts_.size() >= kMostTexts) texts_.clear();
    QStaticText laid(text);
    // Without this, Qt would guess the format, and a cell text that looks like markup would be
    // shown as rich text.
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), p.font());
    it = texts_.insert(text, laid);
  }
  const QSizeF size = it->size();
  qreal x = box.x(), y = box.y();
  // Text wider than its box gets a negative offset: 80 pixels centred in 60 start 10 to the left,
  // and the clip below cuts both ends evenly.
  if (align & Qt::AlignHCenter) x += (box.width() - size.width()) / 2;
  if (align & Qt::AlignRight) x += box.width() - size.width();
  if (align & Qt::AlignVCenter) y += (box.height() - size.height()) / 2;
  if (align & Qt::AlignBottom) y += box.height() - size.height();
  const bool fits = size.width() <= box.width() && size.height() <= box.height();
  if (!fits) {
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
  }
  p.drawStaticText(QPointF(x, y), *it);
  if (!fits) p.restore();
}

void GridWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) texts_.clear();
  QAbstractScrollArea::changeEvent(event);
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Once the window's layout is done: a screen ending an edit the new room
  // moved may show a box, which must not run inside that layout.
  QMetaObject::invokeMethod(this, &GridWidget::FollowRoom, Qt::QueuedConnection);
}

void GridWidget::FollowRoom() {
  // Runs from the event queue, so the grid may have been detached since the resize. The size is
  // read now, not taken from the event, and thus is the latest one.
  if (grid_)
    grid_->SetClientSize(long(viewport()->width()) * kTwipsPerPixel,
                         long(viewport()->height()) * kTwipsPerPixel);
  Refresh();
}

bool GridWidget::SecondClick(const QMouseEvent& event) const {
  const QPoint moved = event.position().toPoint() - pressAt_;
  // A negative row means that no press is open to be paired: the last one missed the cells or was
  // used up by a double-click.
  return pressRow_ >= 0 && event.button() == pressButton_ &&
         event.timestamp() - pressTime_ < quint64(QApplication::doubleClickInterval()) &&
         moved.manhattanLength() <= QApplication::styleHints()->mouseDoubleClickDistance();
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  long r = pressRow_, c = pressCol_;
  // Has to be asked before the fields below are overwritten, or the press would be compared with
  // itself.
  const bool second = SecondClick(*event);
  pressAt_ = event->position().toPoint();
  pressTime_ = event->timestamp();
  pressButton_ = event->button();
  // Forgotten until a cell is hit, so a press beside the cells leaves nothing for a later click to
  // act on.
  if (!second) pressRow_ = pressCol_ = -1;
  if (!grid_ || (!second && !CellAt(pressAt_, r, c))) return;
  pressRow_ = r;
  pressCol_ = c;
  // Every button but the right one counts as 1, and so also starts a drag.
  short button = event->button() == Qt::RightButton ? 2 : 1;
  dragging_ = button == 1;
  grid_->InputCellClick(r, c, QtKeys::Modifiers(event->modifiers()), button);
  Refresh();
}

void GridWidget::mouseMoveEvent(QMouseEvent* event) {
  long r = 0, c = 0;
  if (!grid_ || !dragging_ || !CellAt(event->position().toPoint(), r, c)) return;
  // Fixed cells end no selection: dragging over them leaves it at the last cell reached.
  if (r < grid_->GetFixedRows() || c < grid_->GetFixedCols()) return;
  if (r == grid_->GetRowSel() && c == grid_->GetColSel()) return;
  // Dragging stretches the selection from the current cell.
  grid_->SetRowSel(r);
  grid_->SetColSel(c);
  Refresh();
}

void GridWidget::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  long r = pressRow_, c = pressCol_;
  // Asked before the press is forgotten on the next line, since without a pressed row it is always
  // false.
  const bool pressed = SecondClick(*event);
  pressRow_ = pressCol_ = -1;  // a third click starts afresh
  // The first click may have scrolled its cut row into view: the
  // double-click belongs to the cell that click was aimed at.
  if (!grid_ || (!pressed && !CellAt(event->position().toPoint(), r, c))) return;
  grid_->InputCellDoubleClick(r, c);
  Refresh();
}

void GridWidget::wheelEvent(QWheelEvent* event) {
  if (!grid_) return;
  // A notch (120) is three rows; smaller steps add up until they make a row.
  constexpr int kPerRow = 120 / 3;
  const int delta = event->angleDelta().y();
  // Turning the other way drops the leftover, so the new direction does not first have to work it
  // off.
  if ((delta > 0 && wheelRest_ < 0) || (delta < 0 && wheelRest_ > 0)) wheelRest_ = 0;
  wheelRest_ += delta;
  // Division rounds towards zero, so both directions behave alike: a delta of 50 gives 1 row and
  // leaves 10, one of -50 gives -1 and leaves -10.
  const int rows = wheelRest_ / kPerRow;
  wheelRest_ -= rows * kPerRow;
  if (rows != 0) grid_->InputWheel(-rows);
  event->accept();
  Refresh();
}

// Scrolling is by whole cells from the grid state, never by pixels.
void GridWidget::scrollContentsBy(int, int) {}

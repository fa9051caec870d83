#pragma once
#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <vector>

class CMSFlexGrid;
class Window;

// Draws a platform grid: fixed rows and columns stay in place, the rest
// scrolls by whole cells from TopRow / LeftCol; equal neighbouring texts of
// merged rows share one cell. Clicks, drags and the wheel go to the grid's
// input operations; keys reach it through the owner window's key chain.
class GridWidget : public QAbstractScrollArea {
  Q_OBJECT
 public:
  static constexpr int kTwipsPerPixel = 15;

  explicit GridWidget(QWidget* parent = nullptr);

  struct Band {  // one row or column on screen
    long index;
    int start;
    int size;
  };

  // The grid and the window whose control it is (nullptr: nothing shown).
  void Attach(CMSFlexGrid* grid);
  CMSFlexGrid* Grid() const { return grid_; }
  // Follows the grid state (after a change or Redraw back on).
  void Refresh();

  // Display geometry of a cell in viewport pixels; empty when not shown.
  QRect CellRect(long row, long col) const;
  // The cell under a viewport point; false outside the cells.
  bool CellAt(const QPoint& p, long& row, long& col) const;

  // What the last paint drew, cell by cell (merged cells once).
  struct PaintedCell {
    long row;
    long col;
    QString text;
  };
  const std::vector<PaintedCell>& LastPainted() const { return painted_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;

 private:
  std::vector<Band> VisibleRows() const;
  std::vector<Band> VisibleCols() const;
  void SyncScrollBars();
  // The grid takes the viewport's size as its room.
  void FollowRoom();
  // True for the second press of a double-click on the last press's place.
  bool SecondClick(const QMouseEvent& event) const;
  QImage Picture(int bitmapId);
  void PaintRow(QPainter& p, const Band& row, const std::vector<Band>& cols);
  // Draws a cell's text in box as drawText would, clipped to the box.
  void DrawCellText(QPainter& p, const QRect& box, Qt::Alignment align, const QString& text);

  CMSFlexGrid* grid_ = nullptr;
  QHash<int, QImage> pictures_;
  QHash<QString, QStaticText> texts_;  // laid out once, in the grid's font
  bool syncing_ = false;
  bool dragging_ = false;
  // The cell of the last press: the second click of a double-click acts on
  // it, though the first may have scrolled another row under the pointer.
  long pressRow_ = -1, pressCol_ = -1;
  QPoint pressAt_;
  quint64 pressTime_ = 0;
  Qt::MouseButton pressButton_ = Qt::NoButton;
  int wheelRest_ = 0;  // wheel turn not yet a whole row (touchpads, fine wheels)
  std::vector<PaintedCell> painted_;
};

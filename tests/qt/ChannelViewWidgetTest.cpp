/*
 * Drives a channel view hosted in a Qt main window and checks what the user would see there. The
 * fixture fills a table of two groups, creates the frame, then the view with the frame as its
 * parent, and finds the widget that draws the view's grid. The tests act through the view, the
 * scroll bar or Qt events, then compare painted cells, geometry, tool tips or recorded commands.
 * Paint() has to run before Painted(), which reads only the last paint.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include "../channel/ViewTestEnv.h"
#include "QtTestApp.h"
#include "qt/GridWidget.h"
#include "qt/MainWindow.h"
#include "qt/PaneBar.h"
#include "qt/QtHost.h"
#include "qt/TextFit.h"
#include "qt/WindowView.h"

namespace {
// Keeps the ids of the commands that reach the frame, in order of arrival, before the base class
// handles them.
class FrameWindow : public Window {
 public:
  WindowKind Kind() const override { return WindowKind::Frame; }
  bool OnCommand(int id, unsigned code) override {
    commands.push_back(id);
    return Window::OnCommand(id, code);
  }
  std::vector<int> commands;
};

// The channel view as the main window's form, over the largest group a
// mobile set allows.
class ChannelViewWidget : public ::testing::Test {
 protected:
  ChannelViewWidget() : env(0, 0, 1) {
    TheOptionState = &options;
    ChannelTable& t = *env.table;
    // The counts must add up to totalChannels: 255 + 246 = 501. They are set before
    // PopulateChannels gets the table, and group 0 then gives the grid its 257 rows: 255 channels
    // under two header lines.
    std::fill(std::begin(t.groupCounts), std::end(t.groupCounts), 0);
    t.groupCounts[0] = 255;
    t.groupCounts[1] = 246;
    t.groupCount = 2;
    t.totalChannels = 501;
    PopulateChannels(t);
    t.SetGroup(0);
    std::fill(ItemVisible, ItemVisible + kItemGroupCount, 1);
    FixedColumns = 0;
    host.SetMainWindow(&window);
    window.resize(800, 600);
    frame.Create();
    view.Create(&frame);
    window.show();
    grid = window.findChild<GridWidget*>();
  }
  ~ChannelViewWidget() override {
    // The view goes while the host and window members still exist. The global pointer is then put
    // back, because options dies with the fixture.
    view.DestroyWindow();
    TheOptionState = saved;
  }
  // Paints now and returns the painted texts by (row, column).
  void Paint() { image = grid->grab(); }
  // The text the last paint drew in a cell ("<none>" when not painted).
  QString Painted(long row, long col) const {
    for (const auto& cell : grid->LastPainted())
      if (cell.row == row && cell.col == col) return cell.text;
    return QStringLiteral("<none>");
  }

  QApplication& app = TestApp();
  ViewSettingsGuard settings;
  ChannelEnv env;
  OptionState options;
  // This initializer runs before the constructor body replaces the pointer, so it holds the
  // earlier value.
  OptionState* saved = TheOptionState;
  QtHost host;
  MainWindow window;
  FrameWindow frame;
  CKM31View view;
  GridWidget* grid = nullptr;
  QPixmap image;
};

TEST_F(ChannelViewWidget, ShowsHeaderLinesAndScrollsThroughTheRows) {
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(window.centralWidget(), grid->parentWidget());
  EXPECT_EQ(grid->Grid(), &view.Grid());
  ASSERT_EQ(view.Grid().GetRows(), 257);

  Paint();
  EXPECT_EQ(Painted(0, kColRxFreq), "Frequency");  // merged with Transmit
  EXPECT_EQ(Painted(1, kColRxFreq), "Receive");
  // Two header lines come first, so row r shows channel r - 1: row 2 shows 1, row 200 shows 199
  // and row 256 shows 255.
  EXPECT_EQ(Painted(2, kColChn), "  1");
  EXPECT_EQ(Painted(200, kColChn), "<none>");

  grid->verticalScrollBar()->setValue(200);
  EXPECT_EQ(view.Grid().GetTopRow(), 200);
  Paint();
  EXPECT_EQ(Painted(1, kColChn), "Chn");  // the header lines stay
  EXPECT_EQ(Painted(200, kColChn), "199");
  EXPECT_EQ(Painted(200, kColRxFreq), "148.47500");
  EXPECT_EQ(Painted(2, kColChn), "<none>");

  // Only what is on screen is painted.
  const int rowsOnScreen = grid->viewport()->height() / 16 + 1;
  // Header cells are left out of the count. The limit allows one row per 16 px plus one that is
  // partly visible: a 400 px viewport gives 400 / 16 + 1 = 26 rows.
  long painted = 0;
  for (const auto& cell : grid->LastPainted()) painted += cell.row >= 2;
  EXPECT_LE(painted, long(rowsOnScreen) * kChannelColumns);
  EXPECT_GT(painted, 0);

  grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
  Paint();
  EXPECT_EQ(Painted(256, kColChn), "255");
}

TEST_F(ChannelViewWidget, TheCellEditorOpensOverTheCell) {
  view.Grid().SetRow(view.RowOfChannel(3));
  view.Grid().SetCol(kColRxFreq);
  view.InputChar('1');
  ASSERT_TRUE(view.IsEditing());
  QLineEdit* editor = nullptr;
  // The window may hold other line edits, so the editor is picked by being visible and holding
  // just the typed character.
  for (QLineEdit* e : window.findChildren<QLineEdit*>())
    if (e->isVisibleTo(&window) && e->text() == "1") editor = e;
  ASSERT_NE(editor, nullptr);
  const QRect cell = grid->CellRect(view.RowOfChannel(3), kColRxFreq);
  // The cell is in viewport coordinates and the editor in its parent's, so both are mapped to the
  // window before they are compared. The editor reaches one pixel past the cell on each side,
  // hence the width + 2.
  const QPoint cellTopLeft = grid->viewport()->mapTo(&window, cell.topLeft());
  const QPoint editorTopLeft = editor->parentWidget()->mapTo(&window, editor->geometry().topLeft());
  EXPECT_EQ(editorTopLeft, cellTopLeft - QPoint(1, 1));
  EXPECT_EQ(editor->width(), cell.width() + 2);
}
}  // namespace

TEST_F(ChannelViewWidget, ResizingTheMainWindowStretchesTheGrid) {
  ASSERT_NE(grid, nullptr);
  view.ShowWindow(true);
  QWidget* form = grid->parentWidget();
  // Growing first and then shrinking shows that the grid follows both ways.
  for (QSize size : {QSize(1000, 700), QSize(820, 640)}) {
    window.resize(size);
    QCoreApplication::processEvents();
    // QRect::right() is left + width - 1, so the added 1 gives the true edge: in a form 1000 px
    // wide, right() must be 984.
    EXPECT_EQ(grid->geometry().right() + 1, form->width() - 15);
    EXPECT_EQ(grid->geometry().bottom() + 1, form->height() - 15);
  }
}

TEST_F(ChannelViewWidget, RightClickOverTheGridSendsTheChosenCommandToTheFrame) {
  ASSERT_NE(grid, nullptr);
  QStringList offered;
  // Runs inside the menu's own loop: picks Copy as the user would.
  QTimer::singleShot(0, [&offered] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no menu open, offered stays empty and the comparison of its entries fails.
    if (!menu) return;
    for (QAction* a : menu->actions()) {
      offered << a->text();
      if (a->data().toInt() == CKM31View::kEditCopy) menu->setActiveAction(a);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &enter);
  });
  const QPoint at(30, 40);
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
  // The menu's loop runs inside this call, so the timer had to be started first.
  QCoreApplication::sendEvent(grid->viewport(), &click);
  QCoreApplication::processEvents();
  EXPECT_EQ(offered,
            (QStringList{QStringLiteral("&Copy\tCtrl+C"), QStringLiteral("&Paste\tCtrl+V")}));
  EXPECT_EQ(frame.commands, std::vector<int>{CKM31View::kEditCopy});
}

// A printer name or product type longer than its field shows on one line,
// smaller or elided, with the whole text as tool tip; never half a line.
TEST_F(ChannelViewWidget, LongFieldTextsShowWholeOrElidedWithAToolTip) {
  WindowView* form = host.ViewOf(view);
  ASSERT_NE(form, nullptr);
  const std::string printer = "Office LaserJet Professional P1102w on the second floor";
  view.SetDlgItemText(CKM31View::kPrinterId, printer);
  auto* label = qobject_cast<QLabel*>(form->WidgetFor(CKM31View::kPrinterId));
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->wordWrap());
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
  EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height());
  // U+2026 is the ellipsis: this name does not fit, so the label ends elided and only the tool tip
  // keeps the whole text.
  EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
  EXPECT_EQ(label->toolTip().toStdString(), printer);

  auto* list = qobject_cast<QComboBox*>(form->WidgetFor(CKM31View::kProductListId));
  ASSERT_NE(list, nullptr);
  for (int i = 0; i < list->count(); ++i) {
    view.Item(CKM31View::kProductListId).SetCurSel(i);
    const QString item = list->currentText();
    const int room = TextFit::RoomOf(list).width();
    // An item that fits must have no tool tip, so one set for a longer item selected earlier has
    // to be cleared.
    if (list->fontMetrics().horizontalAdvance(item) > room)
      EXPECT_EQ(list->toolTip(), item) << "item " << i;
    else
      EXPECT_TRUE(list->toolTip().isEmpty()) << "item " << i;
  }
}

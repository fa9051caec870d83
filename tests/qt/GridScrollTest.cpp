#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <optional>

#include "ModalScript.h"
#include "RunningProgram.h"
#include "VirtualRadio.h"
#include "channel/CKM31View.h"
#include "menus/128_mainframe.h"
#include "model/ChannelTable.h"
#include "model/RadioImage.h"
#include "model/ShellGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/ManualClock.h"
#include "qt/GridWidget.h"
#include "qt/MainWindow.h"

// What every grid of the program shows, read back from its widget as the
// user sees it: after the rows or the room change, the rows from the top
// when they fit, else a full page; after the cursor moves, the current
// cell whole on view.
namespace {
std::string S(const QString& s) { return s.toStdString(); }
std::string N(long n) { return std::to_string(n); }

// The first column the widget draws, to read the rows by.
long ShownColumn(const GridWidget& w) {
  for (long c = 0; c < w.Grid()->GetCols(); ++c)
    if (!w.CellRect(0, c).isEmpty()) return c;
  return -1;
}

// Empty when the rows shown are all rows from the top or a full last page.
std::string RowsFault(GridWidget& w) {
  QApplication::processEvents();
  const CMSFlexGrid& g = *w.Grid();
  const long col = ShownColumn(w), fixed = g.GetFixedRows(), rows = g.GetRows();
  if (col < 0) return "no column shown";
  long top = -1, last = -1;
  QRect lastRect;
  for (long r = fixed; r < rows; ++r) {
    const QRect rect = w.CellRect(r, col);
    if (rect.isEmpty()) continue;
    if (top < 0) top = r;
    last = r;
    lastRect = rect;
  }
  if (top < 0) return rows > fixed ? "no row shown of " + N(rows) : "";
  if (top == fixed) return "";
  const std::string shown = "rows " + N(top) + "-" + N(last) + " of " + N(rows);
  const int blank = w.viewport()->height() - (lastRect.y() + lastRect.height());
  if (last == rows - 1 && blank >= g.GetRowHeight(top - 1) / GridWidget::kTwipsPerPixel)
    return shown + " over a blank band of " + N(blank) + " px";
  if (!w.verticalScrollBar()->isVisible()) return shown + " with no scroll bar";
  return "";
}

// Empty when the current cell is whole on view.
std::string CursorFault(GridWidget& w) {
  QApplication::processEvents();
  const CMSFlexGrid& g = *w.Grid();
  const QRect rect = w.CellRect(g.GetRow(), g.GetCol());
  const std::string at = "cursor " + N(g.GetRow()) + "," + N(g.GetCol()) + " (top row " +
                         N(g.GetTopRow()) + ", left column " + N(g.GetLeftCol()) + ")";
  if (rect.isEmpty()) return at + " off view";
  if (rect.y() + rect.height() > w.viewport()->height() ||
      rect.x() + rect.width() > w.viewport()->width())
    return at + " cut";
  return "";
}

// The faults seen, each with what was done before it.
class Faults {
 public:
  void Rows(GridWidget& w, const std::string& after) { Add(after, RowsFault(w)); }
  void Cursor(GridWidget& w, const std::string& after) {
    Add(after, RowsFault(w));
    Add(after, CursorFault(w));
  }
  std::string Text() const { return text_; }

 private:
  void Add(const std::string& after, const std::string& fault) {
    if (fault.empty() || count_++ >= 8) return;
    text_ += "\n  after " + after + ": " + fault;
  }
  std::string text_;
  int count_ = 0;
};

void Key(GridWidget& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QApplication::processEvents();
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target ? target : &w, key, mods);
}

// The user's moves over a grid with the keys, the scroll bar, the wheel
// and the mouse, each followed by what it must leave on view.
void WorkTheGrid(GridWidget& w, Faults& faults) {
  const CMSFlexGrid& g = *w.Grid();
  faults.Rows(w, "opening");
  // The keys reach the grid as a click on its current cell gives them.
  const QRect current = w.CellRect(g.GetRow(), g.GetCol());
  if (!w.hasFocus() && !current.isEmpty())
    QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, current.center());
  const long rows = g.GetRows(), cols = g.GetCols();
  for (long i = 1; i < std::min(rows, 40L); ++i) {
    Key(w, Qt::Key_Down);
    faults.Cursor(w, "Down " + N(i));
  }
  for (int i = 1; i <= 3; ++i) {
    Key(w, Qt::Key_PageDown);
    faults.Cursor(w, "Page Down " + N(i));
  }
  for (int i = 1; i <= 3; ++i) {
    Key(w, Qt::Key_PageUp);
    faults.Cursor(w, "Page Up " + N(i));
  }
  for (long i = 1; i < std::min(cols, 40L); ++i) {
    Key(w, Qt::Key_Right);
    faults.Cursor(w, "Right " + N(i));
  }
  for (long i = 1; i < std::min(cols, 40L); ++i) {
    Key(w, Qt::Key_Left);
    faults.Cursor(w, "Left " + N(i));
  }
  QScrollBar* bar = w.verticalScrollBar();
  if (bar->isVisible()) {
    const int arrow = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    for (long i = 1; i < std::min(rows, 40L); ++i) {
      QTest::mouseClick(bar, Qt::LeftButton, {},
                        QPoint(bar->width() / 2, bar->height() - arrow / 2));
      faults.Rows(w, "scroll bar's down arrow " + N(i));
    }
  }
  for (int i = 1; i <= 8; ++i) {
    QWheelEvent wheel(QPointF(10, 10), w.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.viewport(), &wheel);
    faults.Cursor(w, "wheel down " + N(i));
  }
  // A click on the row cut by the grid's bottom edge.
  const long col = std::max(g.GetCol(), ShownColumn(w));
  for (long r = g.GetTopRow(); r < rows; ++r) {
    const QRect rect = w.CellRect(r, col);
    if (rect.isEmpty()) break;
    if (rect.y() + rect.height() > w.viewport()->height()) {
      QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, QPoint(rect.center().x(), rect.y() + 2));
      faults.Cursor(w, "a click on the cut row " + N(r));
      break;
    }
  }
}

GridWidget* ShownGrid(QWidget* top) {
  for (auto* g : top->findChildren<GridWidget*>())
    if (g->isVisible()) return g;
  return nullptr;
}

// The running program worked from its menus and the keys.
class ProgramGrids {
 protected:
  ProgramGrids() { channels = run.Main()->findChild<GridWidget*>(); }
  ~ProgramGrids() {
    EXPECT_TRUE(RunningProgram::Warnings().isEmpty())
        << S(RunningProgram::Warnings().join(QStringLiteral("\n")));
  }
  // Runs command, each window it opens worked by the next step.
  void Command(unsigned id, std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    run.Main()->ActionFor(id)->trigger();
    EXPECT_TRUE(script.Done()) << S(script.LeftOpen().join(QStringLiteral(",")));
  }
  static void Enter(QWidget* w) { ModalScript::Press(w, Qt::Key_Return); }
  static void Ok(QWidget* w) {
    for (auto* b : w->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("OK")) ModalScript::TabTo(w, b);
    Enter(w);
  }
  static ModalScript::Step Answer(QMessageBox::StandardButton answer) {
    return [answer](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_TRUE(box && box->button(answer)) << S(w->windowTitle());
      box->button(answer)->click();
    };
  }
  static ModalScript::Step FileNamed(const std::string& path) {
    return [path](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(QString::fromStdString(path));
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
  }
  // Channel Allocations: channels of groups 1 and 2, the channels added
  // read from a radio holding what the program holds.
  void Allocate(const char* first, const char* second) {
    radio.Memory().assign(RadioImage, RadioImage + kImageSize);
    radio.PowerOn();
    if (!clock) clock.emplace();  // the program's pauses of the handshake
    const std::string port = ComPort;
    ComPort = radio.Path();
    Command(ID_CHANNEL_ALLOC, {[&](QWidget* w) {
              QTest::keyClicks(ModalScript::Keys(w), QString::fromLatin1(first));
              Enter(w);
              ModalScript::Press(w, Qt::Key_2, Qt::AltModifier);
              QTest::keyClicks(ModalScript::Keys(w), QString::fromLatin1(second));
              Enter(w);
              Ok(w);
            }});
    ComPort = port;
  }

  // Outlives the program: window timers started under it keep asking it.
  std::optional<ManualClock> clock;
  RunningProgram run;
  VirtualRadio radio;
  GridWidget* channels = nullptr;
};

struct Screen {
  const char* name;
  int command;       // the menu command that opens it; 0: the main window
  const char* page;  // the tab of its grid, "" for none
  bool fileData;     // Shift+F9 from the channel grid
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class EveryGrid : public ProgramGrids, public ::testing::TestWithParam<Screen> {};
}  // namespace

TEST_P(EveryGrid, ShowsWholeRowsToItsEndAndTheCursorWhole) {
  const Screen& s = GetParam();
  ASSERT_NE(channels, nullptr);
  Faults faults;
  if (s.command == 0 && !s.fileData) {
    // More channels than a low window shows; then the window grows.
    Allocate("040", "005");
    run.Main()->resize(run.Main()->width(), 360);
    faults.Rows(*channels, "a window 360 px high");
    WorkTheGrid(*channels, faults);
    run.Main()->resize(run.Main()->width(), 1000);
    faults.Rows(*channels, "a window 1000 px high");
    EXPECT_EQ(faults.Text(), "");
    return;
  }
  bool worked = false;
  ModalScript script({[&](QWidget* w) {
    QApplication::processEvents();
    if (auto* tabs = w->findChild<QTabBar*>(); tabs && *s.page) {
      for (int i = 0; i < tabs->count() && S(tabs->tabText(tabs->currentIndex())) != s.page; ++i)
        ModalScript::Press(w, Qt::Key_PageDown, Qt::ControlModifier);
      QApplication::processEvents();
    }
    if (GridWidget* grid = ShownGrid(w)) {
      WorkTheGrid(*grid, faults);
      worked = true;
    }
    // Esc from the grid, or from the editor a key left open.
    for (int i = 0; i < 3 && w->isVisible(); ++i) ModalScript::Press(w, Qt::Key_Escape);
  }});
  if (s.fileData) {
    channels->setFocus();
    Key(*channels, Qt::Key_F9, Qt::ShiftModifier);
  } else {
    run.Main()->ActionFor(s.command)->trigger();
  }
  EXPECT_TRUE(script.Done()) << S(script.LeftOpen().join(QStringLiteral(",")));
  EXPECT_TRUE(worked) << "no grid shown";
  EXPECT_EQ(faults.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Grids, EveryGrid,
    ::testing::Values(Screen{"Channels", 0, "", false}, Screen{"FileData", 0, "", true},
                      Screen{"SelectableTone", ID_SELECTABLE_TONE, "", false},
                      Screen{"TwoToneSystem", ID_TWO_TONE_SYSTEM, "", false},
                      Screen{"TwoToneDecode", ID_TWO_TONE_DECODE, "", false},
                      Screen{"TwoToneEncode", ID_TWO_TONE_ENCODE, "", false},
                      Screen{"P25PagingList", ID_P25_SYSTEM, "Paging list #1", false}),
    [](const auto& tp) { return std::string(tp.param.name); });

namespace {
// The channel grid at the end of a long first group, then shown with
// another group or file.
class GroupChanges : public ProgramGrids, public ::testing::Test {
 protected:
  void ToTheEndOfTheFirstGroup() {
    if (TheChannelTable->groupCounts[0] != 40) Allocate("040", "005");
    CKM31View& view = *run.Program().View();
    view.GotoDlgCtrl(CKM31View::kGroupListId);
    Key(*channels, Qt::Key_Home);
    view.GotoDlgCtrl(CKM31View::kGridId);
    for (int i = 0; i < 4; ++i) Key(*channels, Qt::Key_PageDown);
  }
};
}  // namespace

TEST_F(GroupChanges, ShowTheirRowsFromTheTopOrAFullLastPage) {
  ASSERT_NE(channels, nullptr);
  const std::string small = run.Dir().File("small.k31");  // one group of 16
  Command(ID_FILE_SAVE_AS, {FileNamed(small), Answer(QMessageBox::Yes), Answer(QMessageBox::Yes)});
  const CMSFlexGrid& g = *channels->Grid();
  struct Step {
    const char* name;
    std::function<void()> make;
  };
  const Step changes[] = {
      {"F2 (next group)", [&] { Key(*channels, Qt::Key_F2); }},
      {"the second group from the Group list",
       [&] {
         run.Program().View()->GotoDlgCtrl(CKM31View::kGroupListId);
         Key(*channels, Qt::Key_Down);
       }},
      {"New", [&] { Command(ID_FILE_NEW, {Ok}); }},
      {"Open",
       [&] {
         Command(ID_FILE_OPEN, {FileNamed(small), Answer(QMessageBox::No)});
       }},
  };
  Faults faults;
  for (const Step& c : changes) {
    ToTheEndOfTheFirstGroup();
    const std::string from = " from row " + N(g.GetTopRow()) + " of " + N(g.GetRows());
    faults.Rows(*channels, std::string("the end of the first group before ") + c.name);
    c.make();
    faults.Rows(*channels, c.name + from);
  }
  EXPECT_EQ(faults.Text(), "");
}

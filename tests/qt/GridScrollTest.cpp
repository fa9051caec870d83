#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <optional>

#include "ModalScript.h"
#include "ProgramSteps.h"
#include "RunningProgram.h"
#include "VirtualRadio.h"
#include "channel/CKM31View.h"
#include "menus/128_mainframe.h"
#include "model/ChannelColumns.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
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
using namespace program_steps;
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
  void Add(const std::string& after, const std::string& fault) {
    if (fault.empty() || count_++ >= 8) return;
    text_ += "\n  after " + after + ": " + fault;
  }

 private:
  std::string text_;
  int count_ = 0;
};

void Key(GridWidget& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QApplication::processEvents();
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target ? target : &w, key, mods);
}

// A wheel turn over the grid's first cell; 120 is a notch.
void Wheel(GridWidget& w, int delta) {
  QWheelEvent wheel(QPointF(10, 10), w.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                    QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w.viewport(), &wheel);
  QApplication::processEvents();
}

void Click(GridWidget& w, long row, long col) {
  QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, w.CellRect(row, col).center());
  QApplication::processEvents();
}

// A click on a scroll bar's last arrow: down, or right.
void ClickLastArrow(QScrollBar* bar) {
  const int arrow = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
  const QPoint at = bar->orientation() == Qt::Vertical
                        ? QPoint(bar->width() / 2, bar->height() - arrow / 2)
                        : QPoint(bar->width() - arrow / 2, bar->height() / 2);
  QTest::mouseClick(bar, Qt::LeftButton, {}, at);
}

// The first row cut by the grid's bottom edge in col, -1 when none is.
long CutRow(GridWidget& w, long col) {
  const CMSFlexGrid& g = *w.Grid();
  for (long r = g.GetTopRow(); r < g.GetRows(); ++r) {
    const QRect rect = w.CellRect(r, col);
    if (rect.isEmpty()) break;
    if (rect.y() + rect.height() > w.viewport()->height()) return r;
  }
  return -1;
}

// Where a click on a cut row lands: just below its top edge.
QPoint NearTheTop(const QRect& cell) { return QPoint(cell.center().x(), cell.y() + 2); }

// The user's moves over a grid with the keys, the scroll bar, the wheel
// and the mouse, each followed by what it must leave on view.
void WorkTheGrid(GridWidget& w, Faults& faults) {
  const CMSFlexGrid& g = *w.Grid();
  faults.Rows(w, "opening");
  // The keys reach the grid as a click on its current cell gives them.
  if (!w.hasFocus() && !w.CellRect(g.GetRow(), g.GetCol()).isEmpty())
    Click(w, g.GetRow(), g.GetCol());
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
    for (long i = 1; i < std::min(rows, 40L); ++i) {
      ClickLastArrow(bar);
      faults.Rows(w, "scroll bar's down arrow " + N(i));
    }
  }
  // The wheel moves the view only; the next key brings the cursor back.
  for (int i = 1; i <= 8; ++i) {
    const long row = g.GetRow(), col = g.GetCol();
    Wheel(w, -120);
    faults.Rows(w, "wheel down " + N(i));
    if (g.GetRow() != row || g.GetCol() != col)
      faults.Add("wheel down " + N(i), "cursor moved from " + N(row) + "," + N(col));
  }
  Key(w, Qt::Key_Up);
  faults.Cursor(w, "Up after the wheel");
  // A click on the row cut by the grid's bottom edge.
  const long col = std::max(g.GetCol(), ShownColumn(w));
  if (const long cut = CutRow(w, col); cut >= 0) {
    QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, NearTheTop(w.CellRect(cut, col)));
    faults.Cursor(w, "a click on the cut row " + N(cut));
  }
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
  int command;        // the menu command that opens it; 0: the main window
  const char* page;   // the tab of its grid, "" for none
  bool fileData;      // Shift+F9 from the channel grid
  long column;        // the column edited; -1: the first that takes typed
  const char* typed;  // what is typed there; "": a double-click acts there
  const char* late;   // what is typed there on the last page
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class EveryGrid : public ProgramGrids, public ::testing::TestWithParam<Screen> {
 protected:
  // Opens the screen and works its grid. The channel grid holds 40
  // channels in a window that shows 16, or the data file given.
  void OnTheGrid(const std::function<void(GridWidget&)>& work, const char* file = nullptr) {
    const Screen& s = GetParam();
    ASSERT_NE(channels, nullptr);
    if (s.command == 0 && !s.fileData) {
      if (file) {
        Command(ID_FILE_OPEN, {FileNamed(std::string(KM_SOURCE_DIR "/tests/app/data/") + file)});
      } else {
        Allocate("040", "005");
        run.Main()->resize(run.Main()->width(), 360);
        QApplication::processEvents();
      }
      work(*channels);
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
        work(*grid);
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
  }
};
}  // namespace

TEST_P(EveryGrid, ShowsWholeRowsToItsEndAndTheCursorWhole) {
  Faults faults;
  if (GetParam().command == 0 && !GetParam().fileData) {
    // More channels than a low window shows; then the window grows.
    OnTheGrid([&](GridWidget& w) {
      faults.Rows(w, "a window 360 px high");
      WorkTheGrid(w, faults);
      run.Main()->resize(run.Main()->width(), 1000);
      faults.Rows(w, "a window 1000 px high");
    });
  } else {
    OnTheGrid([&](GridWidget& w) { WorkTheGrid(w, faults); });
  }
  EXPECT_EQ(faults.Text(), "");
}

namespace {
using Texts = std::vector<std::vector<std::string>>;
Texts TextsOf(const CMSFlexGrid& g) {
  Texts t(static_cast<std::size_t>(g.GetRows()));
  for (long r = 0; r < g.GetRows(); ++r)
    for (long c = 0; c < g.GetCols(); ++c) t[std::size_t(r)].push_back(g.GetTextMatrix(r, c));
  return t;
}

// Empty when the edit wrote typed into (row, col) and no other row changed.
std::string EditFault(const Texts& before, const Texts& after, long row, long col,
                      const std::string& typed) {
  std::string fault;
  const std::string cell = after[std::size_t(row)][std::size_t(col)];
  if (cell.find(typed) == std::string::npos)
    fault += " row " + N(row) + " reads \"" + cell + "\", not the typed " + typed + ";";
  for (std::size_t r = 0; r < before.size(); ++r)
    if (long(r) != row && before[r] != after[r]) {
      for (std::size_t c = 0; c < before[r].size(); ++c)
        if (before[r][c] != after[r][c])
          fault += " row " + N(long(r)) + " column " + N(long(c)) + " went from \"" + before[r][c] +
                   "\" to \"" + after[r][c] + "\";";
    }
  return fault;
}

// Keys typed one by one: the first may open the editor that takes the rest.
void Type(GridWidget& w, const std::string& text) {
  for (char ch : text) {
    QApplication::processEvents();
    QWidget* target = QApplication::focusWidget();
    QTest::keyClicks(target ? target : &w, QString(QChar::fromLatin1(ch)));
  }
  QApplication::processEvents();
}

// Two clicks as the window system gives them: a press and release, then a
// press that Qt makes a double-click.
void DoubleClick(GridWidget& w, QPoint at) {
  QWindow* window = w.window()->windowHandle();
  QTest::mouseDClick(window, Qt::LeftButton, {},
                     window->mapFromGlobal(w.viewport()->mapToGlobal(at)));
  QApplication::processEvents();
}

// From the first row's first shown cell to the screen's edited column: the
// column given, else the first that takes the digits typed.
void ToTheEditedColumn(GridWidget& w, const Screen& s, long& col) {
  CMSFlexGrid& g = *w.Grid();
  const std::string typed = s.typed;
  const long first = g.GetFixedRows();
  col = g.GetFixedCols();
  while (col < g.GetCols() && w.CellRect(first, col).isEmpty()) ++col;
  ASSERT_LT(col, g.GetCols()) << "no cell of row " << first << " shown";
  Click(w, first, col);
  if (s.column >= 0) {
    while (g.GetCol() < s.column) Key(w, Qt::Key_Right);
  } else {
    for (long tries = 0; tries < g.GetCols() && !OpenEditor(); ++tries) {
      Type(w, typed.substr(0, 1));
      if (!OpenEditor()) Key(w, Qt::Key_Right);
    }
    ASSERT_NE(OpenEditor(), nullptr) << "no column takes " << typed;
    Key(w, Qt::Key_Return);
  }
  col = g.GetCol();
  ASSERT_EQ(OpenEditor(), nullptr);
}

}  // namespace

// An edit lands in the cell it was made on, whatever moves the view or the
// mouse made meanwhile; the wheel moves the view only, by whole rows as its
// steps add up; a double-click acts on the cell its first click aimed at.
TEST_P(EveryGrid, EditsLandWhereTheyWereMadeAndTheWheelMovesTheViewOnly) {
  const std::string typed = GetParam().typed;
  DeveloperMode = GetParam().fileData ? 1 : 0;  // File Data edits only then
  Faults faults;
  auto work = [&](GridWidget& w) {
    CMSFlexGrid& g = *w.Grid();
    const long first = g.GetFixedRows();
    long col = -1;
    ASSERT_NO_FATAL_FAILURE(ToTheEditedColumn(w, GetParam(), col));
    auto home = [&] {
      Wheel(w, 120 * 50);
      Click(w, first, col);
    };
    // Empty when the edit made on row wrote that row's cell and no other row.
    auto edited = [&](const std::string& name, long row, const Texts& before) {
      if (OpenEditor()) Key(w, Qt::Key_Return);
      const Texts after = TextsOf(g);
      if (typed.empty() && after[std::size_t(row)] == before[std::size_t(row)])
        faults.Add(name, "row " + N(row) + " unchanged");
      faults.Add(name, EditFault(before, after, row, col, typed));
    };

    const std::pair<const char*, std::function<void()>> meanwhile[] = {
        {"the wheel", [&] { Wheel(w, -120); }},
        {"a click on the scroll bar's down arrow", [&] { ClickLastArrow(w.verticalScrollBar()); }},
        {"a click on the next row", [&] { Click(w, first + 1, col); }},
        {"a click on the side scroll bar's right arrow",
         [&] {
           if (w.horizontalScrollBar()->isVisible()) ClickLastArrow(w.horizontalScrollBar());
         }},
    };
    for (const auto& [name, move] : meanwhile) {
      if (typed.empty()) break;
      home();
      const Texts before = TextsOf(g);
      Type(w, typed);
      move();
      edited(std::string("typing, then ") + name, first, before);
    }

    // A double-click on the row cut at the bottom acts there: it opens the
    // editor or does the column's action.
    home();
    const bool scrolls = g.MaxTopRow() > first;
    if (const long cut = CutRow(w, col); cut >= 0) {
      const std::string name = "a double-click on cut row " + N(cut);
      const Texts before = TextsOf(g);
      DoubleClick(w, NearTheTop(w.CellRect(cut, col)));
      if (g.GetRow() != cut) faults.Add(name, "cursor on row " + N(g.GetRow()));
      if (!typed.empty() && !OpenEditor()) faults.Add(name, "no editor open");
      Type(w, typed);
      edited(name, cut, before);
    } else if (scrolls) {
      faults.Add("the top row", "no row cut at the bottom");
    }

    // The wheel leaves the cursor and a Shift-selection; a key then acts on
    // the cursor's cell back on view.
    home();
    Key(w, Qt::Key_Down, Qt::ShiftModifier);
    Key(w, Qt::Key_Down, Qt::ShiftModifier);
    const long row = g.GetRow(), rowSel = g.GetRowSel(), colSel = g.GetColSel();
    const long top = g.GetTopRow();
    Wheel(w, -120);
    if (scrolls && g.GetTopRow() == top) faults.Add("the wheel", "no scroll");
    if (g.GetRow() != row || g.GetCol() != col || g.GetRowSel() != rowSel ||
        g.GetColSel() != colSel)
      faults.Add("the wheel", "cursor " + N(g.GetRow()) + "," + N(g.GetCol()) + " to " +
                                  N(g.GetRowSel()) + "," + N(g.GetColSel()) + ", was " + N(row) +
                                  "," + N(col) + " to " + N(rowSel) + "," + N(colSel));
    if (!typed.empty()) {
      const Texts before = TextsOf(g);
      Type(w, typed.substr(0, 1));
      faults.Add("the wheel, then typing", CursorFault(w));
      if (QLineEdit* edit = OpenEditor()) {
        const QRect at(w.viewport()->mapFromGlobal(edit->mapToGlobal(QPoint(0, 0))), edit->size());
        if (!at.intersects(w.CellRect(row, col)))
          faults.Add("the wheel, then typing", "the editor is not over row " + N(row));
      }
      Type(w, typed.substr(1));
      edited("the wheel, then typing", row, before);
    }

    // Steps of an eighth of a notch add up to the notch's three rows.
    home();
    const long from = g.GetTopRow();
    for (int i = 0; i < 8; ++i) Wheel(w, -15);
    const long expected = std::min(from + 3, g.MaxTopRow());
    if (g.GetTopRow() != expected)
      faults.Add("8 eighths of a notch", "top row " + N(g.GetTopRow()) + ", not " + N(expected));
  };
  OnTheGrid(work, "scan_start.k31");  // its channels all in use, more than the window shows
  EXPECT_EQ(faults.Text(), "");
}

namespace {
// Empty when an open editor lies over the cell it was opened on.
std::string EditorFault(GridWidget& w, long row, long col) {
  QLineEdit* edit = OpenEditor();
  if (!edit) return "";
  const QRect at(w.viewport()->mapFromGlobal(edit->mapToGlobal(QPoint(0, 0))), edit->size());
  const QRect cell = w.CellRect(row, col);
  if (cell.isEmpty()) return "the editor is open, its row " + N(row) + " off view";
  if (!at.contains(cell.center()))
    return "the editor is not over row " + N(row) + " (top row " + N(w.Grid()->GetTopRow()) + ")";
  return "";
}

// A click on the toolbar's button of a command.
void ClickTool(MainWindow& main, unsigned id) {
  for (auto* button : main.findChildren<QToolButton*>())
    if (button->defaultAction() && button->defaultAction()->data().toUInt() == id) {
      // The buttons follow the commands' state once a second.
      EXPECT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, 10000));
      QTest::mouseClick(button, Qt::LeftButton);
      QApplication::processEvents();
      return;
    }
  ADD_FAILURE() << "no toolbar button for command " << id;
}
}  // namespace

// A bigger grid, a command and a sideways scroll each move the view the
// user's way only: an open edit ends into its own cell when the first row
// moves under it, a command shows the cell it acts on first, a sideways
// scroll keeps the rows on view, the current row and the selection.
TEST_P(EveryGrid, ResizesCommandsAndSidewaysScrollsKeepTheCellsTheyActOn) {
  const Screen& s = GetParam();
  const std::string typed = s.typed;
  const bool mainWindow = s.command == 0 && !s.fileData;
  DeveloperMode = s.fileData ? 1 : 0;
  Faults faults;
  auto work = [&](GridWidget& w) {
    CMSFlexGrid& g = *w.Grid();
    const long first = g.GetFixedRows();
    long col = -1;
    ASSERT_NO_FATAL_FAILURE(ToTheEditedColumn(w, s, col));
    auto wheelAway = [&](int notches) {
      for (long top = -1; top != g.GetTopRow();) {
        top = g.GetTopRow();
        Wheel(w, 120 * notches);
      }
    };
    auto home = [&] {
      wheelAway(50);
      Click(w, first, col);
    };
    auto toTheEnd = [&] { wheelAway(-50); };
    // The grid's room grows (the main window's, a dialog's grid itself) or
    // narrows, and back.
    QWidget* sized = mainWindow ? static_cast<QWidget*>(run.Main()) : &w;
    const QSize size = sized->size();
    auto resize = [&](int dx, int dy) {
      sized->resize(size.width() + dx, size.height() + dy);
      QApplication::processEvents();  // the grid takes its room after the layout
      QApplication::processEvents();
    };
    // Each command pastes into its own row, which the wheel took off view.
    auto paste = [&](const std::string& name, long row, const std::function<void()>& command) {
      home();
      Click(w, row, col);
      QGuiApplication::clipboard()->setText(QString::fromStdString(typed));
      Wheel(w, -240);
      if (g.MaxTopRow() > first && !w.CellRect(row, col).isEmpty())
        faults.Add(name, "the wheel left row " + N(row) + " on view");
      const Texts before = TextsOf(g);
      command();
      faults.Add(name, CursorFault(w));
      if (mainWindow) faults.Add(name, EditFault(before, TextsOf(g), row, col, typed));
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a bigger grid after typing on the last page",
         [&] {
           const std::string name = "a bigger grid after typing on the last page", late = s.late;
           home();
           toTheEnd();
           const long top = g.GetTopRow();
           if (late.empty() || top == first) return;  // no typing, or no first row to move
           // The first row from the second on view that takes the typing.
           const Texts before = TextsOf(g);
           long row = top + 1;
           for (; !OpenEditor() && !w.CellRect(row, col).isEmpty(); ++row) {
             Click(w, row, col);
             Type(w, late.substr(0, 1));
           }
           if (!OpenEditor()) return faults.Add(name, "no row takes " + late);
           Type(w, late.substr(1));
           --row;
           resize(300, 400);
           if (g.GetTopRow() == top) faults.Add(name, "the first row stayed at " + N(top));
           faults.Add(name, EditorFault(w, row, col));
           if (OpenEditor()) Key(w, Qt::Key_Return);
           faults.Add(name, EditFault(before, TextsOf(g), row, col, late));
           resize(0, 0);
         }},
        {"Ctrl+V after the wheel",
         [&] {
           paste("Ctrl+V after the wheel", first, [&] { Key(w, Qt::Key_V, Qt::ControlModifier); });
         }},
        {"Edit > Paste after the wheel",
         [&] {
           if (mainWindow)
             paste("Edit > Paste after the wheel", first + 1,
                   [&] { run.Main()->ActionFor(ID_EDIT_PASTE)->trigger(); });
         }},
        {"the toolbar's Paste after the wheel",
         [&] {
           if (mainWindow)
             paste("the toolbar's Paste after the wheel", first + 2,
                   [&] { ClickTool(*run.Main(), ID_EDIT_PASTE); });
         }},
        {"the side scroll bar's right arrow after the wheel",
         [&] {
           const std::string name = "the side scroll bar's right arrow after the wheel";
           home();
           Click(w, first + 1, col);
           Key(w, Qt::Key_Down, Qt::ShiftModifier);
           Wheel(w, -120);
           if (!w.horizontalScrollBar()->isVisible()) resize(-size.width() / 2, 0);
           QScrollBar* bar = w.horizontalScrollBar();
           if (!bar->isVisible()) return faults.Add(name, "no side scroll bar");
           const long top = g.GetTopRow(), left = g.GetLeftCol(), row = g.GetRow();
           const long rowSel = g.GetRowSel(), span = g.GetColSel() - g.GetCol();
           ClickLastArrow(bar);
           QApplication::processEvents();
           if (g.GetLeftCol() == left) faults.Add(name, "no sideways scroll");
           if (g.GetTopRow() != top)
             faults.Add(name, "top row " + N(g.GetTopRow()) + ", was " + N(top));
           if (g.GetRow() != row || g.GetRowSel() != rowSel || g.GetColSel() - g.GetCol() != span)
             faults.Add(name, "rows " + N(g.GetRow()) + "-" + N(g.GetRowSel()) + " over " +
                                  N(g.GetColSel() - g.GetCol() + 1) + " columns, were " + N(row) +
                                  "-" + N(rowSel) + " over " + N(span + 1));
           resize(0, 0);
         }},
    };
    for (const auto& [name, way] : ways) {
      // A box over the main window (a refused value) is closed and told; a
      // dialog's own script does that over a dialog.
      std::optional<ModalScript> boxes;
      if (mainWindow) boxes.emplace(std::vector<ModalScript::Step>{});
      way();
      if (OpenEditor()) faults.Add(name, "an editor left open");
      if (boxes && !boxes->LeftOpen().isEmpty())
        faults.Add(name, "box " + S(boxes->LeftOpen().join(QStringLiteral(", "))));
    }
  };
  OnTheGrid(work, "scan_start.k31");
  EXPECT_EQ(faults.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Grids, EveryGrid,
    ::testing::Values(Screen{"Channels", 0, "", false, kColRxFreq, "155", "449.99625"},
                      Screen{"FileData", 0, "", true, -1, "7", "7"},
                      Screen{"SelectableTone", ID_SELECTABLE_TONE, "", false, -1, "12", "12"},
                      Screen{"TwoToneSystem", ID_TWO_TONE_SYSTEM, "", false, 4, "", ""},
                      Screen{"TwoToneDecode", ID_TWO_TONE_DECODE, "", false, -1, "12", "12"},
                      Screen{"TwoToneEncode", ID_TWO_TONE_ENCODE, "", false, -1, "12", "12"},
                      Screen{"P25PagingList", ID_P25_SYSTEM, "Paging list #1", false, -1, "12",
                             "12"}),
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

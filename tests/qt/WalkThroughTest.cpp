// A walk through every screen the program has, from the keyboard: each
// opens from its menu entry (the raw image editor from Shift+F9 in the
// grid), takes Tab through all its controls and closes with Esc, with no
// complaint from the host and the grid back in charge of the keys.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <set>

#include "ModalScript.h"
#include "RunningProgram.h"
#include "app/CMainFrame.h"
#include "menus/128_mainframe.h"
#include "qt/GridWidget.h"

namespace {
struct Walk {
  QString title;
  int focusStops = 0;        // different controls Tab reached
  bool keysStayedIn = true;  // Tab never left the window
  int escapes = 0;           // Esc presses until it closed
};

// Esc; when the window is still there a moment later (an entry field kept
// the Esc), Tab on and Esc again.
void Escape(std::vector<Walk>& walks, std::size_t index, QPointer<QWidget> window) {
  if (!window || !window->isVisible() || walks[index].escapes >= 60) return;
  if (walks[index].escapes > 0) ModalScript::Press(window, Qt::Key_Tab);
  ModalScript::Press(window, Qt::Key_Escape);
  ++walks[index].escapes;
  QTimer::singleShot(50, [&walks, index, window] { Escape(walks, index, window); });
}

// Tabs through the window, then Esc until it goes.
ModalScript::Step WalkThrough(std::vector<Walk>& walks) {
  return [&walks](QWidget* w) {
    Walk walk;
    walk.title = w->windowTitle();
    std::set<QWidget*> stops;
    for (int i = 0; i < 60; ++i) {
      ModalScript::Press(w, Qt::Key_Tab);
      QWidget* at = ModalScript::Keys(w);
      walk.keysStayedIn = walk.keysStayedIn && at->window() == w;
      stops.insert(at);
    }
    walk.focusStops = static_cast<int>(stops.size());
    walks.push_back(walk);
    Escape(walks, walks.size() - 1, w);
  };
}

std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

TEST(WalkThrough, EveryScreenTabsThroughAndClosesWithEsc) {
  RunningProgram run;
  ASSERT_TRUE(run.Started());
  MainWindow& main = *run.Main();
  CMainFrame& frame = *run.Program().Frame();
  auto* grid = main.findChild<GridWidget*>();

  std::vector<unsigned> screens;
  for (QAction* a : main.CommandActions()) {
    const unsigned id = a->data().toUInt();
    if (frame.HasScreen(int(id)) || id == ID_ABOUT) screens.push_back(id);
  }
  ASSERT_GE(screens.size(), 7u);

  std::vector<Walk> walks;
  QStringList missed;
  auto run1 = [&](const std::function<void()>& open, const QString& name) {
    const std::size_t before = walks.size();
    ModalScript script({WalkThrough(walks)});
    open();
    QApplication::processEvents();
    if (walks.size() == before) missed << name;
    EXPECT_TRUE(script.LeftOpen().isEmpty())
        << S(name) << " left " << S(script.LeftOpen().join(","));
    EXPECT_TRUE(grid->hasFocus()) << S(name) << " kept the keys";
  };
  for (unsigned id : screens) {
    QAction* action = main.ActionFor(id);
    run1([action] { action->trigger(); }, action->text());
  }
  grid->setFocus();
  run1([grid] { QTest::keyClick(grid, Qt::Key_F9, Qt::ShiftModifier); },
       QStringLiteral("Shift+F9"));

  EXPECT_TRUE(missed.isEmpty()) << "no window opened for " << S(missed.join(", "));
  for (const Walk& w : walks) {
    EXPECT_GE(w.focusStops, 1) << S(w.title);
    EXPECT_TRUE(w.keysStayedIn) << S(w.title);
    // The channel allocation's entry fields keep Esc: it closes from the
    // first control after them.
    if (w.title == QStringLiteral("Channel Allocation/Group Tag"))
      EXPECT_GT(w.escapes, 1);
    else
      EXPECT_EQ(w.escapes, 1) << S(w.title);
  }
  EXPECT_TRUE(RunningProgram::Warnings().isEmpty())
      << S(RunningProgram::Warnings().join(QStringLiteral("\n")));
}

// Every property sheet, from the keyboard alone: Ctrl+PgDn shows each of
// its pages in turn, Tab reaches OK and Enter ends the sheet with it.
TEST(WalkThrough, EverySheetShowsEachPageAndEndsWithOkFromTheKeyboard) {
  RunningProgram run;
  ASSERT_TRUE(run.Started());
  MainWindow& main = *run.Main();
  CMainFrame& frame = *run.Program().Frame();
  auto* grid = main.findChild<GridWidget*>();

  struct Sheet {
    QString title;
    int pages = 0;
    std::set<int> shown;  // pages Ctrl+PgDn made current
    bool okReached = false;
    QPointer<QWidget> window;
  };
  std::vector<Sheet> sheets;
  auto work = [&sheets](QWidget* w) {
    auto* tabs = w->findChild<QTabBar*>();
    if (!tabs) {
      ModalScript::Press(w, Qt::Key_Escape);  // a dialog: the first test walks it
      return;
    }
    Sheet sheet;
    sheet.title = w->windowTitle();
    sheet.pages = tabs->count();
    for (int i = 0; i < tabs->count(); ++i) {
      ModalScript::Press(w, Qt::Key_PageDown, Qt::ControlModifier);
      sheet.shown.insert(tabs->currentIndex());
    }
    sheet.window = w;
    QPushButton* ok = nullptr;
    for (auto* b : w->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("OK") && b->isVisible()) ok = b;
    if (ok && ModalScript::TabTo(w, ok)) {
      sheet.okReached = true;
      ModalScript::Press(w, Qt::Key_Return);
    }
    sheets.push_back(sheet);
  };
  for (QAction* a : main.CommandActions()) {
    const unsigned id = a->data().toUInt();
    if (!frame.HasScreen(int(id))) continue;
    ModalScript script({work});
    a->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(script.LeftOpen().isEmpty())
        << S(a->text()) << " left " << S(script.LeftOpen().join(","));
    EXPECT_TRUE(grid->hasFocus()) << S(a->text()) << " kept the keys";
  }
  ASSERT_GE(sheets.size(), 4u);
  for (const Sheet& s : sheets) {
    EXPECT_EQ(int(s.shown.size()), s.pages) << S(s.title);
    EXPECT_TRUE(s.okReached) << S(s.title);
    EXPECT_TRUE(!s.window || !s.window->isVisible()) << S(s.title) << " is still open";
  }
  EXPECT_TRUE(RunningProgram::Warnings().isEmpty())
      << S(RunningProgram::Warnings().join(QStringLiteral("\n")));
}

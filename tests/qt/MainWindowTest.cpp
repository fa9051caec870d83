#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <fstream>
#include <vector>

#include "QtTestApp.h"
#include "RunningProgram.h"
#include "app/CMainFrame.h"
#include "app/FrameView.h"
#include "platform/IniFile.h"
#include "qt/MainWindow.h"

TEST(MainWindow, ClockPaneText) {
  const struct {
    int hour, minute;
    const char* text;
  } cases[] = {{9, 5, " 9:05"}, {0, 0, " 0:00"}, {23, 59, " 23:59"}, {12, 30, " 12:30"}};
  for (auto c : cases)
    EXPECT_EQ(MainWindow::ClockText(c.hour, c.minute), QString::fromLatin1(c.text));
}

TEST(MainWindow, MinimumSizeAndPlacement) {
  TestApp();
  MainWindow window;
  EXPECT_EQ(window.minimumSize(), QSize(640, 540));
  window.PlaceOnScreen(300, 200);
  EXPECT_GE(window.width(), 640 - 20);
  EXPECT_GE(window.height(), 540 - 40);
  window.PlaceOnScreen(800, 600);
  EXPECT_LE(window.width(), 800);
}

// The frame the window system adds once the window shows is no growth: a
// run that leaves the window alone ends with the size it started with.
TEST(MainWindow, ARunKeepsTheOuterSizeOfTheSettings) {
  RunningProgram run([](const TempDir& dir) {
    std::ofstream(dir.File("KM31Win.ini")) << "[Initialize]\r\nCX=700\r\nCY=580\r\n";
  });
  ASSERT_TRUE(run.Started());
  EXPECT_EQ(run.Main()->frameGeometry().width(), 700);
  EXPECT_EQ(run.Main()->frameGeometry().height(), 580);
  run.Stop();
  const IniFile settings(run.Dir().File("KM31Win.ini"));
  EXPECT_EQ(settings.GetInt("Initialize", "CX", 0), 700);
  EXPECT_EQ(settings.GetInt("Initialize", "CY", 0), 580);
}

TEST(MainWindow, StatusBarPanesFromLeftToRight) {
  TestApp();
  MainWindow window;
  window.show();
  QApplication::processEvents();
  QList<QLabel*> panes = window.statusBar()->findChildren<QLabel*>();
  std::sort(panes.begin(), panes.end(),
            [](QLabel* a, QLabel* b) { return a->geometry().x() < b->geometry().x(); });
  ASSERT_EQ(panes.size(), 5);
  // The idle prompt, then the CAP, NUM and SCRL lamps (all off without an X
  // server to ask) and the clock.
  EXPECT_EQ(panes[0]->text(),
            QStringLiteral("F1 for Help   F2 for Next Group   F3 for DCS Complement   F10 "
                           "for Menus"));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(panes[i]->text(), QString()) << i;
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^ \\d{1,2}:\\d\\d$")).match(panes[4]->text()).hasMatch())
      << panes[4]->text().toStdString();
}

TEST(MainWindow, ThePrintButtonShowsAPrinter) {
  TestApp();
  MainWindow window;
  auto* bar = window.findChild<QToolBar*>(QStringLiteral("toolbar"));
  ASSERT_NE(bar, nullptr);
  QAction* print = nullptr;
  for (QAction* a : bar->actions())
    if (a->text() == QStringLiteral("Print")) print = a;
  ASSERT_NE(print, nullptr);
  const QImage shown = print->icon().pixmap(16, 16).toImage();
  const QImage floppy =
      window.style()->standardIcon(QStyle::SP_DriveFDIcon).pixmap(16, 16).toImage();
  EXPECT_NE(shown, floppy);
  // The paper in the top slot, the outline round it, the body below.
  EXPECT_EQ(shown.pixel(7, 2), qRgb(255, 255, 255));
  EXPECT_EQ(shown.pixel(7, 1), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(3, 7), qRgb(192, 192, 192));
  EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
}

namespace {
struct CountingView : FrameView {
  std::vector<int> commands;
  void RefreshAll() override {}
  void UpdateStatusLines() override {}
  void PaintCurrentRow() override {}
  unsigned GetHelpContext() override { return 0; }
  bool OnViewCommand(int id) override {
    commands.push_back(id);
    return true;
  }
};
}  // namespace

// The program reads the font configuration on a thread of its own: the
// window waits for it once, before it first measures text.
TEST(MainWindow, TheWaitBeforeTheFirstTextComesOnceBeforeTheStatusBar) {
  TestApp();
  int calls = 0;
  QList<QStatusBar*> barsBefore;
  MainWindow window(nullptr, [&] {
    ++calls;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* bar = qobject_cast<QStatusBar*>(w)) barsBefore << bar;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(barsBefore.contains(window.statusBar()));
}

// A menu's entries are made when it first opens, as the menu resource lists
// them; the entries with accelerators exist, and answer, before that.
TEST(MainWindow, AMenuOpenedForTheFirstTimeShowsTheResourcesEntries) {
  TestApp();
  MainWindow window;
  QMenu* file = window.menuBar()->actions().front()->menu();
  ASSERT_NE(file, nullptr);
  QAction* save = nullptr;
  for (QAction* a : window.actions())
    if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+S"))) save = a;
  ASSERT_NE(save, nullptr) << "the accelerator's command before the menu opens";

  emit file->aboutToShow();
  QStringList shown;
  for (QAction* a : file->actions()) shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(shown.join('|'), QStringLiteral("&New|&Open...|&Save|Save &As...|-|File Convert|"
                                            "Export to CSV|-|&Print...|Print Pre&view|"
                                            "P&rint Setup...|-|Confi&gure...|-|Recent File||||-|"
                                            "E&xit"));
  EXPECT_TRUE(file->actions().contains(save)) << "one command, in the menu and on the keys";

  // A menu inside a menu is made when that one opens.
  QMenu* view = window.menuBar()->actions()[2]->menu();
  emit view->aboutToShow();
  ASSERT_FALSE(view->actions().isEmpty());
  QMenu* item = view->actions().front()->menu();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->actions().isEmpty());
  emit item->aboutToShow();
  EXPECT_FALSE(item->actions().isEmpty());
  const int all = window.CommandActions().size();
  EXPECT_EQ(window.CommandActions().size(), all);
  EXPECT_GT(all, 60);
}

TEST(MainWindow, MenusAndToolbarCarryTheFramesCommands) {
  TestApp();
  MainWindow window;
  QStringList titles;
  for (QAction* a : window.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Common", "&Signalling", "C&hannel",
                                 "&Radio", "&Help"}));
  for (unsigned id : {57600u, 32772u, 32792u, 32851u, 32856u, 32861u, 32882u, 32871u, 32872u})
    EXPECT_NE(window.ActionFor(id), nullptr) << id;
  EXPECT_TRUE(window.IsAccelerator(QKeySequence(QStringLiteral("Ctrl+C"))));
  EXPECT_TRUE(window.IsAccelerator(QKeySequence(QStringLiteral("Ctrl+N"))));

  CMainFrame frame;
  CountingView view;
  frame.SetView(&view);
  window.AttachFrame(&frame);
  window.ActionFor(32823)->trigger();
  EXPECT_EQ(view.commands, std::vector<int>{32823});
  window.AttachFrame(nullptr);
}

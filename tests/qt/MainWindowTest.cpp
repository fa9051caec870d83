#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <vector>

#include "QtTestApp.h"
#include "app/CMainFrame.h"
#include "app/FrameView.h"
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
  // Message pane plus CAP, NUM, SCRL and the clock.
  EXPECT_EQ(window.statusBar()->findChildren<QLabel*>().size(), 5);
  EXPECT_FALSE(window.ClockPaneText().isEmpty());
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

#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

#include "QtTestApp.h"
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

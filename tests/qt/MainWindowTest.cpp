#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <algorithm>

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

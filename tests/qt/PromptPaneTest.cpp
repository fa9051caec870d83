#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "QtTestApp.h"
#include "dialogs/610_signal_codes.h"
#include "platform/StringTable.h"
#include "platform/Window.h"
#include "qt/PaneBar.h"
#include "qt/PromptPane.h"
#include "qt/QtHost.h"
#include "qt/WindowView.h"

namespace {
// The runs of pixel rows of an image that hold ink darker than its first
// pixel (the pane's background), as [first, last] pairs.
std::vector<std::pair<int, int>> InkLines(const QImage& image, int& rightmost) {
  const int background = qGray(image.pixel(0, 0));
  std::vector<std::pair<int, int>> lines;
  rightmost = -1;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < background - 96) {
        ink = true;
        rightmost = std::max(rightmost, x);
      }
    }
    if (ink && !lines.empty() && lines.back().second == y - 1)
      lines.back().second = y;
    else if (ink)
      lines.push_back({y, y});
  }
  return lines;
}

// A prompt longer than the pane of the DTMF Setting window is painted on
// two lines at the bar's own size, whole, inside the pane's frame.
TEST(PromptPane, ALongPromptIsPaintedWholeOnTwoLines) {
  QApplication& app = TestApp();
  (void)app;
  QtHost host;
  Window dialog(IDD_DTMF_SETTING);
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(dialog.CreateStatusBar({"", "[ Key Operation ]"}));
  std::string prompt = LoadStr(IDC_DTMF_PAUSE_CODE);
  prompt = prompt.substr(0, prompt.find('\n'));
  ASSERT_EQ(prompt, "Specify DTMF Pause Character Max 1 Digit (0 - 9/A - D/*/#)");
  dialog.SetStatusText(0, prompt);
  host.TopWidget(dialog)->show();
  QCoreApplication::processEvents();

  PaneBar* bar = host.ViewOf(dialog)->StatusBar();
  ASSERT_NE(bar, nullptr);
  PromptPane* pane = bar->findChild<PromptPane*>();
  ASSERT_NE(pane, nullptr);
  const QFontMetrics fm(bar->font());
  // The prompt needs two lines here: one would not hold it.
  ASSERT_GT(fm.horizontalAdvance(QString::fromLatin1(prompt.c_str())),
            pane->contentsRect().width());
  EXPECT_EQ(pane->text().toStdString(), prompt);
  EXPECT_EQ(pane->font(), bar->font());

  const QImage painted = pane->grab(pane->contentsRect()).toImage();
  int rightmost = -1;
  const auto lines = InkLines(painted, rightmost);
  ASSERT_EQ(lines.size(), 2u) << "lines of ink";
  // Letters of the bar's size, the second line below the first.
  for (const auto& [top, bottom] : lines) EXPECT_GE(bottom - top + 1, fm.ascent() / 2);
  EXPECT_GE(lines[1].first - lines[0].first, fm.height() - 1);
  EXPECT_LT(rightmost, painted.width() - 1);
  dialog.DestroyWindow();
}
}  // namespace

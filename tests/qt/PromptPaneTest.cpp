#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "QtTestApp.h"
#include "dialogs/000_framework.h"
#include "dialogs/523_marketing.h"
#include "dialogs/610_signal_codes.h"
#include "platform/StringTable.h"
#include "platform/Window.h"
#include "qt/MainWindow.h"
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

// A prompt whose phrases must each stay on one line of its pane.
struct WholeCase {
  std::string name;
  int templateId;  // 0: the main window at its smallest
  unsigned prompt;
  std::vector<std::string> phrases;
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kIdleKeys{"F1 for Help", "F2 for Next Group",
                                         "F3 for DCS Complement", "F10 for Menus"};

class PromptPhrases : public ::testing::TestWithParam<WholeCase> {};

// The pane breaks a prompt between phrases, never inside one: a key stays
// with its action, a range and a bracketed group stay whole, and nothing is
// left out at a break but blanks.
TEST_P(PromptPhrases, StayOnOneLine) {
  TestApp();
  QtHost host;
  const WholeCase& c = GetParam();
  std::string prompt = LoadStr(c.prompt);
  prompt = prompt.substr(0, prompt.find('\n'));
  std::optional<MainWindow> main;
  Window dialog(c.templateId);
  PromptPane* pane = nullptr;
  if (c.templateId == 0) {
    main.emplace();
    main->resize(MainWindow::kMinWidth, MainWindow::kMinHeight);
    main->show();
    main->SetMessage(QString::fromLatin1(prompt.c_str()));
    pane = main->statusBar()->findChild<PromptPane*>();
  } else {
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(dialog.CreateStatusBar({"", LoadStr(IDS_KEY_OPERATION)}));
    dialog.SetStatusText(0, prompt);
    host.TopWidget(dialog)->show();
    pane = host.ViewOf(dialog)->StatusBar()->findChild<PromptPane*>();
  }
  QCoreApplication::processEvents();
  ASSERT_NE(pane, nullptr);
  const QStringList lines = pane->Lines();
  EXPECT_LE(lines.size(), 2);
  EXPECT_EQ(pane->text().toStdString(), prompt);
  QString shown = lines.join(QString());
  shown.remove(QLatin1Char(' '));
  EXPECT_EQ(shown.toStdString(), QString::fromLatin1(prompt.c_str()).remove(' ').toStdString());
  for (const std::string& phrase : c.phrases) {
    const QString whole = QString::fromLatin1(phrase.c_str());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString& line) { return line.contains(whole); }))
        << "\"" << phrase << "\" is broken in: " << lines.join(QStringLiteral(" | ")).toStdString();
  }
  if (c.templateId != 0) dialog.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, PromptPhrases,
    ::testing::Values(
        WholeCase{"IdleHintInTheMainWindow", 0, IDS_IDLE_PROMPT, kIdleKeys},
        WholeCase{"IdleHintInADialog", IDD_DTMF_SETTING, IDS_IDLE_PROMPT, kIdleKeys},
        WholeCase{"PagingCode", IDD_PAGING_CODE, IDC_PAGE_CODE_FIRST, {"Digits(0 - 9/A - D)"}},
        WholeCase{"NonStandardCtcss", IDD_NONSTD_CTCSS, IDC_NONSTD_CTCSS_FIRST, {"(67.0 - 259.0)"}},
        WholeCase{"DtmfPauseCode",
                  IDD_DTMF_SETTING,
                  IDC_DTMF_PAUSE_CODE,
                  {"Max 1 Digit", "(0 - 9/A - D/*/#)"}},
        WholeCase{"MarketApplication", IDD_MARKETING, IDC_MKT_MARKET_APP, {"0 - FFFF"}},
        WholeCase{"AniDelay", IDD_ANI, IDC_ANI_DELAY, {"out(50/100/300/500 msecs)"}}),
    [](const auto& tp) { return tp.param.name; });
}  // namespace

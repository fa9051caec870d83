#include <gtest/gtest.h>

#include <QMap>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <functional>

#include "ModalScript.h"
#include "RunningProgram.h"
#include "menus/128_mainframe.h"
#include "platform/CMSFlexGrid.h"
#include "qt/GridWidget.h"
#include "qt/MainWindow.h"
#include "qt/PaneBar.h"

namespace {
// Texts compared as standard strings read plainly in a failure.
std::string Text(const QString& s) { return s.toStdString(); }

GridWidget* ShownGrid(QWidget* top) {
  for (auto* g : top->findChildren<GridWidget*>())
    if (g->isVisible()) return g;
  return nullptr;
}

// The thumb as a user sees it on a vertical bar: down the middle of the
// track, the part painted unlike most of the track; lines of a pixel or two
// (edges, the track's ends) are no part. Positions count from the track's top.
struct Thumb {
  int start = -1, end = -1, track = 0;
  int Centre() const { return (start + end) / 2; }
  int Length() const { return end - start + 1; }
};
Thumb ThumbOf(QScrollBar* bar) {
  QApplication::processEvents();
  const QImage shown = bar->grab().toImage();
  const int arrow = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
  const int x = shown.width() / 2, top = arrow, bottom = shown.height() - arrow;
  QMap<QRgb, int> count;
  for (int y = top; y < bottom; ++y) ++count[shown.pixel(x, y)];
  QRgb most = 0;
  for (auto it = count.cbegin(); it != count.cend(); ++it)
    if (it.value() > count.value(most)) most = it.key();
  Thumb t;
  t.track = bottom - top;
  for (int y = top; y < bottom;) {
    int run = y + 1;
    while (run < bottom && shown.pixel(x, run) == shown.pixel(x, y)) ++run;
    if (shown.pixel(x, y) != most && run - y >= 3) {
      if (t.start < 0) t.start = y - top;
      t.end = run - 1 - top;
    }
    y = run;
  }
  return t;
}

// Drags the thumb with the mouse to a place of the track.
void DragThumb(QScrollBar* bar, int to) {
  const int arrow = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
  const int x = bar->width() / 2;
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(x, arrow + ThumbOf(bar).Centre()));
  QTest::mouseMove(bar, QPoint(x, arrow + to));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(x, arrow + to));
}

struct Screen {
  const char* name;
  int command;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class SignalScreen : public ::testing::TestWithParam<Screen> {
 protected:
  ~SignalScreen() override {
    EXPECT_TRUE(RunningProgram::Warnings().isEmpty())
        << Text(RunningProgram::Warnings().join(QStringLiteral("\n")));
  }
  // Opens the screen and runs step on its window, then leaves it.
  void Open(int command, const std::function<void(QWidget*)>& step) {
    ModalScript script({[&](QWidget* w) {
      QApplication::processEvents();
      step(w);
      ModalScript::Press(w, Qt::Key_Escape);
    }});
    run.Main()->ActionFor(command)->trigger();
    EXPECT_TRUE(script.Done()) << Text(script.LeftOpen().join(QStringLiteral(",")));
  }
  RunningProgram run;
};
}  // namespace

// The vertical bar's thumb stands for the top row: over the first rows it
// is at the top of the track, over the last ones at the bottom, and a drag
// moves the list the same way. A few rows to scroll still give a small
// thumb, never one that fills the track and reads as the track.
TEST_P(SignalScreen, TheThumbFollowsTheTopRow) {
  Open(GetParam().command, [](QWidget* w) {
    GridWidget* grid = ShownGrid(w);
    ASSERT_NE(grid, nullptr);
    const CMSFlexGrid& g = *grid->Grid();
    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible()) << "the rows all fit: nothing to scroll";
    ASSERT_EQ(g.GetTopRow(), g.GetFixedRows());

    Thumb t = ThumbOf(bar);
    ASSERT_GE(t.start, 0) << "no thumb";
    EXPECT_LT(t.Centre(), t.track / 2) << "thumb " << t.start << ".." << t.end;
    EXPECT_LT(t.Length(), t.track / 2);

    DragThumb(bar, t.track - 1);
    EXPECT_FALSE(grid->CellRect(g.GetRows() - 1, 0).isEmpty()) << "the last row in sight";
    EXPECT_GT(g.GetTopRow(), g.GetFixedRows());
    t = ThumbOf(bar);
    EXPECT_GT(t.Centre(), t.track / 2) << "thumb " << t.start << ".." << t.end;

    DragThumb(bar, 0);
    EXPECT_EQ(g.GetTopRow(), g.GetFixedRows());
    t = ThumbOf(bar);
    EXPECT_LT(t.Centre(), t.track / 2) << "thumb " << t.start << ".." << t.end;
  });
}

INSTANTIATE_TEST_SUITE_P(Grids, SignalScreen,
                         ::testing::Values(Screen{"SelectableTone", ID_SELECTABLE_TONE},
                                           Screen{"TwoToneDecode", ID_TWO_TONE_DECODE},
                                           Screen{"TwoToneSystem", ID_TWO_TONE_SYSTEM}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The 2-Tone System dialog opens with the grid's prompt for its current
// cell, as a signalling page does, not the main window's key hints.
TEST_F(SignalScreen, TwoToneSystemOpensWithItsGridsPrompt) {
  QStringList panes;
  Open(ID_TWO_TONE_SYSTEM, [&panes](QWidget* w) {
    auto* bar = w->findChild<PaneBar*>();
    ASSERT_NE(bar, nullptr);
    panes << bar->PaneText(0) << bar->PaneText(1);
  });
  EXPECT_EQ(Text(panes.join(QStringLiteral(" | "))),
            "Select Monitor SW(Not Used/Close/Open/Both) | <SELECT>");
}

#include <gtest/gtest.h>

#include <QLabel>
#include <functional>
#include <memory>
#include <set>

#include "AlignQtEnv.h"
#include "align/CAlignChFine.h"
#include "app/AllScreens.h"
#include "model/ModelGlobals.h"
#include "qt/PaneBar.h"
#include "qt/QtHost.h"
#include "qt/WindowView.h"

namespace {
// Where a window's status-bar panes sit: how far inside its left, right and
// bottom edges, and how tall they are.
struct PanePlace {
  int left = 0;
  int right = 0;
  int bottom = 0;
  std::set<int> heights;
};

std::ostream& operator<<(std::ostream& os, const PanePlace& p) {
  os << "left " << p.left << ", right " << p.right << ", bottom " << p.bottom << ", heights";
  for (int h : p.heights) os << " " << h;
  return os;
}

using Maker = std::function<std::unique_ptr<Window>(ScreenRun&)>;
struct BarCase {
  std::string name;
  Maker make;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

// Every registered settings screen and sheet, and CH Fine Alignment.
std::vector<BarCase> AllCases() {
  std::vector<BarCase> cases;
  for (const ScreenKind& k : SettingsScreenKinds()) cases.push_back({k.name, k.make});
  cases.push_back({"ChFineAlignment", [](ScreenRun&) -> std::unique_ptr<Window> {
                     return std::make_unique<CAlignChFine>();
                   }});
  return cases;
}

class StatusBarPlace : public ::testing::TestWithParam<BarCase>, protected AlignQtEnv {
 protected:
  StatusBarPlace() { DeveloperMode = 1; }

  // The panes of the window's status bar as shown; nothing without a bar.
  std::optional<PanePlace> PlaceOf(Window& w) {
    QWidget* top = host.TopWidget(w);
    PaneBar* bar = host.ViewOf(w)->StatusBar();
    if (!top || !bar) return std::nullopt;
    top->show();
    QCoreApplication::processEvents();
    PanePlace place{top->width(), top->width(), top->height(), {}};
    for (QLabel* pane : bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      const QRect r(pane->mapTo(top, QPoint(0, 0)), pane->size());
      place.left = std::min(place.left, r.left());
      place.right = std::min(place.right, top->width() - 1 - r.right());
      place.bottom = std::min(place.bottom, top->height() - 1 - r.bottom());
      place.heights.insert(r.height());
    }
    return place;
  }
};

// A plain dialog holds its status bar inside its frame, as a property
// sheet does: every pane clear of the window's left, right and bottom
// edges (its whole border drawn, apart from the window's frame), and all
// panes equally tall.
TEST_P(StatusBarPlace, PanesSitInsideTheWindowFrame) {
  constexpr int kGap = 2;
  ScreenRun run;
  run.document = &doc;
  std::unique_ptr<Window> screen = GetParam().make(run);
  ASSERT_TRUE(screen->Create());
  ASSERT_TRUE(Settled(screen.get()));
  const std::optional<PanePlace> place = PlaceOf(*screen);
  ASSERT_TRUE(place.has_value()) << "no status bar";
  EXPECT_GE(place->left, kGap) << *place;
  EXPECT_GE(place->right, kGap) << *place;
  EXPECT_GE(place->bottom, kGap) << *place;
  EXPECT_EQ(place->heights.size(), 1u) << *place;
  screen->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Screens, StatusBarPlace, ::testing::ValuesIn(AllCases()),
                         [](const auto& tp) { return tp.param.name; });
}  // namespace

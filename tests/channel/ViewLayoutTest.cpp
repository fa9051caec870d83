/*
 * Checks how the channel view arranges its controls when its window is resized, and where its
 * context menu appears. The layout tests open the view, note the template rectangles, show the
 * window and send WM_SIZE, then compare control rectangles in pixels. The order matters, as a
 * hidden view ignores the size message.
 */
#include <gtest/gtest.h>

#include "ViewTestEnv.h"
#include "platform/Host.h"

namespace {
struct ViewSize {
  const char* name;
  int cx, cy;
};

class ViewLayout : public ViewTest, public ::testing::WithParamInterface<ViewSize> {
 protected:
  void Size(int cx, int cy) { view->SendMessage(WM_SIZE, 0, MAKELPARAM(cx, cy)); }
  PixelRect Rect(int id) const { return view->GetControlRect(id); }
};

// Label and value ids of the summary lines, by column.
struct SummaryLine {
  int column, label, value;
};
constexpr SummaryLine kSummary[] = {
    {0, 1003, CKM31View::kTypeCodeId},    {0, 1004, CKM31View::kBandId},
    {1, 1005, CKM31View::kProductNameId}, {1, 1006, CKM31View::kFirmwareId},
    {2, 1055, CKM31View::kPortId},        {2, 1060, CKM31View::kPrinterId},
};

TEST_P(ViewLayout, StretchesBoxesAndGridAndSpreadsTheSummary) {
  const auto [name, cx, cy] = GetParam();
  Open();
  // Taken before any resizing, because the grid keeps its template corner and only its far edges
  // follow the window.
  const PixelRect grid = Rect(CKM31View::kGridId);
  const PixelRect left = Rect(CKM31View::kChannelsLeftId);
  view->ShowWindow(true);
  // A larger size first: the layout starts from the template each time.
  Size(cx + 300, cy + 200);
  // Shrinking after a larger size shows up a layout that adds to its previous result instead of
  // starting afresh.
  Size(cx, cy);

  for (int id : {CKM31View::kSummaryBoxId, CKM31View::kGridBoxId, CKM31View::kGridId})
    EXPECT_EQ(Rect(id).Right(), cx - 15) << id;
  EXPECT_EQ(Rect(CKM31View::kGridId),
            (PixelRect{grid.x, grid.y, cx - 15 - grid.x, cy - 15 - grid.y}));
  EXPECT_EQ(Rect(CKM31View::kChannelsLeftId),
            (PixelRect{cx - 25 - left.cx, left.y, left.cx, left.cy}));

  // Three equal columns share the width between margins of 15. For 800 this is 770 / 3 = 256,
  // rounded down, with columns starting at 15, 271 and 527.
  const int width = (cx - 30) / 3;
  for (const SummaryLine& line : kSummary) {
    const int columnLeft = 15 + line.column * width;
    EXPECT_EQ(Rect(line.label).x, columnLeft) << line.label;
    EXPECT_GT(Rect(line.value).x, columnLeft) << line.value;
    EXPECT_EQ(Rect(line.value).Right(), columnLeft + width) << line.value;
  }
  // The product list lies at the same left edge as the product name, so it has to move along with
  // it.
  EXPECT_EQ(Rect(CKM31View::kProductListId).x, Rect(CKM31View::kProductNameId).x);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ViewLayout,
                         ::testing::Values(ViewSize{"Size800x600", 800, 600},
                                           ViewSize{"Size1200x700", 1200, 700}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ViewTest, SizeOfAHiddenViewMovesNothing) {
  Open();
  const PixelRect grid = view->GetControlRect(CKM31View::kGridId);
  view->SendMessage(WM_SIZE, 0, MAKELPARAM(1000, 800));
  EXPECT_EQ(view->GetControlRect(CKM31View::kGridId), grid);
}

// The menu belongs to the view, not the grid, and opens at the clicked point.
TEST_F(ViewTest, RightClickOverTheGridPopsTheEditMenuThere) {
  Open();
  host.ExpectPopupMenu(0);
  view->InputContextMenu(CKM31View::kGridId, 40, 250);
  ASSERT_EQ(host.PopupMenus().size(), 1u);
  const PopupMenuRequest& menu = host.PopupMenus()[0];
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[0].id, CKM31View::kEditCopy);
  EXPECT_EQ(menu.items[0].text, "&Copy\tCtrl+C");
  EXPECT_EQ(menu.items[1].id, CKM31View::kEditPaste);
  EXPECT_EQ(menu.items[1].text, "&Paste\tCtrl+V");
  EXPECT_EQ(menu.owner, view.get());
  EXPECT_EQ(menu.x, 40);
  EXPECT_EQ(menu.y, 250);
  EXPECT_EQ(menu.flags, unsigned(TPM_LEFTALIGN));
}

TEST_F(ViewTest, RightClickOffTheGridPopsNothing) {
  Open();
  view->InputContextMenu(CKM31View::kGroupListId, 20, 90);
  // Id 0 stands for a click that is on no control.
  view->InputContextMenu(0, 300, 20);
  EXPECT_TRUE(host.PopupMenus().empty());
}

}  // namespace

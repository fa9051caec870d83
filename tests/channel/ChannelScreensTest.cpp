/*
 * Runs two P25 screens through the host's modal handling. One test obtains the system sheet's
 * runner by registering the channel sheets with a small registrar, walks its pages and cancels;
 * the other attaches the group picker to a paging page and chooses an entry from the grid.
 */
#include <gtest/gtest.h>

#include <map>

#include "P25TestEnv.h"
#include "channel/ChannelSheets.h"
#include "dialogs/405_p25.h"
#include "model/KeyAccessors.h"
#include "platform/CMSFlexGrid.h"
#include "platform/PropertySheet.h"

namespace {
// Keeps the runners by command id, so a test can start a screen without a main frame.
struct Registrar : ScreenRegistrar {
  void RegisterScreen(int id, ScreenRunner runner) override { runners[id] = std::move(runner); }
  std::map<int, ScreenRunner> runners;
};

class P25Sheet : public P25PageTest {};

TEST_F(P25Sheet, PagesInOrderAndCancelLeavesTheImage) {
  FillPattern();
  const auto before = Bytes();
  Registrar frame;
  RegisterChannelSheets(frame);
  ASSERT_EQ(frame.runners.count(kChannelAllocCommand), 1u);
  ASSERT_EQ(frame.runners.count(kP25SystemCommand), 1u);
  // The SLN Alias page exists only with the encryption option, so the expected titles follow the
  // image in use.
  const bool alias = HasP25EncryptionOption(RadioImage) != 0;
  host.ExpectModal(0, [&](Window& w) {
    auto& s = dynamic_cast<PropertySheet&>(w);
    std::vector<std::string> titles;
    for (int i = 0; i < s.GetPageCount(); ++i) titles.push_back(s.GetPage(i)->Title());
    std::vector<std::string> expected = {"Global", "RX Emergency"};
    if (alias) expected.push_back("SLN Alias");
    for (int t = 1; t <= 4; ++t) expected.push_back("Paging list #" + std::to_string(t));
    EXPECT_EQ(titles, expected);
    // Visits each page first, so a page that wrote to the image merely by being shown would fail
    // the byte comparison after Cancel.
    for (int i = 0; i < s.GetPageCount(); ++i) s.SetActivePage(i);
    w.InputClick(IDCANCEL);
  });
  ScreenRun run;
  frame.runners[kP25SystemCommand](run);
  EXPECT_EQ(run.result, IDCANCEL);
  EXPECT_EQ(Bytes(), before);
}
}  // namespace

namespace {
class PagingPicker : public P25PageTest {};

TEST_F(PagingPicker, TheListPickerChoosesGlobal) {
  CP25GroupPage1 page(IDS_PAGING_LIST_FIRST);
  page.SetPagingPicker(PickPagingGroup);
  sheet.AddPage(&page);
  sheet.Create();
  page.InputFocus(IDC_TALK_GROUP_GRID);
  page.Grid().SetCol(3);
  host.ExpectModal(0, [](Window& w) {
    EXPECT_EQ(w.GetWindowText(), "P25 Paging Group");
    w.Item(1193).SetCurSel(16);
    w.InputClick(IDOK);
  });
  page.InputKey(VK_RETURN);
  EXPECT_EQ(page.Grid().GetTextMatrix(2, 3), "Global");
  // Grid row 2 is the first entry of the table, index 0.
  EXPECT_EQ(page.Table().entries[0].global, 1);
}
}  // namespace

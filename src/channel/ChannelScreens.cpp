/*
 * Builds and runs two modal sheets, and registers each under its command id so that the frame
 * receives what DoModal returned. The function that runs a sheet owns its pages and hands the
 * sheet only their addresses, so the pages have to stay alive until DoModal returns.
 */
#include "channel/ChannelScreens.h"

#include <memory>
#include <vector>

#include "Inc/CPtSheetS.h"
#include "channel/CCellPickDlg.h"
#include "channel/CGroupSet.h"
#include "channel/CP25EmergencyPage.h"
#include "channel/CP25GroupSID.h"
#include "channel/CP25SLNAlias.h"
#include "model/KeyAccessors.h"
#include "model/RadioImage.h"

bool PickPagingGroup(Window& page, int& choice) {
  CCellPickDlg picker(&page);
  picker.kind = CCellPickDlg::kP25PagingGroup;
  picker.value = choice;
  // Any answer but OK leaves choice as the caller passed it.
  if (picker.DoModal() != IDOK) return false;
  choice = picker.value;
  return true;
}

int RunChannelAllocation(Window* parent) {
  CPtSheetS sheet("Channel Allocation/Group Tag", parent);
  CGroupSet pages[2];
  for (int i = 0; i < 2; ++i) {
    pages[i].SetPageIndex(i);
    sheet.AddPage(&pages[i]);
  }
  return sheet.DoModal();
}

int RunP25System(Window* parent, const CP25GroupPage1::PagingPicker& picker) {
  CPtSheetS sheet("P25 System", parent);
  CP25GroupSID global(kP25GlobalCaption);
  CP25EmergencyPage emergency(&sheet);
  // Declared outside the condition below, so that the page, if made, lives until DoModal returns.
  std::unique_ptr<CP25SLNAlias> alias;
  sheet.AddPage(&global);
  sheet.AddPage(&emergency);
  if (RadioImage && HasP25EncryptionOption(RadioImage)) {
    alias = std::make_unique<CP25SLNAlias>(kSlnAliasCaption);
    sheet.AddPage(alias.get());
  }
  // The sheet is given raw pointers; separate heap allocations keep each page's address fixed
  // while the vector grows.
  std::vector<std::unique_ptr<CP25GroupPage1>> lists;
  for (int t = 0; t < 4; ++t) {
    auto& page = lists.emplace_back(
        std::make_unique<CP25GroupPage1>(kPagingListCaptionFirst + static_cast<unsigned>(t)));
    page->SetTableIndex(t);
    page->SetPagingPicker(picker);
    sheet.AddPage(page.get());
  }
  return sheet.DoModal();
}

void RegisterChannelSheets(ScreenRegistrar& frame, CP25GroupPage1::PagingPicker picker) {
  frame.RegisterScreen(kChannelAllocCommand,
                       [](ScreenRun& run) { run.result = RunChannelAllocation(run.frame); });
  frame.RegisterScreen(kP25SystemCommand,
                       [picker](ScreenRun& run) { run.result = RunP25System(run.frame, picker); });
}

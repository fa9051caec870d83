/*
 * Builds the two sheets as heap objects that own their pages, and registers a factory for each
 * with its command id and a name. A factory returns its sheet without running it, so showing the
 * sheet is left to the caller.
 */
#include "channel/ChannelSheets.h"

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
  if (picker.DoModal() != IDOK) return false;
  choice = picker.value;
  return true;
}

std::unique_ptr<CPtSheetS> MakeChannelAllocation(Window* parent) {
  auto sheet = std::make_unique<CPtSheetS>("Channel Allocation/Group Tag", parent);
  for (int i = 0; i < 2; ++i) sheet->AddOwnedPage(std::make_unique<CGroupSet>()).SetPageIndex(i);
  return sheet;
}

std::unique_ptr<CPtSheetS> MakeP25System(Window* parent,
                                         const CP25GroupPage1::PagingPicker& picker) {
  auto sheet = std::make_unique<CPtSheetS>("P25 System", parent);
  sheet->AddOwnedPage(std::make_unique<CP25GroupSID>(IDS_P25_GLOBAL));
  // The sheet's address given to this page stays valid on return, because moving the unique_ptr
  // does not move the sheet.
  sheet->AddOwnedPage(std::make_unique<CP25EmergencyPage>(sheet.get()));
  if (RadioImage && HasP25EncryptionOption(RadioImage))
    sheet->AddOwnedPage(std::make_unique<CP25SLNAlias>(IDS_SLN_ALIAS));
  // Page t gets table index t and the caption id IDS_PAGING_LIST_FIRST + t, so the four caption
  // ids must be consecutive.
  for (int t = 0; t < 4; ++t) {
    auto& page = sheet->AddOwnedPage(
        std::make_unique<CP25GroupPage1>(IDS_PAGING_LIST_FIRST + static_cast<unsigned>(t)));
    page.SetTableIndex(t);
    page.SetPagingPicker(picker);
  }
  return sheet;
}

void RegisterChannelSheets(ScreenRegistrar& frame, CP25GroupPage1::PagingPicker picker) {
  frame.RegisterKind(SheetKind(kChannelAllocCommand, "ChannelAllocation",
                               [](ScreenRun& run) { return MakeChannelAllocation(run.frame); }));
  // picker is captured by value, as the factory can be called after this function has returned.
  frame.RegisterKind(SheetKind(kP25SystemCommand, "P25System", [picker](ScreenRun& run) {
    return MakeP25System(run.frame, picker);
  }));
}

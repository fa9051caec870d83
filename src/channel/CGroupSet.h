#pragma once
// A page of the "Channel Allocation/Group Tag" sheet: the channel count,
// alpha tag and group scan mode of 16 groups (page 0: groups 1-16, page 1:
// groups 17-32). It edits the shared channel table directly.
#include <cstdint>

#include "Inc/BindingTable.h"
#include "Inc/CEnterCombo.h"
#include "Inc/CTypedEdit.h"
#include "Inc/HSettingsPage.h"
#include "dialogs/405_p25.h"
#include "model/DisplayTexts.h"

class ChannelTable;

class CGroupSet : public HSettingsPage {
 public:
  static constexpr int kRows = 16;  // groups on a page
  static constexpr int kScanModes = 4;
  static constexpr const char* const* kScanTexts = VocabRun(VocabGroupScanModes);

  CGroupSet();  // edits TheChannelTable, which must exist
  void SetPageIndex(int index);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnCommand(int id, unsigned code) override;
  bool PreTranslateMessage(Msg& msg) override;

  // The label of group g (0-31).
  static std::string GroupLabel(int group);

 protected:
  void OnEntryEnter(int id) override;

 private:
  int GroupOf(int row) const { return 16 * pageIndex_ + row; }
  void FillScan(int row);
  void CommitCount(int row);
  void CommitScan(int row);
  void ShowCount(int row);

  int pageIndex_ = 0;
  std::uint8_t savedCounts_[CGroupSet::kRows] = {};
  int savedGroup_ = 0;
  CTypedEdit counts_[CGroupSet::kRows];
  // Labels, tags (applied by the table; a tag takes the field's text) and
  // when the counts can be edited.
  BindingTable<ChannelTable> fields_;
  CEnterCombo scans_[CGroupSet::kRows];
};

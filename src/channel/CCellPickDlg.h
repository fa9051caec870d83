#pragma once
// The list picker of the channel grid's list columns (kind = the grid
// column) and of the P25 talk-group page's paging group (kind 3).
#include <string>
#include <vector>

#include "dialogs/400_channel.h"
#include "platform/Window.h"

class CCellPickDlg : public Window {
 public:
  static constexpr int kTemplateId = IDD_CELL_PICK;
  static constexpr int kListId = IDC_PICK_LIST;
  static constexpr int kSlnHeadingId = IDC_CELL_PICK_HEADING;
  static constexpr int kSlnHeading2Id = IDC_CELL_PICK_HEADING2;
  static constexpr int kP25PagingGroup = 3;

  explicit CCellPickDlg(Window* parent = nullptr);

  int kind = 0;
  int value = 0;  // in: the current value; out: the choice
  int channelIndex = 0;
  int signallingType = 0;  // kind 35

  // The list and caption of the current kind (also for tests).
  std::vector<std::string> Items() const { return items_; }

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool OnHelpInfo(const HelpInfo& info) override;

 private:
  void Fill(std::string& caption);
  int InitialPosition() const;
  std::vector<std::string> items_;
  std::vector<int> codes_;  // kind 35, page: the code of each item
};

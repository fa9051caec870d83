#pragma once
// The "Channel Switch Table" page of the DSUB-15 sheet: the group that the
// channel-switch inputs choose from and the channel of each of the 16
// input combinations. A channel serves one combination only.
#include <memory>

#include "Inc/BindingTable.h"
#include "Inc/HSettingsPage.h"
#include "common/DsubModels.h"
#include "dialogs/525_dsub.h"

class CCmDsubPage2 : public HSettingsPage {
 public:
  static constexpr int kTemplateId = IDD_DSUB_CHANNEL_SWITCH;

  explicit CCmDsubPage2(std::shared_ptr<DsubModels> models);

  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnCommand(int id, unsigned code) override;

 private:
  std::vector<FieldBinding<ChannelSwitchTable>> Rows();
  std::vector<ChoiceItem> GroupItems() const;
  std::vector<ChoiceItem> PositionItems(int position) const;
  // Without a channel-switch input the table follows the current group.
  void FollowInputs();
  // The group in effect (0-based) and its channels.
  int Group() const;
  int FirstChannel() const;
  int ChannelCount() const;

  std::shared_ptr<DsubModels> models_;
  BindingTable<ChannelSwitchTable> fields_;
};

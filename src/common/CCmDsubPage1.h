#pragma once
// The "Port" page of the DSUB-15 sheet: the function of each line of the
// accessory connector, as input and as output. A function serves one line
// only, and a line is an input or an output, not both.
#include <memory>

#include "Inc/BindingTable.h"
#include "Inc/HSettingsPage.h"
#include "common/DsubModels.h"
#include "dialogs/525_dsub.h"

class CCmDsubPage1 : public HSettingsPage {
 public:
  static constexpr int kTemplateId = IDD_DSUB_PORT;

  explicit CCmDsubPage1(std::shared_ptr<DsubModels> models);

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::vector<FieldBinding<DsubPorts>> Rows();
  std::vector<ChoiceItem> InputItems(int position) const;
  std::vector<ChoiceItem> OutputItems(int position) const;

  std::shared_ptr<DsubModels> models_;
  BindingTable<DsubPorts> fields_;
};

#pragma once
// The "Power ON" page of the Password sheet: the six keys the radio asks
// for when it is switched on, from the keys the radio has.
#include "Inc/BindingTable.h"
#include "Inc/HSettingsPage.h"
#include "dialogs/515_password.h"
#include "model/OptionBits.h"
#include "model/PowerOnPassword.h"

class CCmPassPage1 : public HSettingsPage {
 public:
  static constexpr int kTemplateId = IDD_PASS_POWER_ON;

  CCmPassPage1();

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::vector<FieldBinding<PowerOnPassword>> Rows();

  PowerOnPassword password_;
  OptionBits bits_;
  int pageModified_ = 0;
  BindingTable<PowerOnPassword> fields_;
};

#pragma once
// The "Programming" page of the Password sheet: the six DTMF characters
// the radio asks for before a transfer over the programming cable.
#include "Inc/BindingTable.h"
#include "Inc/HSettingsPage.h"
#include "dialogs/515_password.h"
#include "model/ProgPassword.h"

class CCmPassPage2 : public HSettingsPage {
 public:
  static constexpr int kTemplateId = IDD_PASS_PROGRAMMING;

  CCmPassPage2();

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::vector<FieldBinding<ProgPassword>> Rows();

  ProgPassword password_;
  int pageModified_ = 0;
  BindingTable<ProgPassword> fields_;
};

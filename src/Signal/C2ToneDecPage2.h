#pragma once
// "Decode Option" page of the 2-Tone Decode sheet: auto reset, call beep
// repeat and the decode and tag display options.
#include "Inc/BindingTable.h"
#include "Inc/HSettingsPage.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"

class C2ToneDecPage2 : public HSettingsPage {
 public:
  C2ToneDecPage2();

  bool OnInitDialog() override;
  void OnOK() override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnHelpInfo(const HelpInfo& info) override;

  const ToneCommon2& Common2() const { return common2_; }

 private:
  ToneCommon1 common1_;
  ToneCommon2 common2_;
  BindingTable<ToneCommon2> fields_;
};

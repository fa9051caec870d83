#pragma once
// The "Common 2" page of the 5-tone common parameters: ANI timing, the
// tone-sequence gaps and delays, transpond, auto reset, beep repeat,
// acknowledgement and auto TX, the first decode tone and the 5T_ACC
// backups. No command opens it: the report and the CSV export build it
// hidden in the sheet "5-Tone Common Parameters" and read its texts.
#include <string>

#include "Inc/BindingTable.h"
#include "Inc/HSettingsPage.h"
#include "model/ToneCommon2.h"

class C5ToneGenPage2 : public HSettingsPage {
 public:
  static constexpr int kLists = 8;
  static constexpr int kEntries = 11;

  C5ToneGenPage2();

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelpInfo(const HelpInfo& info) override;

  // What list index (0-7) and entry field index (0-10) show, without their
  // outer blanks.
  std::string GetComboText(int index);
  std::string GetEditText(int index);

  const ToneCommon2& Common2() const { return common2_; }

 protected:
  bool PromptsOnFocus(ControlKind kind) const override;

 private:
  ToneCommon2 common2_;
  // Fixed while the page is open: whether an encode entry is marked SEL,
  // and whether the radio's model takes a first decode tone.
  bool anySelected_ = false;
  bool firstToneModel_ = false;
  BindingTable<ToneCommon2> fields_;
};

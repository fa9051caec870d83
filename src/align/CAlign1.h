#pragma once
// The "VCO/Tune/SQL" page of the alignment sheet: every value of the page
// read-only, a START per item that opens its tuning dialogs or slider, and
// the unit of the signal-generator levels.
#include "Inc/HSettingsPage.h"

class CAlign1 : public HSettingsPage {
 public:
  CAlign1();

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnHelpInfo(const HelpInfo& info) override;

  int Modified() const { return modified_; }

 protected:
  bool PromptsOnFocus(ControlKind) const override { return false; }

 private:
  void ShowValue(int item);
  void ShowValues(int first, int count);
  void Start(int startId);
  void FrequencyDaSlider();
  void CheckUnit();

  int modified_ = 0;
};

#pragma once
// The "Tx Pwr/MOD / Others" page of the alignment sheet: TX power,
// modulation balance, deviations, mic gain, sequential tone, battery level
// and EEPROM protect, each read-only with its START, and the "DTMF 16
// keypad" check box (the inverse of the engine's model variant).
#include "Inc/HSettingsPage.h"

class CAlign2 : public HSettingsPage {
 public:
  CAlign2();

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnKillActive() override;
  bool OnCommand(int id, unsigned code) override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnHelpInfo(const HelpInfo& info) override;

  int Modified() const { return modified_; }

 protected:
  bool PromptsOnFocus(ControlKind) const override { return false; }

 private:
  void ShowValue(int item);
  void Start(int item);
  void Slider(int item);
  void ToggleVariant();

  int modified_ = 0;
};

#pragma once
// The "Tx Pwr/MOD / Others" page of the alignment sheet: TX power,
// modulation balance, deviations, mic gain, sequential tone, battery level
// and EEPROM protect, each read-only with its START, and the "DTMF 16
// keypad" check box (the inverse of the engine's model variant).
#include "align/AlignPage.h"

class CAlign2 : public AlignPage {
 public:
  CAlign2();

  bool OnInitDialog() override;
  bool OnKillActive() override;
  bool OnCommand(int id, unsigned code) override;

 protected:
  bool OnActivate(int id) override;

 private:
  void ShowValue(int item);
  void Start(int item);
  void Slider(int item);
  void ToggleVariant();
};

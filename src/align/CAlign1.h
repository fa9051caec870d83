#pragma once
// The "VCO/Tune/SQL" page of the alignment sheet: every value of the page
// read-only, a START per item that opens its tuning dialogs or slider, and
// the unit of the signal-generator levels.
#include "align/AlignPage.h"

class CAlign1 : public AlignPage {
 public:
  CAlign1();

  bool OnInitDialog() override;
  bool OnCommand(int id, unsigned code) override;

 protected:
  bool OnActivate(int id) override;
  void OnClosing() override;

 private:
  void ShowValue(int item);
  void ShowValues(int first, int count);
  void Start(int startId);
  void FrequencyDaSlider();
  void CheckUnit();
};

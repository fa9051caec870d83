#pragma once
// The "Sub Band" page of the alignment sheet, for a radio with the
// sub-band receiver unit: which sub band the unit covers, its three test
// channels and the sub-band VCO and RX tune values, with a Start for each
// adjustment.
#include <memory>

#include "align/AlignPage.h"

class OptionUnitData;

class CAlignSubBand : public AlignPage {
 public:
  CAlignSubBand();
  ~CAlignSubBand() override;

  bool OnInitDialog() override;
  void OnCancel() override;
  bool OnCommand(int id, unsigned code) override;

 protected:
  bool OnActivate(int id) override;
  void OnClosing() override;

 private:
  void ShowValues();
  void StartVco();
  void StartRxTune();

  std::unique_ptr<OptionUnitData> options_;
  int selection_ = 0;  // 0 VHF, 1 UHF 450-512 MHz, 2 UHF 380-450 MHz
  int set_ = 0;        // the sub-band set of the selection
};

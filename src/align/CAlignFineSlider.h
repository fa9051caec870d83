#pragma once
// The value slider of the fine alignment: one value of the current channel,
// sent live through the engine's fine-alignment dispatcher. It stores
// nothing itself; the opener stores the value when it ends with IDOK. For
// the RX tune (item 0) it shows the radio's RSSI after each change.
#include "align/CAlignSlider.h"

class CAlignFineSlider : public CAlignSlider {
 public:
  explicit CAlignFineSlider(Window* parent = nullptr);

  bool OnInitDialog() override;

 protected:
  int SendLive(int v) override;
  void AfterLiveValue(bool trackbar) override;
  void EndTestState() override;
  bool Keep() override { return true; }

 private:
  void ShowRssi(int reading);
};

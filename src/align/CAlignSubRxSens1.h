#pragma once
// One point of the sub-band RX sensitivity tuning (sub-band test point 0-5:
// set x 3 + point).
#include "align/CAlignRxSens1.h"

class CAlignSubRxSens1 : public CAlignRxSens1 {
 public:
  explicit CAlignSubRxSens1(int point, Window* parent = nullptr);

 protected:
  int TestChannel() const override { return 28 + point_; }
  int FreqId() const override;
  int LevelId() const override;
  int Measure() override;
};

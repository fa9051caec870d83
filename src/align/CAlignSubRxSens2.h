#pragma once
// The three sub-band RX tune results of one set.
#include "align/CAlignRxSens2.h"

class CAlignSubRxSens2 : public CAlignRxSens2 {
 public:
  explicit CAlignSubRxSens2(int set, Window* parent = nullptr);

 protected:
  int PointId() const override;
  std::string PointText(int point) const override;
  void Save() override;
};

#pragma once
// The VCO adjustment of the sub-band receiver, for one sub-band set.
#include "align/CAlignVco.h"

class CAlignSubVco : public CAlignVco {
 public:
  explicit CAlignSubVco(int set, Window* parent = nullptr);

 protected:
  unsigned FirstStep() const override;
  int PointId() const override;
  int SaveId() const override;
  int Measure(int point) override;
  std::string PointText(int point) const override;
  void Save() override;
};

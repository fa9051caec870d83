#pragma once
// Measures one squelch item: the RSSI or the noise level every 50 ms; OK
// stores the average into the radio.
#include "align/CAlignTimedMeasure.h"

class CAlignNoiseSql2 : public CAlignTimedMeasure {
 public:
  explicit CAlignNoiseSql2(int item, Window* parent = nullptr);

 protected:
  std::string Caption() const override;
  unsigned Period() const override { return 50; }
  unsigned DoneMessage() const override;
  int ReadingId() const override;
  int SaveId() const override;
  int ReadSample() override;
  bool Store(int average) override;
};

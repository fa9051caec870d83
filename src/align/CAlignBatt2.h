#pragma once
// Measures the battery level every 100 ms; OK writes the average as the
// "BATTERY WARNING LEVEL" into the radio.
#include "align/CAlignTimedMeasure.h"

class CAlignBatt2 : public CAlignTimedMeasure {
 public:
  explicit CAlignBatt2(int item = 0, Window* parent = nullptr);

 protected:
  std::string Caption() const override { return "Low Battery Level"; }
  unsigned Period() const override { return 100; }
  unsigned DoneMessage() const override;
  int ReadingId() const override;
  int SaveId() const override;
  void Prepare() override;
  int ReadSample() override;
  bool Store(int average) override;
};

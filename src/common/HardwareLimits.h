#pragma once

// The band limits and automatic TX offset of the current data set as the
// Hardware screen edits them: taken from the globals when it opens, given
// back only by its OK.
struct HardwareLimits {
  double autoTxOffset = 0.0;
  int bandLow = 0;  // 10 Hz units
  int bandHigh = 0;
  int subBandLow = 0;
  int subBandHigh = 0;

  static HardwareLimits FromGlobals();
  void ToGlobals() const;
};

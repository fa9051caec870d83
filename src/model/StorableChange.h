#pragma once
#include <string>
#include <vector>

// A value read from an image that the image could not store as read, and
// the storable value it became.
struct StorableChange {
  enum Kind { RxFrequency, TxFrequency, ScanStart, HomeChannel, BandLimits, SubBandLimits };
  Kind kind = RxFrequency;
  int group = 0;    // 1-based
  int channel = 0;  // 1-based channel number (frequencies)
  int before = 0;   // 10 Hz units; scan start position from 1; home ordinal
  int after = 0;
  int afterGroup = 0;  // home channel: its group afterwards
  // Band limits: before and after are the low ends, these the high ends.
  int beforeHigh = 0;
  int afterHigh = 0;

  // "Group 13, CH 379" and the like, naming what changed.
  std::string Where() const;
  // The value before, as the user knows it ("310.88000" for a frequency).
  std::string BeforeText() const;
  // One line: where, the value before and after.
  std::string Text() const;
};

// The lines of a list of changes; a long list ends with how many more.
std::string DescribeStorableChanges(const std::vector<StorableChange>& changes);

#pragma once
#include "model/ModelGlobals.h"

// Restores the band limits and the other plain globals a test may change.
struct GlobalsGuard {
  int low = BandLowLimit, high = BandHighLimit, subLow = SubBandLowLimit,
      subHigh = SubBandHighLimit, dev = DeveloperMode, modified = DataModified,
      pwrSave = ItemVisible[kItemPwrSave];
  double offset = AutoTxOffset;
  GlobalsGuard() = default;
  ~GlobalsGuard() {
    BandLowLimit = low;
    BandHighLimit = high;
    SubBandLowLimit = subLow;
    SubBandHighLimit = subHigh;
    DeveloperMode = dev;
    DataModified = modified;
    ItemVisible[kItemPwrSave] = pwrSave;
    AutoTxOffset = offset;
  }
  GlobalsGuard(const GlobalsGuard&) = delete;
  GlobalsGuard& operator=(const GlobalsGuard&) = delete;
};

/*
 * Copies the limits between the model globals and a detached value.
 */
#include "common/HardwareLimits.h"

#include "model/ModelGlobals.h"

HardwareLimits HardwareLimits::FromGlobals() {
  // Filled by position, so this order must match the member declarations.
  return {AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit, SubBandHighLimit};
}

void HardwareLimits::ToGlobals() const {
  AutoTxOffset = autoTxOffset;
  BandLowLimit = bandLow;
  BandHighLimit = bandHigh;
  SubBandLowLimit = subBandLow;
  SubBandHighLimit = subBandHigh;
}

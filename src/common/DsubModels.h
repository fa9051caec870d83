#pragma once
// The two models of the DSUB-15 sheet, which both pages edit: the port page
// stores both, since the sheet always calls its OK (it is the first page).
#include "model/ChannelSwitchTable.h"
#include "model/DsubPorts.h"

struct DsubModels {
  DsubPorts ports;
  ChannelSwitchTable channelSwitch;

  // Whether an input line holds one of "CH SW0" to "CH SW3".
  bool HasChannelSwitchInput() const {
    for (int code : ports.inputs)
      if (code >= 8 && code <= 11) return true;
    return false;
  }
};

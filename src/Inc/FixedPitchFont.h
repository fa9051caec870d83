#pragma once
#include "platform/ControlState.h"

// "Courier New" at 9 points, created at start-up and used by the dialogs,
// property sheets and pages with fixed-pitch fields.
extern FontSpec FixedPitchFont;

// Creates the font; the start-up calls it once.
void CreateFixedPitchFont();

/*
 * Defines the pointers through which the signalling models reach the open screen's lists and the
 * scratch lists. They start as null, so code using them has to test them first. The family and
 * display queries still answer without their objects: 2-tone and no display.
 */
#include "model/ToneGlobals.h"

#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioSetup.h"

ToneDecodes* ActiveToneDecodes = nullptr;
ToneEncodes* ActiveToneEncodes = nullptr;
ToneSystems* ActiveToneSystems = nullptr;
ToneFreqTables* ActiveToneFreqTables = nullptr;
ToneTiming* ActiveToneTiming = nullptr;
FormatTimings* ActiveFormatTimings = nullptr;

ToneEncodes* ScratchToneEncodes = nullptr;
ToneDecodes* ScratchToneDecodes = nullptr;
ToneSystems* ScratchToneSystems = nullptr;

// Without a shared option state the family is the one OptionState decodes.
int SignallingFamilyOf() { return TheOptionState ? TheOptionState->signallingFamily : 1; }

void SetSignallingFamilyOf(int family) {
  // Without an option state the family is not kept anywhere, and the query goes on answering 1.
  if (TheOptionState) TheOptionState->signallingFamily = static_cast<std::uint8_t>(family);
}

bool HasDisplay() { return TheRadioSetup && TheRadioSetup->lcdType != 0; }

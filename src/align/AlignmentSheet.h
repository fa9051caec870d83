#pragma once
// The "Alignment" sheet of the Basic Alignment command: "VCO/Tune/SQL",
// "Tx Pwr/MOD / Others" and, for a radio with the sub-band unit, "Sub Band".
#include <memory>

#include "Inc/CPtSheetSal.h"

// Builds the sheet with its pages (not yet created).
std::unique_ptr<CPtSheetSal> MakeAlignmentSheet(Window* parent = nullptr);
// Runs it modally on the running command's engine; its result.
int RunAlignmentSheet(Window* parent = nullptr);

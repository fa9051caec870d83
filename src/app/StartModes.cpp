/*
 * Turns the command line into global mode and edition flags, withdraws requested modes whose
 * access code is not confirmed, and picks the window title from what remains. The order is
 * ApplyCommandLine, CheckAccessCodes, then the title, because each step reads flags the one before
 * has settled.
 */
#include "app/StartModes.h"

#include "model/ModelGlobals.h"
#include "platform/StringTable.h"
#include "strings/310_document.h"

const char kResourceTitle[] = "KM31Win for KT-2400/Q540/Q430 Series (M)";

namespace {
// Compares the whole text with exact case, in time independent of where the
// texts differ. An empty configured code never matches.
bool CodeMatches(const std::string& typed, const std::string& code) {
  if (code.empty() || typed.size() != code.size()) return false;
  unsigned diff = 0;
  for (size_t i = 0; i < code.size(); ++i)
    diff |= static_cast<unsigned char>(typed[i]) ^ static_cast<unsigned char>(code[i]);
  return diff == 0;
}

// An unset prompt or a cancelled dialog ends the && chain early and counts as a refusal.
bool Confirmed(const std::string& code, const AccessCodePrompt& prompt) {
  std::string typed;
  bool ok = prompt && prompt(typed) && CodeMatches(typed, code);
  typed.assign(typed.size(), '\0');
  return ok;
}
}  // namespace

void StartModes::ApplyCommandLine(const CommandLine& line) {
  // Every flag is reset before the switch is looked at. For the serial number and edition flags 2
  // is the resting value and 3 the requested one.
  DeveloperMode = 0;
  SerialNumberMode = 2;
  EditionK = 2;
  EditionF = 2;
  ExtendedMdcMode = 0;
  using S = CommandLine::Switch;
  switch (line.mode) {
    case S::Developer:
      DeveloperMode = 1;
      break;
    case S::SerialNumber:
      SerialNumberMode = 3;
      break;
    case S::EditionKOn:
      EditionK = 3;
      break;
    case S::EditionFOn:
      EditionF = 3;
      break;
    case S::EditionFKOn:
      EditionF = 3, EditionK = 3;
      break;
    case S::None:
      break;
  }
  if (line.extendedMdc) ExtendedMdcMode = 1;
}

void StartModes::CheckAccessCodes(int& developerMode, int& serialNumberMode,
                                  const AccessCodeSet& codes, const AccessCodePrompt& prompt) {
  // Developer mode goes first, and the serial number code is not asked for when it was requested,
  // even if its own code fails. Either confirmed code also sets EditionF to 3.
  if (developerMode == 1) {
    if (Confirmed(codes.developer, prompt)) {
      developerMode = 1;
      EditionF = 3;
    } else {
      developerMode = 0;
    }
  } else if (serialNumberMode == 3) {
    if (Confirmed(codes.serialNumber, prompt)) {
      serialNumberMode = 3;
      EditionF = 3;
    } else {
      serialNumberMode = 2;
    }
  }
  if (ExtendedMdcMode && !Confirmed(codes.extendedMdc, prompt)) ExtendedMdcMode = 0;
}

unsigned StartModes::TitleStringId() {
  // The first match wins, so the order matters: SerialNumberMode 3 with EditionF 3 gives
  // IDS_TITLE_SP, not IDS_TITLE_F.
  if (DeveloperMode) return 0;
  if (SerialNumberMode == 3) return IDS_TITLE_SP;
  if (EditionK == 3 && EditionF == 3) return IDS_TITLE_F_K;
  if (EditionK == 3) return IDS_TITLE_K;
  if (EditionF == 3) return IDS_TITLE_F;
  if (ExtendedMdcMode) return IDS_TITLE_EX_MDC;
  return IDS_TITLE;
}

std::string StartModes::MainWindowTitle() {
  unsigned id = TitleStringId();
  return id ? LoadStr(id) : std::string(kResourceTitle);
}

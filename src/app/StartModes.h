#pragma once
#include <functional>
#include <string>

#include "app/AppSettings.h"
#include "app/CommandLine.h"

// Shows the password dialog (entry limit 30, no owner); true when it ended
// with OK, the typed text in typed.
using AccessCodePrompt = std::function<bool(std::string& typed)>;

// The mode and edition flags of one start, from the command line and the
// access codes.
class StartModes {
 public:
  // Sets the start values of the flags, then what the switch requests.
  static void ApplyCommandLine(const CommandLine& line);
  // Confirms each requested hidden mode by its access code; a wrong or
  // cancelled code leaves the mode off, silently.
  static void CheckAccessCodes(int& developerMode, int& serialNumberMode,
                               const AccessCodeSet& codes, const AccessCodePrompt& prompt);
  // String id of the main window title; 0 keeps the resource title.
  static unsigned TitleStringId();
  static std::string MainWindowTitle();
};

// The main window's resource title (developer mode keeps it).
extern const char kResourceTitle[];

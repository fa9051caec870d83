#pragma once
#include <string>

class IniFile;

// The access codes of the hidden modes. Read through the settings file,
// where a site may set its own; never written, shown or logged.
struct AccessCodeSet {
  std::string developer;
  std::string serialNumber;
  std::string extendedMdc;
};

// The keys of "KM31Win.ini" and the globals they feed.
class AppSettings {
 public:
  // Reads every start-up key into the globals, each held to its range, and
  // writes the start-up set back (one write, only when something changed),
  // so a first start leaves a complete file.
  static void ReadAtStartup(IniFile& profile);
  // The main window's outer size, at least 640 x 540 and at most the
  // screen's available size (maxCx x maxCy) when that is larger.
  static void ReadWindowSize(IniFile& profile, int& cx, int& cy, int maxCx, int maxCy);
  // The 25 column-group keys.
  static void WriteItems(IniFile& profile);
  // Written when the main window is destroyed.
  static void WriteAtExit(IniFile& profile, int cx, int cy, int productType, int band, int lcdType);
  static AccessCodeSet ReadAccessCodes(IniFile& profile);
};

/*
 * Moves settings between the ini file and the program's globals. At startup values are read,
 * brought into range, put into the globals and largely written back in corrected form; at exit the
 * current state is stored. Window size and access codes are read by separate calls, and the access
 * codes are not written back.
 */
#include "app/AppSettings.h"

#include <algorithm>
#include <cstdio>

#include "model/Codecs.h"
#include "model/DefaultImage.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"
#include "platform/IniFile.h"

namespace {
const char kInitialize[] = "Initialize";
const char kItem[] = "ITEM";
const char kConvert[] = "CONVERT";
const char kEndStatus[] = "End Status";
const char kAccess[] = "Access";

// Built-in access codes; a key of the same name in section "Access"
// replaces one.
struct AccessDefault {
  const char* key;
  // A pointer to member lets one loop in ReadAccessCodes fill every field.
  std::string AccessCodeSet::*field;
  const char* code;
};
const AccessDefault kAccessDefaults[] = {
    {"Developer", &AccessCodeSet::developer, "km31-dev-2400"},
    {"SerialNumber", &AccessCodeSet::serialNumber, "km31-sp-2400"},
    {"ExtendedMdc", &AccessCodeSet::extendedMdc, "km31-exmdc"},
};

// An integer key held to its range.
int ReadClamped(const IniFile& p, const char* section, const std::string& key, int def, int lo,
                int hi) {
  return std::clamp(p.GetInt(section, key, def), lo, hi);
}

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 540;

std::string ItemKey(int i) { return "ITEM" + std::to_string(i); }
// Rows 0 to 7 give the keys UPPER8 to UPPERF; the longest takes 7 of the 8 bytes with its
// terminator.
std::string ConvertKey(int row) {
  char key[8];
  std::snprintf(key, sizeof key, "UPPER%X", row + 8);
  return key;
}

// A row shorter than 32 digits keeps the default row's digits for the rest.
std::string CompleteRow(const std::string& row, int r) {
  std::string def = CharConvDefaults[r];
  if (row.size() >= def.size()) return row;
  // A row of 4 digits gets the default's digits from the fifth on; a longer row is returned whole.
  return row + def.substr(row.size());
}
// A port number N of an older settings file stands for COMN, the first
// serial port being /dev/ttyS0; any other value is a port name.
std::string PortFromSetting(const std::string& value) {
  if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
    return value.empty() ? "/dev/ttyS0" : value;
  }
  // The length test keeps std::stoi from throwing on a number too large for int. "3" gives
  // /dev/ttyS2, "0" is raised to 1 and gives /dev/ttyS0, and "1234" is held to 255 and gives
  // /dev/ttyS254.
  int n = value.size() > 3 ? 255 : std::stoi(value);
  n = n < 1 ? 1 : (n > 255 ? 255 : n);
  return "/dev/ttyS" + std::to_string(n - 1);
}
}  // namespace

void AppSettings::ReadAtStartup(IniFile& p) {
  IniFile::Batch once(p);
  ComPort = PortFromSetting(p.GetString(kInitialize, "COM_PORT", "1"));
  BaudIndex = p.GetInt(kInitialize, "BAUDRATE", 0);
  // An unknown index falls back to 0 instead of the nearest limit, so 7 gives 0, not 2.
  if (BaudIndex < 0 || BaudIndex > 2) BaudIndex = 0;
  for (int i = 0; i < kItemGroupCount; ++i)
    ItemVisible[i] = ReadClamped(p, kItem, ItemKey(i), 1, 0, 1);
  // Group 20 stays hidden whatever the file says, and WriteItems below stores that 0.
  ItemVisible[20] = 0;
  for (int r = 0; r < 8; ++r) {
    CharConvRows[r] = p.GetString(kConvert, ConvertKey(r), CharConvDefaults[r]);
    // Only the conversion gets the completed row; CharConvRows keeps the text as read, and that is
    // what is written back.
    SetCharConvRow(r, CompleteRow(CharConvRows[r], r));
  }
  StartProductType = ReadClamped(p, kEndStatus, "ProductType", 0, 0, 3);
  // kNoBand is both the default and the upper limit, so a missing or too large band means none.
  StartBand = ReadClamped(p, kEndStatus, "Freq.Band", kNoBand, 0, kNoBand);
  StartLcdType = ReadClamped(p, kEndStatus, "LCDType", 0, 0, 1);
  LineColor =
      static_cast<std::uint32_t>(ReadClamped(p, kEndStatus, "ScreenColor", 0xFFFFD0, 0, 0xFFFFFF));
  p.WriteInt(kEndStatus, "ScreenColor", static_cast<int>(LineColor));
  FixedColumns = ReadClamped(p, kEndStatus, "Fixed col", 0, 0, 4);
  p.WriteInt(kEndStatus, "Fixed col", FixedColumns);

  // An old numeric setting is replaced by its device name here, which PortFromSetting returns
  // unchanged at the next start.
  p.WriteString(kInitialize, "COM_PORT", ComPort);
  WriteItems(p);
  for (int r = 0; r < 8; ++r) p.WriteString(kConvert, ConvertKey(r), CharConvRows[r]);
  p.WriteInt(kEndStatus, "ProductType", StartProductType);
  p.WriteInt(kEndStatus, "Freq.Band", StartBand);
  p.WriteInt(kEndStatus, "LCDType", StartLcdType);
}

void AppSettings::ReadWindowSize(IniFile& p, int& cx, int& cy, int maxCx, int maxCy) {
  // The minimum is applied last and wins: 5000 on a 1920 wide screen gives 1920, but a 600 wide
  // screen still gives 640.
  cx = std::max(kMinWidth, std::min(p.GetInt(kInitialize, "CX", kMinWidth), maxCx));
  cy = std::max(kMinHeight, std::min(p.GetInt(kInitialize, "CY", kMinHeight), maxCy));
}

void AppSettings::WriteItems(IniFile& p) {
  IniFile::Batch once(p);
  for (int i = 0; i < kItemGroupCount; ++i) p.WriteInt(kItem, ItemKey(i), ItemVisible[i]);
}

void AppSettings::WriteAtExit(IniFile& p, int cx, int cy, int productType, int band, int lcdType) {
  IniFile::Batch once(p);
  p.WriteString(kInitialize, "COM_PORT", ComPort);
  p.WriteInt(kInitialize, "BAUDRATE", BaudIndex);
  p.WriteInt(kInitialize, "CX", cx);
  p.WriteInt(kInitialize, "CY", cy);
  WriteItems(p);
  p.WriteInt(kEndStatus, "ProductType", productType);
  p.WriteInt(kEndStatus, "Freq.Band", band);
  p.WriteInt(kEndStatus, "LCDType", lcdType);
  p.WriteInt(kEndStatus, "ScreenColor", static_cast<int>(LineColor));
  p.WriteInt(kEndStatus, "Fixed Col", FixedColumns);
}

AccessCodeSet AppSettings::ReadAccessCodes(IniFile& p) {
  AccessCodeSet codes;
  for (const AccessDefault& d : kAccessDefaults)
    codes.*d.field = p.GetString(kAccess, d.key, d.code);
  // The built-in code serves as the default when the section has no such key.
  return codes;
}

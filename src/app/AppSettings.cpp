#include "app/AppSettings.h"

#include <cstdio>

#include "model/Codecs.h"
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
  std::string AccessCodeSet::*field;
  const char* code;
};
const AccessDefault kAccessDefaults[] = {
    {"Developer", &AccessCodeSet::developer, "km31-dev-2400"},
    {"SerialNumber", &AccessCodeSet::serialNumber, "km31-sp-2400"},
    {"ExtendedMdc", &AccessCodeSet::extendedMdc, "km31-exmdc"},
};

std::string ItemKey(int i) { return "ITEM" + std::to_string(i); }
std::string ConvertKey(int row) {
  char key[8];
  std::snprintf(key, sizeof key, "UPPER%X", row + 8);
  return key;
}

// A row shorter than 32 digits keeps the default row's digits for the rest.
std::string CompleteRow(const std::string& row, int r) {
  std::string def = CharConvDefaults[r];
  if (row.size() >= def.size()) return row;
  return row + def.substr(row.size());
}
// A port number N of an older settings file stands for COMN, the first
// serial port being /dev/ttyS0; any other value is a port name.
std::string PortFromSetting(const std::string& value) {
  if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
    return value.empty() ? "/dev/ttyS0" : value;
  }
  int n = value.size() > 3 ? 255 : std::stoi(value);
  n = n < 1 ? 1 : (n > 255 ? 255 : n);
  return "/dev/ttyS" + std::to_string(n - 1);
}
}  // namespace

void AppSettings::ReadAtStartup(IniFile& p) {
  ComPort = PortFromSetting(p.GetString(kInitialize, "COM_PORT", "1"));
  BaudIndex = p.GetInt(kInitialize, "BAUDRATE", 0);
  if (BaudIndex < 0 || BaudIndex > 2) BaudIndex = 0;
  for (int i = 0; i < kItemGroupCount; ++i) ItemVisible[i] = p.GetInt(kItem, ItemKey(i), 1);
  ItemVisible[20] = 0;
  for (int r = 0; r < 8; ++r) {
    CharConvRows[r] = p.GetString(kConvert, ConvertKey(r), CharConvDefaults[r]);
    SetCharConvRow(r, CompleteRow(CharConvRows[r], r));
  }
  StartProductType = p.GetInt(kEndStatus, "ProductType", 0);
  StartBand = p.GetInt(kEndStatus, "Freq.Band", 6);
  StartLcdType = p.GetInt(kEndStatus, "LCDType", 0);
  LineColor = static_cast<std::uint32_t>(p.GetInt(kEndStatus, "ScreenColor", 0xFFFFD0));
  p.WriteInt(kEndStatus, "ScreenColor", static_cast<int>(LineColor));
  FixedColumns = p.GetInt(kEndStatus, "Fixed col", 0);
  p.WriteInt(kEndStatus, "Fixed col", FixedColumns);

  p.WriteString(kInitialize, "COM_PORT", ComPort);
  WriteItems(p);
  for (int r = 0; r < 8; ++r) p.WriteString(kConvert, ConvertKey(r), CharConvRows[r]);
  p.WriteInt(kEndStatus, "ProductType", StartProductType);
  p.WriteInt(kEndStatus, "Freq.Band", StartBand);
  p.WriteInt(kEndStatus, "LCDType", StartLcdType);
}

void AppSettings::ReadWindowSize(IniFile& p, int& cx, int& cy) {
  cx = p.GetInt(kInitialize, "CX", 640);
  cy = p.GetInt(kInitialize, "CY", 540);
  if (cx < 640) cx = 640;
  if (cy < 540) cy = 540;
}

void AppSettings::WriteItems(IniFile& p) {
  for (int i = 0; i < kItemGroupCount; ++i) p.WriteInt(kItem, ItemKey(i), ItemVisible[i]);
}

void AppSettings::WriteAtExit(IniFile& p, int cx, int cy, int productType, int band, int lcdType) {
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
  return codes;
}

#include "app/AppSettings.h"

#include <cstdio>

#include "model/Codecs.h"
#include "model/ShellGlobals.h"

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
}  // namespace

void AppSettings::ReadAtStartup(ProfileAccess& p) {
  ComPort = p.GetProfileInt(kInitialize, "COM_PORT", 1);
  if (ComPort < 1) ComPort = 1;
  if (ComPort > 255) ComPort = 255;
  BaudIndex = p.GetProfileInt(kInitialize, "BAUDRATE", 0);
  if (BaudIndex < 0 || BaudIndex > 2) BaudIndex = 0;
  for (int i = 0; i < kItemGroups; ++i) ItemVisible[i] = p.GetProfileInt(kItem, ItemKey(i), 1);
  ItemVisible[20] = 0;
  for (int r = 0; r < 8; ++r) {
    CharConvRows[r] = p.GetProfileString(kConvert, ConvertKey(r), CharConvDefaults[r]);
    SetCharConvRow(r, CompleteRow(CharConvRows[r], r));
  }
  StartProductType = p.GetProfileInt(kEndStatus, "ProductType", 0);
  StartBand = p.GetProfileInt(kEndStatus, "Freq.Band", 6);
  StartLcdType = p.GetProfileInt(kEndStatus, "LCDType", 0);
  LineColor = static_cast<std::uint32_t>(p.GetProfileInt(kEndStatus, "ScreenColor", 0xFFFFD0));
  p.WriteProfileInt(kEndStatus, "ScreenColor", static_cast<int>(LineColor));
  FixedColumns = p.GetProfileInt(kEndStatus, "Fixed col", 0);
  p.WriteProfileInt(kEndStatus, "Fixed col", FixedColumns);

  p.WriteProfileInt(kInitialize, "COM_PORT", ComPort);
  WriteItems(p);
  for (int r = 0; r < 8; ++r) p.WriteProfileString(kConvert, ConvertKey(r), CharConvRows[r]);
  p.WriteProfileInt(kEndStatus, "ProductType", StartProductType);
  p.WriteProfileInt(kEndStatus, "Freq.Band", StartBand);
  p.WriteProfileInt(kEndStatus, "LCDType", StartLcdType);
}

void AppSettings::ReadWindowSize(ProfileAccess& p, int& cx, int& cy) {
  cx = p.GetProfileInt(kInitialize, "CX", 640);
  cy = p.GetProfileInt(kInitialize, "CY", 540);
  if (cx < 640) cx = 640;
  if (cy < 540) cy = 540;
}

void AppSettings::WriteItems(ProfileAccess& p) {
  for (int i = 0; i < kItemGroups; ++i) p.WriteProfileInt(kItem, ItemKey(i), ItemVisible[i]);
}

void AppSettings::WriteAtExit(ProfileAccess& p, int cx, int cy, int productType, int band,
                              int lcdType) {
  p.WriteProfileInt(kInitialize, "COM_PORT", ComPort);
  p.WriteProfileInt(kInitialize, "BAUDRATE", BaudIndex);
  p.WriteProfileInt(kInitialize, "CX", cx);
  p.WriteProfileInt(kInitialize, "CY", cy);
  WriteItems(p);
  p.WriteProfileInt(kEndStatus, "ProductType", productType);
  p.WriteProfileInt(kEndStatus, "Freq.Band", band);
  p.WriteProfileInt(kEndStatus, "LCDType", lcdType);
  p.WriteProfileInt(kEndStatus, "ScreenColor", static_cast<int>(LineColor));
  p.WriteProfileInt(kEndStatus, "Fixed Col", FixedColumns);
}

AccessCodeSet AppSettings::ReadAccessCodes(ProfileAccess& p) {
  AccessCodeSet codes;
  for (const AccessDefault& d : kAccessDefaults)
    codes.*d.field = p.GetProfileString(kAccess, d.key, d.code);
  return codes;
}

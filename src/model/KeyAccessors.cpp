/*
 * Reads and writes key, toggle-switch and LED fields of an image, one at a time. The single-key
 * accessors hand over the stored image code untranslated, so a caller that wants screen codes
 * converts with KeyCodeImageToScreen after a read and KeyCodeScreenToImage before a write;
 * fsetMobileKeyFunctions does the latter itself. The handheld and mobile offset tables overlap, so
 * the accessors must match the radio kind: byte 648 is handheld key 4 but mobile key 2.
 */
#include "model/KeyAccessors.h"

#include "model/RadioTypeCodeAccessors.h"

namespace {
ImageField SettingsByte(int offset) { return ImageField{Area::Settings, offset}; }
}  // namespace

unsigned KeyCodeImageToScreen(unsigned code) {
  if (code >= 81 && code <= 87) return code - 28;
  if (code == 54) return 60;
  if (code >= 88 && code <= 91) return code - 27;
  return code;
}

// Undoes KeyCodeImageToScreen for screen codes 53-64: 53 is stored as 81, and 81 reads back as 53.
unsigned KeyCodeScreenToImage(unsigned code) {
  if (code >= 53 && code <= 59) return code + 28;
  if (code == 60) return 54;
  if (code >= 61 && code <= 64) return code + 27;
  return code;
}

unsigned fgetHandheldKey(const std::uint8_t* img, int i) {
  return SettingsByte(key_field::kHandheldKeyOffsets[i]).Get(img);
}
void fsetHandheldKey(std::uint8_t* img, int i, unsigned imageCode) {
  SettingsByte(key_field::kHandheldKeyOffsets[i]).Set(img, imageCode);
}
unsigned fgetMobileKey(const std::uint8_t* img, int i) {
  return SettingsByte(key_field::kMobileKeyOffsets[i]).Get(img);
}
void fsetMobileKey(std::uint8_t* img, int i, unsigned imageCode) {
  SettingsByte(key_field::kMobileKeyOffsets[i]).Set(img, imageCode);
}
unsigned fgetToggleSwitch(const std::uint8_t* img, int i) {
  return key_field::kToggleSwitch[i].Get(img);
}
void fsetToggleSwitch(std::uint8_t* img, int i, unsigned value) {
  key_field::kToggleSwitch[i].Set(img, value);
}
unsigned fgetPanelLed(const std::uint8_t* img, int i) { return key_field::kPanelLed.Get(img, i); }
void fsetPanelLed(std::uint8_t* img, int i, unsigned value) {
  key_field::kPanelLed.Set(img, i, value);
}

void fsetMobileKeyFunctions(std::uint8_t* img, const std::uint8_t (&keys)[14]) {
  for (int i = 0; i < 14; ++i) fsetMobileKey(img, i, KeyCodeScreenToImage(keys[i]));
}

// A null image counts as lacking the option; it is tested first so that fgetModelOptions is not
// called with it.
int HasP25EncryptionOption(const std::uint8_t* img) {
  return img && (fgetModelOptions(img) & 2) ? 1 : 0;
}
int HasCallAlertOption(const std::uint8_t* img) {
  return img && (fgetModelOptions(img) & 4) ? 1 : 0;
}

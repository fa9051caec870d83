/*
 * Loads and stores the power-on password, replacing key codes outside the current layout's range
 * while loading.
 */
#include "model/PowerOnPassword.h"

#include "model/PasswordAccessors.h"

void PowerOnPassword::LoadFromImage(const std::uint8_t* img) {
  disabled = static_cast<int>(fgetPowerOnPasswordDisabled(img));
  // Taken from TheRadioSetup, so the product type must be known before the password is loaded.
  bool handheld = IsHandheldLayout();
  for (int i = 0; i < kKeys; ++i) {
    unsigned k = fgetPowerOnPasswordKey(img, i);
    if (handheld && k > 20) k = 0;
    // A mobile code of 9 or 18 becomes 14, the default key.
    if (!handheld && (k < 10 || k > 17)) k = 14;
    keys[i] = ToByte(k);
  }
}

void PowerOnPassword::StoreToImage(std::uint8_t* img) const {
  fsetPowerOnPasswordDisabled(img, static_cast<unsigned>(disabled));
  for (int i = 0; i < kKeys; ++i) fsetPowerOnPasswordKey(img, i, keys[i]);
}

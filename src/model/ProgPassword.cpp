/*
 * Copies the enable flag and six digit codes between image and object as they stand, so whoever
 * fills digits keeps them within 0-15.
 */
#include "model/ProgPassword.h"

#include "model/PasswordAccessors.h"

void ProgPassword::LoadFromImage(const std::uint8_t* img) {
  enabled = static_cast<int>(fgetProgPasswordEnabled(img));
  for (int i = 0; i < kDigits; ++i) digits[i] = ToByte(fgetProgPasswordDigit(img, i));
}

void ProgPassword::StoreToImage(std::uint8_t* img) const {
  fsetProgPasswordEnabled(img, static_cast<unsigned>(enabled));
  for (int i = 0; i < kDigits; ++i) fsetProgPasswordDigit(img, i, digits[i]);
}

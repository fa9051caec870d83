/*
 * Carries the shared option record between its members and the image; the family is stored as one
 * bit, so any value but 0 becomes 1.
 */
#include "model/OptionState.h"

#include "model/OptionUnitAccessors.h"
#include "model/ToneAccessors.h"

OptionState::OptionState() = default;

void OptionState::LoadFromImage(const std::uint8_t* img) {
  // Read first, because the reading of the variant depends on it; a stored 7 arrives as 0.
  unitCode = static_cast<std::uint8_t>(fgetUnitCode(img));
  unitVariant = unitCode == 4 ? static_cast<std::uint8_t>(fgetUnitVariant(img)) : 0;
  signallingFamily = static_cast<std::uint8_t>(fgetSignallingFamily(img));
  p25Encryption = static_cast<std::uint8_t>(fgetP25Encryption(img));
}

void OptionState::StoreToImage(std::uint8_t* img) const {
  fsetUnitCode(img, unitCode);
  fsetUnitVariant(img, UnitHasVariant(unitCode) ? unitVariant : 0);
  fsetSignallingFamily(img, signallingFamily != 0 ? 1 : 0);
  fsetP25Encryption(img, p25Encryption);
}

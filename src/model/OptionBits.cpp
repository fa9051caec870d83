#include "model/OptionBits.h"

#include "model/ImageField.h"

namespace {
struct BitCopy {
  std::uint8_t OptionBits::*member;
  ImageField field;
};
// Raw on purpose: no mapping of unused product types, bands or unit codes.
constexpr BitCopy kBits[] = {
    {&OptionBits::modelVariant, {Area::Eeprom, 39, 2, 1}},
    {&OptionBits::productType, {Area::Eeprom, 39, 3, 2}},
    {&OptionBits::handheldLcdType, {Area::Eeprom, 39, 0, 2}},
    {&OptionBits::mobileLcdType, {Area::Eeprom, 40, 3, 1}},
    {&OptionBits::unitCode, {Area::Eeprom, 40, 0, 3}},
};
}  // namespace

OptionBits::OptionBits() = default;

void OptionBits::LoadFromImage(const std::uint8_t* img) {
  for (const auto& b : kBits) this->*b.member = static_cast<std::uint8_t>(b.field.Get(img));
}

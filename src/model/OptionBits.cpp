/*
 * Reads the model bits through a table that pairs each member with its image field; a member is
 * loaded only if it has a row. Values are not limited: unit code 7 stays 7 here, while
 * fgetUnitCode reads it as 0.
 */
#include "model/OptionBits.h"

#include "model/OptionUnitAccessors.h"
#include "model/SetupAccessors.h"

namespace {
struct BitCopy {
  std::uint8_t OptionBits::*member;
  ImageField field;
};
// Raw on purpose: no mapping of unused product types, bands or unit codes.
constexpr BitCopy kBits[] = {
    {&OptionBits::modelVariant, SetupField::ModelVariant},
    {&OptionBits::productType, SetupField::ProductType},
    {&OptionBits::handheldLcdType, SetupField::HandheldLcdType},
    {&OptionBits::mobileLcdType, SetupField::MobileLcdType},
    {&OptionBits::unitCode, option_unit_field::kUnitCode},
};
}  // namespace

OptionBits::OptionBits() = default;

void OptionBits::LoadFromImage(const std::uint8_t* img) {
  for (const auto& b : kBits) this->*b.member = static_cast<std::uint8_t>(b.field.Get(img));
}

/*
 * Reads and writes whether a sub-band unit is fitted and of which kind. The kind builds on the
 * fitted bit and, on product type 2 only, on two further bits.
 */
#include "model/SubBandUnit.h"

#include "model/ImageField.h"

namespace {
constexpr ImageField kUnitFitted{Area::Settings, 668, 2, 1};
constexpr ImageField kUnitKindBits{Area::Settings, 763, 6, 2};
// Bits 6-7 of byte 763 hold 1 for the 380-450 MHz unit and 3 otherwise.
constexpr unsigned kKindBitsLowUhf = 1;
constexpr unsigned kKindBitsOther = 3;

bool HasKindBits() { return GetProductType() == 2; }
}  // namespace

unsigned fgetSubBandUnit(const std::uint8_t* img) { return kUnitFitted.Get(img); }
void fsetSubBandUnit(std::uint8_t* img, unsigned value) { kUnitFitted.Set(img, value); }

unsigned fgetSubBandUnitKind(const std::uint8_t* img) {
  unsigned kind = kUnitFitted.Get(img);
  // A fitted unit reads as 1 + 1 = 2 with the low-band code, and stays 1 with code 3.
  if (HasKindBits() && kUnitKindBits.Get(img) == kKindBitsLowUhf) ++kind;
  return kind;
}

void fsetSubBandUnitKind(std::uint8_t* img, unsigned kind) {
  kUnitFitted.Set(img, kind != 0 ? 1u : 0u);
  // Kinds 0 and 1 both write code 3, so the fitted bit alone tells them apart.
  if (HasKindBits()) kUnitKindBits.Set(img, kind == 2 ? kKindBitsLowUhf : kKindBitsOther);
}

unsigned SubBandUnitKindOfBand(const std::uint8_t* img, int band) {
  if (!img) return 0;
  unsigned kind = fgetSubBandUnitKind(img);
  return (band != 0 && kind > 1) ? 1u : kind;
}

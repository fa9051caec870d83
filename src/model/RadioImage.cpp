/*
 * Turns layout-independent positions into image offsets and gives bit and big-endian access at
 * such offsets. The layout follows TheRadioSetup on each call, so an offset must not be kept
 * across a change between mobile and handheld.
 */
#include "model/RadioImage.h"

#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"

std::uint8_t* RadioImage = nullptr;

int GetProductType() {
  // The mobile layout applies until a set-up record exists.
  if (!TheRadioSetup) return 0;
  return LayoutProductType(TheRadioSetup->productType);
}

int FieldOffset(Area a, int m) { return FieldOffsetByType(a, m, GetProductType()); }

// Record 7 lies at 256 + 2 * 48 = 352 within the area, so at 2144 on mobile and 3552 on handheld.
int ChannelRecordOffset(int n) {
  int start = IsHandheldLayout() ? kChannelAreaHandheld : kChannelAreaMobile;
  return start + ChannelBlockOffset(n);
}

// The field must lie within one byte.
unsigned GetBits(const std::uint8_t* img, int off, int bit, int width) {
  unsigned mask = (1u << width) - 1u;
  return (img[off] >> bit) & mask;
}

void SetBits(std::uint8_t* img, int off, int bit, int width, unsigned value) {
  unsigned mask = ((1u << width) - 1u) << bit;
  img[off] = static_cast<std::uint8_t>((img[off] & ~mask) | ((value << bit) & mask));
}

unsigned GetBE(const std::uint8_t* img, int off, int nbytes) {
  unsigned v = 0;
  for (int i = 0; i < nbytes; ++i) v = (v << 8) | img[off + i];
  return v;
}

void SetBE(std::uint8_t* img, int off, int nbytes, unsigned value) {
  for (int i = nbytes - 1; i >= 0; --i) {
    img[off + i] = static_cast<std::uint8_t>(value & 0xFF);
    value >>= 8;
  }
}

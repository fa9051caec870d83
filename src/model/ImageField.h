#pragma once
#include <cstdint>

#include "model/RadioImage.h"

// Descriptor of one image field: its area, mobile offset, and either a bit
// range within one byte (bits 1-8) or a big-endian number of whole bytes
// (bits 16, 24, 32). A repeated field adds stride bytes per index.
struct ImageField {
  Area area;
  int offset;
  int bit = 0;
  int bits = 8;
  int stride = 0;

  int Offset(int index = 0) const { return FieldOffset(area, offset + stride * index); }
  int OffsetByType(int productType, int index = 0) const {
    return FieldOffsetByType(area, offset + stride * index, productType);
  }
  unsigned Get(const std::uint8_t* img, int index = 0) const { return GetAt(img, Offset(index)); }
  void Set(std::uint8_t* img, unsigned value) const { SetAt(img, Offset(0), value); }
  void Set(std::uint8_t* img, int index, unsigned value) const { SetAt(img, Offset(index), value); }

  unsigned GetAt(const std::uint8_t* img, int off) const {
    return bits <= 8 ? GetBits(img, off, bit, bits) : GetBE(img, off, bits / 8);
  }
  void SetAt(std::uint8_t* img, int off, unsigned value) const {
    if (bits <= 8)
      SetBits(img, off, bit, bits, value);
    else
      SetBE(img, off, bits / 8, value);
  }
};

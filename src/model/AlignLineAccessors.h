#pragma once
// The alignment reference lines (RX sensitivity, sub-band RX sensitivity,
// sub-band VCO) that the channel model interpolates from.
#include <cstdint>

#include "model/RadioImage.h"

// Reference lines of the alignment data: frequency (100 kHz units), value,
// slope above (1) and slope below (2).
#define KM_ALIGN_LINE_ACCESSORS(name, m)                                       \
  inline int fget##name##Freq(const std::uint8_t* img) {                       \
    return static_cast<int>(GetBE(img, FieldOffset(Area::StatusAlign, m), 2)); \
  }                                                                            \
  inline int fget##name##Value(const std::uint8_t* img) {                      \
    return img[FieldOffset(Area::StatusAlign, m + 2)];                         \
  }                                                                            \
  inline int fget##name##Slope1(const std::uint8_t* img) {                     \
    return img[FieldOffset(Area::StatusAlign, m + 3)];                         \
  }                                                                            \
  inline int fget##name##Slope2(const std::uint8_t* img) {                     \
    return img[FieldOffset(Area::StatusAlign, m + 4)];                         \
  }
KM_ALIGN_LINE_ACCESSORS(RxSens, 31616)
KM_ALIGN_LINE_ACCESSORS(SubRxSens, 31621)
KM_ALIGN_LINE_ACCESSORS(SubVco, 31626)
#undef KM_ALIGN_LINE_ACCESSORS

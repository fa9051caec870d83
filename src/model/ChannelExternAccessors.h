#pragma once
// The alignment reference lines that the channel model reads. The alignment
// data accessors own them; these inline copies stand in until they exist.
#include <cstdint>

#include "model/RadioImage.h"

// The ANI type (0 DTMF, 1 MDC1200) through the DTMF accessors, kept out of
// line: their header cannot share a unit with the option-unit accessors.
unsigned ChannelAniType(const std::uint8_t* img);

// Reference lines of the alignment data: frequency (100 kHz units), value,
// slope above (1) and slope below (2).
#define KM_ALIGN_LINE_ACCESSORS(name, m)                                                         \
  inline int fget##name##Freq(const std::uint8_t* img) {                                       \
    return static_cast<int>(GetBE(img, FieldOffset(Area::StatusAlign, m), 2));                 \
  }                                                                                            \
  inline int fget##name##Value(const std::uint8_t* img) {                                      \
    return img[FieldOffset(Area::StatusAlign, m + 2)];                                         \
  }                                                                                            \
  inline int fget##name##Slope1(const std::uint8_t* img) {                                     \
    return img[FieldOffset(Area::StatusAlign, m + 3)];                                         \
  }                                                                                            \
  inline int fget##name##Slope2(const std::uint8_t* img) {                                     \
    return img[FieldOffset(Area::StatusAlign, m + 4)];                                         \
  }
KM_ALIGN_LINE_ACCESSORS(RxSens, 31616)
KM_ALIGN_LINE_ACCESSORS(SubRxSens, 31621)
KM_ALIGN_LINE_ACCESSORS(SubVco, 31626)
#undef KM_ALIGN_LINE_ACCESSORS

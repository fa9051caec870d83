#pragma once
// The alignment reference lines (RX sensitivity, sub-band RX sensitivity,
// sub-band VCO) that the channel model interpolates from.
#include <cstdint>

#include "model/ImageField.h"

// A line record: reference frequency (100 kHz units, big-endian word), the
// value there, the slope above and the slope below (value change x 100 per
// 100 kHz).
struct AlignLineField {
  ImageField freq, value, slopeAbove, slopeBelow;
};
constexpr AlignLineField MakeAlignLine(Area area, int m, int stride = 0) {
  return {{area, m, 0, 16, stride},
          {area, m + 2, 0, 8, stride},
          {area, m + 3, 0, 8, stride},
          {area, m + 4, 0, 8, stride}};
}

namespace AlignField {
inline constexpr AlignLineField RxSensLine = MakeAlignLine(Area::StatusAlign, 31616);
inline constexpr AlignLineField SubRxSensLine = MakeAlignLine(Area::StatusAlign, 31621);
inline constexpr AlignLineField SubVcoLine = MakeAlignLine(Area::StatusAlign, 31626);
}  // namespace AlignField

// fgetNameFreq/Value/Slope1 (above)/Slope2 (below) and their setters.
#define KM_ALIGN_LINE_ACCESSORS(name, line)                  \
  inline int fget##name##Freq(const std::uint8_t* img) {     \
    return static_cast<int>((line).freq.Get(img));           \
  }                                                          \
  inline int fget##name##Value(const std::uint8_t* img) {    \
    return static_cast<int>((line).value.Get(img));          \
  }                                                          \
  inline int fget##name##Slope1(const std::uint8_t* img) {   \
    return static_cast<int>((line).slopeAbove.Get(img));     \
  }                                                          \
  inline int fget##name##Slope2(const std::uint8_t* img) {   \
    return static_cast<int>((line).slopeBelow.Get(img));     \
  }                                                          \
  inline void fset##name##Freq(std::uint8_t* img, int v) {   \
    (line).freq.Set(img, static_cast<unsigned>(v));          \
  }                                                          \
  inline void fset##name##Value(std::uint8_t* img, int v) {  \
    (line).value.Set(img, static_cast<unsigned>(v));         \
  }                                                          \
  inline void fset##name##Slope1(std::uint8_t* img, int v) { \
    (line).slopeAbove.Set(img, static_cast<unsigned>(v));    \
  }                                                          \
  inline void fset##name##Slope2(std::uint8_t* img, int v) { \
    (line).slopeBelow.Set(img, static_cast<unsigned>(v));    \
  }
KM_ALIGN_LINE_ACCESSORS(RxSens, AlignField::RxSensLine)
KM_ALIGN_LINE_ACCESSORS(SubRxSens, AlignField::SubRxSensLine)
KM_ALIGN_LINE_ACCESSORS(SubVco, AlignField::SubVcoLine)
#undef KM_ALIGN_LINE_ACCESSORS

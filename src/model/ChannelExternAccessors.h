#pragma once
// Single fields of other settings areas that the channel model reads. They
// are owned by those areas' accessor headers; these inline copies stand in
// until the owners provide them.
#include <cstdint>

#include "model/RadioImage.h"

inline int HasP25EncryptionOption(const std::uint8_t* img) {
  return img && GetBits(img, 3, 1, 1) ? 1 : 0;
}
inline unsigned fgetUnitCode(const std::uint8_t* img) {
  unsigned v = GetBits(img, 40, 0, 3);
  return v > 6 ? 0 : v;
}
inline unsigned fgetAniType(const std::uint8_t* img) {
  return GetBits(img, FieldOffset(Area::Settings, 670), 5, 1);
}
inline unsigned fgetLchkMode(const std::uint8_t* img) {
  unsigned v = GetBits(img, FieldOffset(Area::Settings, 666), 0, 2);
  return v > 2 ? 0 : v;
}
inline unsigned fgetDtmfOption(const std::uint8_t* img) {
  return GetBits(img, FieldOffset(Area::Settings, 769), 2, 2);
}
inline unsigned fgetSln(const std::uint8_t* img, int n) { return GetBE(img, 256 + 4 * n, 2); }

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

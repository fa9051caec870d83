#pragma once
#include "model/ImageFieldAccessors.h"

// Functions of the six input and six output pins of the DSUB-15 connector.
KM_IMAGE_LIST_FIELD(DsubInputRaw, Area::Settings, 677, 0, 8, 1)
KM_IMAGE_LIST_FIELD(DsubOutputRaw, Area::Settings, 671, 0, 8, 1)
constexpr unsigned kDsubInputFunctions = 25;
constexpr unsigned kDsubOutputFunctions = 18;

// Out-of-range functions read as 0 ("None").
inline unsigned fgetDsubInput(const std::uint8_t* img, int pin) {
  unsigned v = fgetDsubInputRaw(img, pin);
  return v < kDsubInputFunctions ? v : 0;
}
inline void fsetDsubInput(std::uint8_t* img, int pin, unsigned v) { fsetDsubInputRaw(img, pin, v); }
inline unsigned fgetDsubOutput(const std::uint8_t* img, int pin) {
  unsigned v = fgetDsubOutputRaw(img, pin);
  return v < kDsubOutputFunctions ? v : 0;
}
inline void fsetDsubOutput(std::uint8_t* img, int pin, unsigned v) {
  fsetDsubOutputRaw(img, pin, v);
}

// The accessory channel switch table: group and 16 positions, each stored
// as number - 1 with 0xFF for 0 ("Current Group", "Not Used").
KM_IMAGE_FIELD(ChSwitchGroupRaw, Area::Settings, 683)
KM_IMAGE_LIST_FIELD(ChSwitchPositionRaw, Area::Settings, 684, 0, 8, 1)

inline unsigned FromFfMarker(unsigned raw) { return raw == 0xFF ? 0 : raw + 1; }
inline unsigned ToFfMarker(unsigned v) { return v == 0 ? 0xFF : v - 1; }

inline unsigned fgetChSwitchGroup(const std::uint8_t* img) {
  return FromFfMarker(fgetChSwitchGroupRaw(img));
}
inline void fsetChSwitchGroup(std::uint8_t* img, unsigned g) {
  fsetChSwitchGroupRaw(img, ToFfMarker(g));
}
inline unsigned fgetChSwitchPosition(const std::uint8_t* img, int n) {
  return FromFfMarker(fgetChSwitchPositionRaw(img, n));
}
inline void fsetChSwitchPosition(std::uint8_t* img, int n, unsigned c) {
  fsetChSwitchPositionRaw(img, n, ToFfMarker(c));
}

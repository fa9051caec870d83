#pragma once
#include <cstdint>

#include "model/ImageField.h"

// One getter/setter pair over an ImageField descriptor, for fields that need
// no conversion on the way. The setter masks a value wider than the field.
#define KM_FIELD_ACCESSORS(Name, field)                                          \
  inline unsigned fget##Name(const std::uint8_t* img) { return (field).Get(img); } \
  inline void fset##Name(std::uint8_t* img, unsigned value) { (field).Set(img, value); }

#pragma once
#include <cstdint>

#include "model/ImageField.h"

// The shapes of a plain accessor pair, for tables that bind fields to them.
using FieldGetter = unsigned (*)(const std::uint8_t*);
using FieldSetter = void (*)(std::uint8_t*, unsigned);

// One getter/setter pair fgetName(img) / fsetName(img, value) over an
// existing descriptor. The setter masks a value wider than the field.
#define KM_FIELD_ACCESSORS(Name, field)                                            \
  inline unsigned fget##Name(const std::uint8_t* img) { return (field).Get(img); } \
  inline void fset##Name(std::uint8_t* img, unsigned value) { (field).Set(img, value); }

// The same where a stored value above max reads as 0.
#define KM_BOUNDED_FIELD_ACCESSORS(Name, field, max)    \
  inline unsigned fget##Name(const std::uint8_t* img) { \
    unsigned v = (field).Get(img);                      \
    return v > (max) ? 0u : v;                          \
  }                                                     \
  inline void fset##Name(std::uint8_t* img, unsigned value) { (field).Set(img, value); }

// Declares the descriptor kName of one image field and its accessor pair.
#define KM_IMAGE_FIELD(Name, ...)                   \
  inline constexpr ImageField k##Name{__VA_ARGS__}; \
  KM_FIELD_ACCESSORS(Name, k##Name)

// The same for a repeated field: fgetName(img, index) / fsetName(img, index, value).
#define KM_IMAGE_LIST_FIELD(Name, ...)                                   \
  inline constexpr ImageField k##Name{__VA_ARGS__};                      \
  inline unsigned fget##Name(const std::uint8_t* img, int index) {       \
    return k##Name.Get(img, index);                                      \
  }                                                                      \
  inline void fset##Name(std::uint8_t* img, int index, unsigned value) { \
    k##Name.Set(img, index, value);                                      \
  }

// Narrows an accessor's value to a byte field of a model.
inline std::uint8_t ToByte(unsigned v) { return static_cast<std::uint8_t>(v); }

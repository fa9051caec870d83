#pragma once
// The template of a window made for a test: its controls are counted from
// the array, so the count cannot drift from the list.
#include <cstddef>

#include "DialogTemplate.h"

template <std::size_t N>
constexpr DialogTemplate TestDialog(int id, const char* caption, short cx, short cy,
                                    const ControlTemplate (&controls)[N], unsigned style = 0,
                                    int pointSize = 8) {
  return {id, caption, "Courier New", pointSize, style, cx, cy, controls, static_cast<int>(N)};
}

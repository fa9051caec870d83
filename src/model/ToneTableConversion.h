#pragma once
#include <cstdint>

// The tone tables of an image are counted in the tone-generator unit of a
// radio kind: 0.293 Hz for mobile sets, 0.1953 Hz for handhelds.

// True when the image's tone-unit word is that of the image's own kind.
bool IsToneTableCurrent(const std::uint8_t* image);
// Recomputes the tone tables and format-12 decoder windows of source for
// the kind of destination, written at the current layout. Source and
// destination may be the same image.
void ConvertToneTables(const std::uint8_t* source, std::uint8_t* destination);

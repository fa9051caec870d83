/*
 * Holds the fixed settings of the squelch measurements, looked up by item number, so the row order
 * matters.
 */
#include "align/SquelchItems.h"

#include <algorithm>

namespace {
constexpr SquelchItem kSquelchItemTable[kSquelchItems] = {
    {"RSSI SQL Threshold(Wide)", 1, true, " ", " "},
    {"TX Save(Wide)", 1, true, " ", " "},
    {"Noise SQL Threshold(Wide)", 1, false, "3.0 kHz", "1 kHz"},
    {"Noise SQL Tight(Wide)", 1, false, "3.0 kHz", "1 kHz"},
    {"RSSI SQL Threshold(Narrow)", 4, true, " ", " "},
    {"TX Save(Narrow)", 4, true, " ", " "},
    {"Noise SQL Threshold(Narrow)", 4, false, "1.5 kHz", "1 kHz"},
    {"Noise SQL Tight(Narrow)", 4, false, "1.5 kHz", "1 kHz"},
};
}  // namespace

const SquelchItem& SquelchItemOf(int k) {
  // An item of -1 gives the first row and 8 the last, so the returned reference is always valid.
  return kSquelchItemTable[std::clamp(k, 0, kSquelchItems - 1)];
}

#pragma once
#include <cstdint>

// How a CValueCombo builds its list (supplied by the owner, read only).
struct ValueListDescriptor {
  int kind;              // 0-5 fixed two-item lists, 6 named entries, 7 numeric range
  int count;             // 6: entries; 7: items including the leading text item
  char leadingText[24];  // 7: text of an optional first item ("" = none)
  int start;             // 7: value of the first numeric item, in tenths
  int step;              // 7: distance between numeric items, in tenths
  char unit[8];          // 7: unit text after each number
  int oneDecimal;        // 7: 1 shows one decimal place
};

// A named value of a kind-6 list.
struct ValueListEntry {
  char name[20];
  std::int32_t value;
  std::uint8_t shown;  // 0 leaves the entry out
};

#pragma once
// Small value formatters of the export's row tables.
#include <cstddef>
#include <string>

#include "model/DisplayTexts.h"

namespace report {

// printf into a string.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The entry at the value's position; empty for a value outside the list.
template <std::size_t N>
std::string Pick(const char* const (&list)[N], int value) {
  return value >= 0 && static_cast<std::size_t>(value) < N ? list[value] : "";
}

// The vocabulary's text of the value; empty outside it.
std::string Vocab(VocabId vocab, int value);
// The same, blank-padded to 20 characters.
std::string Vocab20(VocabId vocab, int value);

inline constexpr const char* kDisableEnable[] = {"Disable", "Enable "};
inline constexpr const char* kEnableDisable[] = {"Enable", "Disable "};
inline constexpr const char* kOffOn[] = {"Off", "On "};

}  // namespace report

#pragma once
// Small value formatters of the export's row tables.
#include <cstddef>
#include <initializer_list>
#include <string>

#include "model/DisplayTexts.h"
#include "report/Printf.h"

namespace report {

// The entry at the value's position; empty for a value outside the list,
// so an image value the list does not know never reads past it.
template <std::size_t N>
std::string Pick(const char* const (&list)[N], int value) {
  return value >= 0 && static_cast<std::size_t>(value) < N ? list[value] : "";
}
inline std::string Pick(std::initializer_list<const char*> words, int value) {
  if (value < 0 || value >= static_cast<int>(words.size())) return {};
  return *(words.begin() + value);
}

// The export's flag cell: "X" for a set field, "-" for a clear one.
inline std::string Flag(int v) { return v ? "X" : "-"; }

// The vocabulary's text of the value; empty outside it.
std::string Vocab(VocabId vocab, int value);
// The same, blank-padded to 20 characters.
std::string Vocab20(VocabId vocab, int value);

inline constexpr const char* kDisableEnable[] = {"Disable", "Enable "};
inline constexpr const char* kEnableDisable[] = {"Enable", "Disable "};
inline constexpr const char* kOffOn[] = {"Off", "On "};

}  // namespace report

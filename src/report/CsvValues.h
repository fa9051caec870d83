#pragma once
// Small value formatters of the export's row tables.
#include <cstddef>
#include <span>
#include <string>

#include "model/DisplayTexts.h"
#include "report/Printf.h"

namespace report {

// The entry at the value's position; empty for a value outside the list,
// so an image value the list does not know never reads past it.
inline std::string Pick(std::span<const char* const> list, int value) {
  return value >= 0 && static_cast<std::size_t>(value) < list.size() ? list[std::size_t(value)]
                                                                     : "";
}

// The export's flag cell: "X" for a set field, "-" for a clear one.
inline std::string Flag(int v) { return v ? "X" : "-"; }

// The vocabulary's text of the value; empty outside it.
std::string Vocab(VocabId vocab, int value);
// The same, blank-padded to 20 characters.
std::string Vocab20(VocabId vocab, int value);

inline constexpr auto kDisableEnable = VocabSpan(VocabDisableEnable);
inline constexpr auto kEnableDisable = VocabSpan(VocabEnableDisable);
inline constexpr auto kOffOn = VocabSpan(VocabOffOn);

}  // namespace report

#pragma once
// Texts the 5-tone screens share.
#include <cstdio>
#include <string>

#include "model/DisplayTexts.h"

namespace five_tone {
// Tone-table names by table index 0-13, six characters.
inline const char* TableName(int table) {
  const char* name = VocabText(VocabSigToneTableCells, table);
  return name ? name : "";
}

// An encode index 0-31 as its number, "  1 " .. " 32 ".
inline std::string EncodeNumber(int index) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d ", index + 1);
  return buf;
}

// Leading and trailing blanks removed.
inline std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

inline std::string PaddedTo(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}
}  // namespace five_tone

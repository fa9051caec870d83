#include "ResStrings.h"

#include <algorithm>
#include <vector>

// Prompts of controls are the strings of the controls' ids: fragments name them.
#include "dialog_ids_all.h"

namespace {
struct StringEntry {
  unsigned id;
  const char* text;
};

const StringEntry kStrings[] = {
    {0, ""},
#include "strings_all.inc"
};

const std::vector<StringEntry>& SortedStrings() {
  static const std::vector<StringEntry> sorted = [] {
    std::vector<StringEntry> v(std::begin(kStrings) + 1, std::end(kStrings));
    std::stable_sort(v.begin(), v.end(),
                     [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
    return v;
  }();
  return sorted;
}
}  // namespace

const char* FindResString(unsigned id) {
  const auto& v = SortedStrings();
  auto it = std::lower_bound(v.begin(), v.end(), id,
                             [](const StringEntry& e, unsigned key) { return e.id < key; });
  return (it != v.end() && it->id == id) ? it->text : nullptr;
}

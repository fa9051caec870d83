/*
 * Joins the string fragments into two lists, each built on first use and then kept. One keeps
 * fragment order and duplicates for checking; the other is sorted by id for binary search.
 */
#include "ResStrings.h"

#include <algorithm>
#include <iterator>
#include <vector>

// Prompts of controls are the strings of the controls' ids: fragments name them.
#include "dialog_ids_all.h"
#include "menus/128_mainframe.h"
#include "string_ids_all.h"

namespace {
struct StringEntry {
  unsigned id;
  const char* text;
};

// Each fragment array starts with a placeholder, so that an empty fragment
// still makes an array.
#define KM_STRING_FRAGMENT_BEGIN(n) const StringEntry kFragment##n[] = {{0, nullptr},
#define KM_STRING_FRAGMENT_END() \
  }                              \
  ;
#include "strings_by_fragment.inc"
#undef KM_STRING_FRAGMENT_BEGIN
#undef KM_STRING_FRAGMENT_END

struct Fragment {
  const char* name;
  const StringEntry* entries;
  int count;
};
// Skips the placeholder, so an empty fragment has count 0 and its entries pointer is never read.
#define KM_STRING_FRAGMENT(n, name) \
  {name, kFragment##n + 1, static_cast<int>(std::size(kFragment##n)) - 1},
const Fragment kFragments[] = {
#include "string_fragments.inc"
};
#undef KM_STRING_FRAGMENT

const std::vector<ResStringEntry>& Entries() {
  static const std::vector<ResStringEntry> all = [] {
    std::vector<ResStringEntry> v;
    for (const Fragment& f : kFragments)
      for (int i = 0; i < f.count; ++i) v.push_back({f.entries[i].id, f.entries[i].text, f.name});
    return v;
  }();
  return all;
}

// The stable sort keeps entries with equal ids in fragment order, so a lookup of a duplicated id
// returns the one defined first.
const std::vector<ResStringEntry>& SortedStrings() {
  static const std::vector<ResStringEntry> sorted = [] {
    std::vector<ResStringEntry> v = Entries();
    std::stable_sort(v.begin(), v.end(),
                     [](const ResStringEntry& a, const ResStringEntry& b) { return a.id < b.id; });
    return v;
  }();
  return sorted;
}
}  // namespace

const char* FindResString(unsigned id) {
  const auto& v = SortedStrings();
  // lower_bound gives the first entry not below id, which may be a larger id or the end; hence
  // both tests before its text is used.
  auto it = std::lower_bound(v.begin(), v.end(), id,
                             [](const ResStringEntry& e, unsigned key) { return e.id < key; });
  return (it != v.end() && it->id == id) ? it->text : nullptr;
}

// The array belongs to the static list, so callers must not free it.
const ResStringEntry* AllResStrings(int& count) {
  count = static_cast<int>(Entries().size());
  return Entries().data();
}

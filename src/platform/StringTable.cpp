/*
 * Finds strings by id, in the live overrides from the newest to the oldest and then in the
 * compiled table, and fills inserts into texts. The overrides form a stack linked through
 * previous_ from one global pointer without a lock, so they must end in the reverse order of their
 * creation.
 */
#include "platform/StringTable.h"

#include "ResStrings.h"

namespace {
ScopedStringOverride* activeOverride = nullptr;
}

const char* FindOverrideString(unsigned id) {
  for (ScopedStringOverride* o = activeOverride; o; o = o->previous_) {
    auto it = o->entries_.find(id);
    if (it != o->entries_.end()) return it->second.c_str();
  }
  return FindResString(id);
}

ScopedStringOverride::ScopedStringOverride(std::map<unsigned, std::string> entries)
    : entries_(std::move(entries)), previous_(activeOverride) {
  activeOverride = this;
}

ScopedStringOverride::~ScopedStringOverride() { activeOverride = previous_; }

bool LoadString(unsigned id, std::string& out) {
  const char* s = FindOverrideString(id);
  if (!s) return false;
  out = s;
  return true;
}

std::string LoadStr(unsigned id) {
  const char* s = FindOverrideString(id);
  return s ? std::string(s) : std::string();
}

std::string FormatInserts(const std::string& text, const std::string& insert1,
                          const std::string& insert2) {
  std::string out;
  out.reserve(text.size() + insert1.size() + insert2.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // One pass over text, so a "%2" inside insert1 stays as it is; "%3" or a final % is copied
    // unchanged.
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      out += text[i + 1] == '1' ? insert1 : insert2;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

#pragma once
#include <string>

// Text of string-table entry id; false (and out unchanged) when there is none.
bool LoadString(unsigned id, std::string& out);
// Text of string-table entry id, or an empty text.
std::string LoadStr(unsigned id);
// Replaces "%1" and "%2" in text by the inserts.
std::string FormatInserts(const std::string& text, const std::string& insert1,
                          const std::string& insert2 = {});

#include <map>

// Test seam: while an object lives, its entries stand before the compiled
// string table (screen tests give their controls prompt strings).
class ScopedStringOverride {
 public:
  explicit ScopedStringOverride(std::map<unsigned, std::string> entries);
  ~ScopedStringOverride();
  ScopedStringOverride(const ScopedStringOverride&) = delete;
  ScopedStringOverride& operator=(const ScopedStringOverride&) = delete;

 private:
  std::map<unsigned, std::string> entries_;
  ScopedStringOverride* previous_;
  friend const char* FindOverrideString(unsigned id);
};

// An override entry, else the compiled table's; nullptr when neither has id.
const char* FindOverrideString(unsigned id);

#pragma once
#include <string>

// Text of string-table entry id; false (and out unchanged) when there is none.
bool LoadString(unsigned id, std::string& out);
// Text of string-table entry id, or an empty text.
std::string LoadStr(unsigned id);
// Replaces "%1" and "%2" in text by the inserts.
std::string FormatInserts(const std::string& text, const std::string& insert1,
                          const std::string& insert2 = {});

/*
 * Integer reads and writes layered on the string pair an implementation supplies; numbers are
 * written as decimal text.
 */
#include "app/ProfileAccess.h"

#include <cstdlib>

int ProfileAccess::GetProfileInt(const std::string& section, const std::string& key, int def) {
  std::string text = GetProfileString(section, key, "");
  const char* p = text.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  // The prefix counts only directly after the blanks: "0x1F" gives 31, "-0x10" stops at the x and
  // gives 0.
  bool hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
  const char* digits = hex ? p + 2 : p;
  char* end = nullptr;
  long long v = std::strtoll(digits, &end, hex ? 16 : 10);
  if (end == digits) return def;
  return static_cast<int>(v);
}

void ProfileAccess::WriteProfileInt(const std::string& section, const std::string& key,
                                    int value) {
  WriteProfileString(section, key, std::to_string(value));
}

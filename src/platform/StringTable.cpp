#include "platform/StringTable.h"

#include "ResStrings.h"

bool LoadString(unsigned id, std::string& out) {
  const char* s = FindResString(id);
  if (!s) return false;
  out = s;
  return true;
}

std::string LoadStr(unsigned id) {
  const char* s = FindResString(id);
  return s ? std::string(s) : std::string();
}

std::string FormatInserts(const std::string& text, const std::string& insert1,
                          const std::string& insert2) {
  std::string out;
  out.reserve(text.size() + insert1.size() + insert2.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      out += text[i + 1] == '1' ? insert1 : insert2;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

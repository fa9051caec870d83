/*
 * Keeps a tone name at exactly five characters plus a terminator, blank from the start, for
 * fixed-width display and storage.
 */
#include "model/SelTone.h"

#include <cstdio>

SelTone::SelTone() { SetName(""); }

void SelTone::GetNameText(std::string& text) const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%-5s", name);
  text = buf;
}

void SelTone::SetName(const std::string& text) {
  for (int i = 0; i < 5; ++i) name[i] = i < static_cast<int>(text.size()) ? text[i] : ' ';
  name[5] = '\0';
}

#pragma once
// What the tests of the common settings screens share: lists read and
// chosen by their (trimmed) texts, the expected image after a model edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ScreenSteps.h"

inline std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The texts of a list, without their padding.
inline std::vector<std::string> ListTexts(Window& w, int id) {
  std::vector<std::string> out;
  for (int i = 0; i < w.Item(id).GetCount(); ++i) out.push_back(Trimmed(w.Item(id).GetLBText(i)));
  return out;
}
inline bool Lists(Window& w, int id, const std::string& text) {
  const auto texts = ListTexts(w, id);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}
inline std::string Shown(Window& w, int id) {
  const int sel = w.Item(id).GetCurSel();
  return sel < 0 ? std::string() : Trimmed(w.Item(id).GetLBText(sel));
}
// Chooses the item with the text, as the user would.
inline void Choose(Window& w, int id, const std::string& text) {
  const auto texts = ListTexts(w, id);
  const auto it = std::find(texts.begin(), texts.end(), text);
  ASSERT_NE(it, texts.end()) << "control " << id << " does not list " << text;
  w.InputSelect(id, static_cast<int>(it - texts.begin()));
}

// A document of one radio kind: band, product type and LCD type.
struct Kind {
  int band;
  int productType;
  int lcdType;
};

#pragma once
// Text of v units of unit seconds, "%4.1f secs" or "%4.2f secs".
inline std::string Seconds(double v, double unit, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%4.*f secs", decimals, v * unit);
  return buf;
}

// The time and delay fields of the tone option pages: a decimal text
// (',' read as '.', leading digits, none is 0) turned into the model's
// units by the field's own rule, shown in its format.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "Inc/FieldBinding.h"

inline double ReadDecimalText(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  const double v = std::strtod(text.c_str(), nullptr);
  return v == v ? v : 0.0;  // no NaN
}

// An entry field over member (class 1 and five characters, or class 6 and
// four for whole milliseconds): show gives the text of a value, toUnits the
// value of a typed number.
template <class Model>
FieldBinding<Model> TimeRow(int ctrlId, FieldRef<Model, int> field,
                            std::function<std::string(int)> show,
                            std::function<int(double)> toUnits,
                            CharClass charClass = CharClass::Decimal, int length = 5) {
  return bind::Entry<Model>(
      ctrlId, charClass, length, [get = field.get, show](const Model& m) { return show(get(m)); },
      [set = field.set, toUnits](Model& m, const std::string& text) {
        set(m, toUnits(ReadDecimalText(text)));
        return ParseResult::Accepted;
      });
}

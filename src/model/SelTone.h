#pragma once
#include <string>

// One selectable tone: a decode and an encode sub-audio code with a name.
class SelTone {
 public:
  enum Kind { kNone = 0, kCtcss = 1, kDcs = 2 };
  static constexpr int kCtcssCodes = 50;
  static constexpr int kDcsCodes = 110;

  SelTone();
  virtual ~SelTone() = default;

  void GetNameText(std::string& text) const;
  void SetName(const std::string& text);  // cut or blank-padded to 5

  int decodeKind = kNone;
  int decodeCode = 0;
  int encodeKind = kNone;
  int encodeCode = 0;
  char name[6] = {};
};

#pragma once
// The "Key Function" screen of the mobile sets without a display, with a
// keypad microphone: the rows of the second kind under rules of its own.
#include "common/CCmKeyFunction2.h"

class CCmKeyFunction3 : public CCmKeyFunction2 {
 public:
  static constexpr int kTemplateId = IDD_KEY_FUNCTION3;

  explicit CCmKeyFunction3(Window* parent = nullptr);

 protected:
  KeyColumn Column(const KeyRow& row) const override;
};

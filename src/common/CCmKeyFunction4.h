#pragma once
// The "Key Function" screen of the mobile sets without a display or keypad
// microphone: the [Up], [Mon] and [A] keys.
#include "common/CCmKeyFunction.h"

class CCmKeyFunction4 : public CCmKeyFunction {
 public:
  static constexpr int kTemplateId = IDD_KEY_FUNCTION4;

  explicit CCmKeyFunction4(Window* parent = nullptr);

 protected:
  VocabId Functions(const KeyRow&) const override { return VocabMobileKeyFunctions; }
  KeyColumn Column(const KeyRow&) const override { return KeyColumn::Keys4; }
  std::uint8_t& Code(KeyFunctions& k, const KeyRow& row) const override;
  bool Taken(const KeyFunctions& k, const KeyRow& row, int code) const override;
  void Mark(KeyFunctions& k, const KeyRow& row, int code, bool inUse) const override;
};

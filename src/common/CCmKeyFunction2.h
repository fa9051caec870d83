#pragma once
// The "Key Function" screen of the mobile sets with a display: eight panel
// keys and the six keys of the keypad microphone, which keep in-use marks
// of their own.
#include "common/CCmKeyFunction.h"

class CCmKeyFunction2 : public CCmKeyFunction {
 public:
  static constexpr int kTemplateId = IDD_KEY_FUNCTION2;

  explicit CCmKeyFunction2(Window* parent = nullptr);

 protected:
  // Screens of the same design on another template (the third kind).
  CCmKeyFunction2(int templateId, int firstId, Window* parent);

  VocabId Functions(const KeyRow&) const override { return VocabMobileKeyFunctions; }
  KeyColumn Column(const KeyRow& row) const override;
  std::uint8_t& Code(KeyFunctions& k, const KeyRow& row) const override;
  bool Taken(const KeyFunctions& k, const KeyRow& row, int code) const override;
  void Mark(KeyFunctions& k, const KeyRow& row, int code, bool inUse) const override;
  bool Enabled(const KeyRow& row) const override;
  void ReadRadio(KeyContext& radio) const override;

  static constexpr int kFirstKeypadKey = 8;

 private:
  static std::vector<KeyRow> KeyRows(int firstId);
};

#pragma once
// The "Key Function" screen of the handhelds: twelve keys and the three
// positions of the toggle switch. The two microphone keys exclude only each
// other's function; a toggle position takes the key function it stands for.
#include "common/CCmKeyFunction.h"
#include "model/OptionBits.h"

class CCmKeyFunction1 : public CCmKeyFunction {
 public:
  static constexpr int kTemplateId = IDD_KEY_FUNCTION1;

  explicit CCmKeyFunction1(Window* parent = nullptr);

  void OnOK() override;

 protected:
  void LoadModels() override;
  void ReadRadio(KeyContext& radio) const override;
  VocabId Functions(const KeyRow& row) const override;
  KeyColumn Column(const KeyRow&) const override { return KeyColumn::Handheld; }
  std::uint8_t& Code(KeyFunctions& k, const KeyRow& row) const override;
  bool Taken(const KeyFunctions& k, const KeyRow& row, int code) const override;
  void Mark(KeyFunctions& k, const KeyRow& row, int code, bool inUse) const override;
  bool Enabled(const KeyRow& row) const override;
  bool Shown(const KeyRow& row) const override;

 private:
  static std::vector<KeyRow> KeyRows();

  OptionBits bits_;
  bool clearedHidden_ = false;
};

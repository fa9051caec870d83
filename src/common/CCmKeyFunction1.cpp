#include "common/CCmKeyFunction1.h"

#include "model/ModelGlobals.h"
#include "model/RadioImage.h"

namespace {
constexpr int kMicKeys[] = {4, 5};
constexpr int kFirstToggle = KeyFunctions::kHandheldKeys;
bool IsMicKey(int slot) { return slot == kMicKeys[0] || slot == kMicKeys[1]; }
}  // namespace

CCmKeyFunction1::CCmKeyFunction1(Window* parent) : CCmKeyFunction(kTemplateId, parent, KeyRows()) {}

std::vector<CCmKeyFunction::KeyRow> CCmKeyFunction1::KeyRows() {
  std::vector<KeyRow> rows;
  for (int slot = 0; slot < kFirstToggle + KeyFunctions::kTogglePositions; ++slot)
    rows.push_back({IDC_KF1_FIRST + slot, slot, slot >= kFirstToggle});
  return rows;
}

// A hidden row holds nothing: what the data set keeps there would hold its
// function back from the keys shown.
void CCmKeyFunction1::LoadModels() {
  bits_.LoadFromImage(RadioImage);
  CCmKeyFunction::LoadModels();
  clearedHidden_ = false;
  for (const KeyRow& row : keyRows_) {
    std::uint8_t& code = Code(keys_, row);
    if (Shown(row) || code == 0) continue;
    Mark(keys_, row, code, false);
    code = 0;
    clearedHidden_ = true;
  }
  // A shown key may hold the function a hidden row held too.
  for (const KeyRow& row : keyRows_)
    if (const int code = CodeOf(row); code >= 1) Mark(keys_, row, code, true);
}

void CCmKeyFunction1::OnOK() {
  if (clearedHidden_) DataModified = 1;
  CCmKeyFunction::OnOK();
}

void CCmKeyFunction1::ReadRadio(KeyContext& radio) const {
  CCmKeyFunction::ReadRadio(radio);
  radio.unit = bits_.unitCode;
  radio.modelVariant = bits_.modelVariant != 0;
}

VocabId CCmKeyFunction1::Functions(const KeyRow& row) const {
  return row.toggle ? VocabToggleSwitchFunctions : VocabHandheldKeyFunctions;
}

std::uint8_t& CCmKeyFunction1::Code(KeyFunctions& k, const KeyRow& row) const {
  return row.toggle ? k.toggleSwitch[row.slot - kFirstToggle] : k.handheldKeys[row.slot];
}

bool CCmKeyFunction1::Taken(const KeyFunctions& k, const KeyRow& row, int code) const {
  if (row.toggle) {
    const int function = ToggleKeyFunction(static_cast<unsigned>(code));
    return function >= 1 && k.keyInUse[KeyFunctions::kMainKeys][function - 1];
  }
  if (IsMicKey(row.slot)) {
    const int other = row.slot == kMicKeys[0] ? kMicKeys[1] : kMicKeys[0];
    return k.handheldKeys[other] == code;
  }
  return code <= KeyFunctions::kKeyFunctionMarks && k.keyInUse[KeyFunctions::kMainKeys][code - 1];
}

void CCmKeyFunction1::Mark(KeyFunctions& k, const KeyRow& row, int code, bool inUse) const {
  int function = code;
  int table = IsMicKey(row.slot) ? KeyFunctions::kMicKeys : KeyFunctions::kMainKeys;
  if (row.toggle) {
    function = ToggleKeyFunction(static_cast<unsigned>(code));
    table = KeyFunctions::kMainKeys;
  }
  if (function >= 1 && function <= KeyFunctions::kKeyFunctionMarks)
    k.keyInUse[table][function - 1] = inUse ? 1 : 0;
}

// Without a display the keypad keys [A] to [#] are not used, and on the
// variant model [*] and [#].
bool CCmKeyFunction1::Enabled(const KeyRow& row) const {
  if (row.toggle) return true;
  if (bits_.handheldLcdType == 0) return row.slot < 6 || row.slot > 11;
  if (bits_.modelVariant == 1) return row.slot != 10 && row.slot != 11;
  return true;
}

// The second handheld type has no side key and no toggle switch.
bool CCmKeyFunction1::Shown(const KeyRow& row) const {
  return !(radio_.productType3 && (row.slot == 1 || row.toggle));
}

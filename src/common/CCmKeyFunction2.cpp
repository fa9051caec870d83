/*
 * Ties each row to a slot of mobileKeys and to one of two in-use tables, split at slot 8: lower
 * slots use the main-key marks, the others the keypad marks. One function can thus be marked once
 * in each group. Column, Taken, Mark and Enabled all test the same boundary and have to change
 * together.
 */
#include "common/CCmKeyFunction2.h"

#include "model/OptionUnitAccessors.h"
#include "model/RadioImage.h"

CCmKeyFunction2::CCmKeyFunction2(Window* parent)
    : CCmKeyFunction2(kTemplateId, IDC_KF2_FIRST, parent) {}

CCmKeyFunction2::CCmKeyFunction2(int templateId, int firstId, Window* parent)
    : CCmKeyFunction(templateId, parent, KeyRows(firstId)) {}

void CCmKeyFunction2::ReadRadio(KeyContext& radio) const {
  CCmKeyFunction::ReadRadio(radio);
  // The flag is inverted: a nonzero stored value means the microphone is off.
  radio.keypadMicDisabled = fgetKeypadMic(RadioImage) != 0;
}

std::vector<CCmKeyFunction::KeyRow> CCmKeyFunction2::KeyRows(int firstId) {
  std::vector<KeyRow> rows;
  for (int slot = 0; slot < KeyFunctions::kMobileKeys; ++slot)
    rows.push_back({firstId + slot, slot});
  return rows;
}

KeyColumn CCmKeyFunction2::Column(const KeyRow& row) const {
  return row.slot < kFirstKeypadKey ? KeyColumn::Panel2 : KeyColumn::Keypad2;
}

std::uint8_t& CCmKeyFunction2::Code(KeyFunctions& k, const KeyRow& row) const {
  return k.mobileKeys[row.slot];
}

bool CCmKeyFunction2::Taken(const KeyFunctions& k, const KeyRow& row, int code) const {
  const int table =
      row.slot < kFirstKeypadKey ? KeyFunctions::kMainKeys : KeyFunctions::kKeypadKeys;
  // Codes count from 1 and marks from 0, so code 5 reads entry 4. The caller passes 1 or more; a
  // code past the marks never counts as taken.
  return code <= KeyFunctions::kKeyFunctionMarks && k.keyInUse[table][code - 1];
}

void CCmKeyFunction2::Mark(KeyFunctions& k, const KeyRow& row, int code, bool inUse) const {
  const int table =
      row.slot < kFirstKeypadKey ? KeyFunctions::kMainKeys : KeyFunctions::kKeypadKeys;
  // Code 0 and codes past the table have no mark and are passed over.
  if (code >= 1 && code <= KeyFunctions::kKeyFunctionMarks)
    k.keyInUse[table][code - 1] = inUse ? 1 : 0;
}

// [Option2] is never used; the keypad keys only with the keypad microphone.
bool CCmKeyFunction2::Enabled(const KeyRow& row) const {
  if (row.slot == kFirstKeypadKey - 1) return false;
  return row.slot < kFirstKeypadKey || !radio_.keypadMicDisabled;
}

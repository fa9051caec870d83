/*
 * Reuses the second screen's slots, marks and enabling, with another template, first control and
 * columns.
 */
#include "common/CCmKeyFunction3.h"

CCmKeyFunction3::CCmKeyFunction3(Window* parent)
    : CCmKeyFunction2(kTemplateId, IDC_KF3_FIRST, parent) {}

KeyColumn CCmKeyFunction3::Column(const KeyRow& row) const {
  return row.slot < kFirstKeypadKey ? KeyColumn::Panel3 : KeyColumn::Keypad3;
}

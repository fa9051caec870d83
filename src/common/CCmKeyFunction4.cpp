/*
 * Ties three controls to slots 0, 2 and 6 of mobileKeys, sharing the main-key marks. The control
 * ids are consecutive but the slots are not, so Code goes by the row's slot.
 */
#include "common/CCmKeyFunction4.h"

CCmKeyFunction4::CCmKeyFunction4(Window* parent)
    : CCmKeyFunction(kTemplateId, parent,
                     {{IDC_KF4_FIRST, 0}, {IDC_KF4_FIRST + 1, 2}, {IDC_KF4_FIRST + 2, 6}}) {}

std::uint8_t& CCmKeyFunction4::Code(KeyFunctions& k, const KeyRow& row) const {
  return k.mobileKeys[row.slot];
}

bool CCmKeyFunction4::Taken(const KeyFunctions& k, const KeyRow&, int code) const {
  // Code 1 reads entry 0; codes past the marks never count as taken.
  return code <= KeyFunctions::kKeyFunctionMarks && k.keyInUse[KeyFunctions::kMainKeys][code - 1];
}

void CCmKeyFunction4::Mark(KeyFunctions& k, const KeyRow&, int code, bool inUse) const {
  if (code >= 1 && code <= KeyFunctions::kKeyFunctionMarks)
    k.keyInUse[KeyFunctions::kMainKeys][code - 1] = inUse ? 1 : 0;
}

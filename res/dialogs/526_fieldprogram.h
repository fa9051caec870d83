#pragma once
// Ids of the Field Program screen (526_fieldprogram.inc).
enum : int {
  IDD_FIELD_PROGRAM = 271,
  IDC_FPG_FIRST = 6695,  // 6695-6714: items 0-19
};

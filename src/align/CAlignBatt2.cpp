/*
 * Supplies the battery-specific parts of CAlignTimedMeasure: the preparation, one battery sample
 * and the storing of the average.
 */
#include "align/CAlignBatt2.h"

#include "align/AlignMessages.h"
#include "align/AlignServicePort.h"
#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"

namespace {
constexpr int kBattWarnByte = 30;  // the engine's "BATTERY WARNING LEVEL"
}

CAlignBatt2::CAlignBatt2(int item, Window* parent)
    : CAlignTimedMeasure(IDD_ALIGN_BATT_MEASURE, item, parent) {}

unsigned CAlignBatt2::DoneMessage() const { return WM_BATT_DONE; }
int CAlignBatt2::ReadingId() const { return IDC_BATT_READING; }
int CAlignBatt2::SaveId() const { return IDC_BATT_SAVE; }
void CAlignBatt2::Prepare() { AlignEngine->PrepareBatteryItem(); }
int CAlignBatt2::ReadSample() { return AlignEngine->Port().ReadBatteryLevel(); }

bool CAlignBatt2::Store(int average) {
  // WriteBatteryLevels takes no argument, so the average must be in work before the call. If the
  // write fails the old value returns: with 120 held and 130 measured, 120 stays.
  const int before = AlignEngine->work[kBattWarnByte];
  AlignEngine->work[kBattWarnByte] = average;
  if (AlignEngine->WriteBatteryLevels()) return true;
  AlignEngine->work[kBattWarnByte] = before;
  return false;
}

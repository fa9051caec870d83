#include "serial/AlignmentEntry.h"

#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "serial/SerialGlobals.h"
#include "serial/TransferOperations.h"

namespace {
void WaitForTheModeChange() {
  static const LineTimes kReal;
  SleepMs((SerialDriver ? SerialDriver->Times() : kReal).modeChangeWaitMs);
}
}  // namespace

bool EnterAlignment(const ChangeModeFunction& changeMode) {
  StoreModelToImage();
  AlignmentStarted = 0;
  const int result = RunTransferOperation(kTransferAlignStart);
  if (result == IDOK && AlignmentStarted == 1 && changeMode) changeMode(kModeAlignmentTest);
  WaitForTheModeChange();
  LoadModelFromImage();
  if (AlignmentStarted == 0) return false;
  UseDefaultFile = 1;
  WaitForTheModeChange();
  return true;
}

void LeaveAlignment(const ChangeModeFunction& changeMode) {
  if (SerialDriver) SerialDriver->PurgeRx();
  if (changeMode) changeMode(kModeAlignmentEnd);
  WaitForTheModeChange();
  if (RunTransferOperation(kTransferAlignEnd) != IDCANCEL) UseDefaultFile = 1;
}

/*
 * Carries out the frame's radio commands by forwarding them to the serial transfers, the dialogs
 * and the alignment engine. The driver, the two image buffers and the engine are owned here, but
 * the code that uses them reaches them through globals, so each must be created before the step
 * that needs it and released after it. Calls made directly on AlignEngine test it first and do
 * nothing, or report 0 or false, while it is null.
 */
#include "app/SerialRadioLink.h"

#include <chrono>
#include <thread>

#include "align/AlignmentSheet.h"
#include "align/CAlignChFine.h"
#include "align/CAlignEngine.h"
#include "menus/128_mainframe.h"
#include "model/RadioImage.h"
#include "serial/AlignmentEntry.h"
#include "serial/RsDrv.h"
#include "serial/SerialGlobals.h"
#include "serial/ServiceFrames.h"
#include "serial/TransferGlobals.h"

namespace {
// One missing worker is enough to refuse the command, so a sequence of several transfers is not
// offered when a later step could not run.
bool HasWorkers(std::initializer_list<int> operations) {
  for (int op : operations)
    if (!WorkerOf(op)) return false;
  return true;
}
}  // namespace

SerialRadioLink::SerialRadioLink()
    : driver_(SerialDriver), backup_(BackupImage), second_(SecondImage), engine_(AlignEngine) {}

SerialRadioLink::~SerialRadioLink() = default;

bool SerialRadioLink::Supports(int commandId) const {
  switch (commandId) {
    case ID_UPLOAD:
      return HasWorkers({kTransferUpload});
    case ID_DOWNLOAD:
      return HasWorkers({kTransferDownload});
    // Recovery chains several transfers, ending in some cases with an upload, so the whole set is
    // required even if one run uses only part of it.
    case ID_ADJUSTMENT_RECOVER:
      return HasWorkers({kTransferRecoverRead, kTransferRecoverWrite0, kTransferRecoverWrite1,
                         kTransferRecoverFlashWrite, kTransferFlashBlock0, kTransferUpload});
    case ID_BASIC_ALIGNMENT:
      return HasWorkers({kTransferAlignStart, kTransferAlignEnd});
    case ID_FINE_ALIGNMENT:
      return HasWorkers({kTransferChFineRead, kTransferChFineWrite});
    case ID_HW_INIT:
      return HasWorkers({kTransferHardwareDataRead, kTransferFlashBlock0, kTransferUpload});
    default:
      return false;
  }
}

void SerialRadioLink::CreateDriver(unsigned readTimeoutMs) {
  RsDrv* driver = driver_.Make();
  // Zero skips the call and leaves the driver's own time-out in force.
  if (readTimeoutMs) driver->SetReadTimeout(static_cast<int>(readTimeoutMs));
}

void SerialRadioLink::DeleteDriver() { driver_.Reset(); }

int SerialRadioLink::RunTransfer(int operation) { return RunTransferOperation(operation); }

std::uint8_t* SerialRadioLink::AllocateBackupImage() { return backup_.Make(kImageSize); }

void SerialRadioLink::FreeBackupImage() { backup_.Reset(); }

std::uint8_t* SerialRadioLink::AllocateSecondImage() { return second_.Make(kImageSize); }

void SerialRadioLink::FreeSecondImage() { second_.Reset(); }

void SerialRadioLink::SetAlignmentActive(int active) { AlignmentActive = active; }
void SerialRadioLink::SetChainedTransfer(int chained) { ChainedTransfer = chained; }

namespace {
// A plain function, so that it can be handed over as a callback; it looks at AlignEngine anew at
// each call.
void EngineChangeMode(int mode) {
  if (AlignEngine) AlignEngine->ChangeMode(mode);
}
}  // namespace

bool SerialRadioLink::EnterAlignment() { return ::EnterAlignment(EngineChangeMode); }
void SerialRadioLink::LeaveAlignment() { ::LeaveAlignment(EngineChangeMode); }

// The leading :: is needed: an unqualified call would find this method again and recurse without
// end.
void SerialRadioLink::RestartRadio() { ::RestartRadio(); }

void SerialRadioLink::Sleep(unsigned ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SerialRadioLink::CreateAlignEngine() { engine_.Make(); }

void SerialRadioLink::DeleteAlignEngine() { engine_.Reset(); }

void SerialRadioLink::ChangeMode(int mode) {
  if (AlignEngine) AlignEngine->ChangeMode(mode);
}

void SerialRadioLink::EngineLoadFromImage(const std::uint8_t* image) {
  if (AlignEngine) AlignEngine->LoadFromImage(image);
}

void SerialRadioLink::RestoreImage() {
  if (AlignEngine) AlignEngine->RestoreImage();
}

int SerialRadioLink::ClassifyAdjustData(const std::uint8_t* image) {
  return AlignEngine ? AlignEngine->ClassifyAdjustData(image) : 0;
}

// Without an engine the && stops at once: the result is false and image stays untouched.
bool SerialRadioLink::RecoverAdjustData(std::uint8_t* image, int code) {
  return AlignEngine && AlignEngine->RecoverAdjustData(image, code);
}

bool SerialRadioLink::RecoverFromDataFile(std::uint8_t* image) {
  return AlignEngine && AlignEngine->RecoverFromDataFile(image);
}

int SerialRadioLink::RunAlignmentSheet() { return ::RunAlignmentSheet(); }
int SerialRadioLink::RunFineAlignment() {
  CAlignChFine screen;
  return screen.DoModal();
}

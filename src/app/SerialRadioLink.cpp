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
bool HasWorkers(std::initializer_list<int> operations) {
  for (int op : operations)
    if (!WorkerOf(op)) return false;
  return true;
}
}  // namespace

// Each command frees what it made; nothing is left at exit.
SerialRadioLink::~SerialRadioLink() = default;

bool SerialRadioLink::Supports(int commandId) const {
  switch (commandId) {
    case ID_UPLOAD:
      return HasWorkers({kTransferUpload});
    case ID_DOWNLOAD:
      return HasWorkers({kTransferDownload});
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
  DeleteDriver();
  SerialDriver = new RsDrv;
  if (readTimeoutMs) SerialDriver->SetReadTimeout(static_cast<int>(readTimeoutMs));
}

void SerialRadioLink::DeleteDriver() {
  delete SerialDriver;
  SerialDriver = nullptr;
}

int SerialRadioLink::RunTransfer(int operation) { return RunTransferOperation(operation); }

std::uint8_t* SerialRadioLink::AllocateBackupImage() {
  FreeBackupImage();
  BackupImage = new std::uint8_t[kImageSize]();
  return BackupImage;
}

void SerialRadioLink::FreeBackupImage() {
  delete[] BackupImage;
  BackupImage = nullptr;
}

std::uint8_t* SerialRadioLink::AllocateSecondImage() {
  FreeSecondImage();
  SecondImage = new std::uint8_t[kImageSize]();
  return SecondImage;
}

void SerialRadioLink::FreeSecondImage() {
  delete[] SecondImage;
  SecondImage = nullptr;
}

void SerialRadioLink::SetAlignmentActive(int active) { AlignmentActive = active; }
void SerialRadioLink::SetChainedTransfer(int chained) { ChainedTransfer = chained; }

namespace {
void EngineChangeMode(int mode) {
  if (AlignEngine) AlignEngine->ChangeMode(mode);
}
}  // namespace

bool SerialRadioLink::EnterAlignment() { return ::EnterAlignment(EngineChangeMode); }
void SerialRadioLink::LeaveAlignment() { ::LeaveAlignment(EngineChangeMode); }

void SerialRadioLink::RestartRadio() { ::RestartRadio(); }

void SerialRadioLink::Sleep(unsigned ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SerialRadioLink::CreateAlignEngine() {
  DeleteAlignEngine();
  AlignEngine = new CAlignEngine;
}

void SerialRadioLink::DeleteAlignEngine() {
  delete AlignEngine;
  AlignEngine = nullptr;
}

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

#pragma once
// The radio operations the progress dialog runs, by TransferOperation.
//
// How a command of the main frame runs one:
//   1. Create the serial driver of the command: SerialDriver = new RsDrv;
//      (it lives for the whole command: the operations without their own
//      port open use the port the previous one opened).
//   2. For a download or a raw write keep the user's image in BackupImage;
//      for the recovery and hardware-data commands allocate SecondImage.
//   3. int result = RunTransferOperation(kTransferUpload);
//      IDOK: done; kGaugeFailed (1179): failed; IDCANCEL: the user cancelled
//      (Escape). The worker has ended when it returns; the messages it
//      needed (errors, "Upload is completed", the password prompt) were shown.
//   4. After a download copy BackupImage back over RadioImage; after an
//      upload decode the model again (LoadModelFromImage) whatever the result.
//   5. delete SerialDriver; SerialDriver = nullptr;
//
// The alignment start calls the engine through SetAlignStartFunction
// (BlockTransfers.h), which the program installs once:
//   SetAlignStartFunction([](std::string& referenceFile) { ... AlignEngine->Start() ... });
// EnterAlignment and LeaveAlignment (AlignmentEntry.h) take the engine's
// ChangeMode.
#include "platform/Messages.h"

enum TransferOperationId : int {
  kTransferUpload = 0,
  kTransferDownload = 1,
  kTransferAlignStart = 2,
  kTransferAlignEnd = 3,
  kTransferChFineRead = 4,
  kTransferChFineWrite = 5,
  kTransferRecoverRead = 6,
  kTransferRecoverWrite0 = 7,
  kTransferRecoverWrite1 = 8,
  kTransferRecoverFlashWrite = 9,
  kTransferRawWrite = 10,
  kTransferFlashBlock0 = 11,
  kTransferHardwareDataRead = 12,
};

using TransferWorker = void (*)(WindowHandle progressWindow);

// The worker of operation, or nullptr (no worker: the dialog can only be
// cancelled).
TransferWorker WorkerOf(int operation);

class Window;
// Runs operation behind AccessGauge (or a dialog of its own) modally.
int RunTransferOperation(int operation);

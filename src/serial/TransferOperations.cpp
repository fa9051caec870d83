/*
 * Maps an operation number to its worker and runs operations behind a modal progress dialog.
 */
#include "serial/TransferOperations.h"

#include <iterator>

#include "serial/BlockTransfers.h"
#include "serial/CAccessGaugeDlg.h"
#include "serial/CloneDownload.h"
#include "serial/CloneUpload.h"

namespace {
// Indexed by TransferOperation.
constexpr TransferWorker kWorkers[] = {
    UploadWorker,           DownloadWorker,          AlignStartWorker,  AlignEndWorker,
    ChFineReadWorker,       ChFineWriteWorker,       RecoverReadWorker, RecoverWrite0Worker,
    RecoverWrite1Worker,    RecoverFlashWriteWorker, RawWriteWorker,    FlashBlock0Worker,
    HardwareDataReadWorker,
};
// Catches a missing or extra entry, not a wrong order: the entries must follow
// TransferOperationId.
static_assert(std::size(kWorkers) == kTransferHardwareDataRead + 1);
}  // namespace

TransferWorker WorkerOf(int operation) {
  if (operation < 0 || operation >= static_cast<int>(std::size(kWorkers))) return nullptr;
  return kWorkers[operation];
}

int RunTransferOperation(int operation) {
  // A dialog already in AccessGauge is used first; otherwise a local one lasts for this run.
  if (AccessGauge) return AccessGauge->Run(operation);
  CAccessGaugeDlg dlg;
  return dlg.Run(operation);
}

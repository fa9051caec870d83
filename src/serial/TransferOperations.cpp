#include "serial/TransferOperations.h"

#include "serial/CAccessGaugeDlg.h"
#include "serial/CloneDownload.h"
#include "serial/CloneUpload.h"

TransferWorker WorkerOf(int operation) {
  switch (operation) {
    case kTransferUpload:
      return UploadWorker;
    case kTransferDownload:
      return DownloadWorker;
    default:
      return nullptr;
  }
}

int RunTransferOperation(int operation) {
  if (AccessGauge) return AccessGauge->Run(operation);
  CAccessGaugeDlg dlg;
  return dlg.Run(operation);
}

/*
 * Carries a transfer worker's progress and results to the dialog window, and cancel requests back
 * to the worker. Progress, texts and endings are posted, so the worker goes on at once, while the
 * password question is sent and waits for the dialog's answer. Cancelling depends on the worker
 * thread having registered its queue through SetWorkerQueue first.
 */
#include "serial/WorkerLink.h"

#include "dialogs/210_serial.h"
#include "model/ModelGlobals.h"
#include "platform/MessageBox.h"
#include "platform/ThreadMessageQueue.h"
#include "platform/UiMessageQueue.h"
#include "serial/TransferMessages.h"
#include "serial/TransferStatus.h"

namespace {
// Thread-local, so a queue registered on one thread is not seen by another; there CancelPending
// just reports false.
thread_local ThreadMessageQueue* workerQueue = nullptr;
}

void SetWorkerQueue(ThreadMessageQueue* queue) { workerQueue = queue; }

bool CancelPending() {
  if (!workerQueue) return false;
  ThreadMessage m;
  // The loop empties the queue: several cancels count as one, and messages of other kinds are
  // dropped.
  bool cancelled = false;
  while (workerQueue->Peek(m)) cancelled |= m.message == WM_GAUGE_CANCEL;
  return cancelled;
}

TransferBlock WorkerBlock(WindowHandle w, std::uint8_t* image) {
  TransferBlock b;
  b.developerMode = DeveloperMode;
  b.window = w;
  b.image = image;
  return b;
}

void PostRange(WindowHandle w, unsigned top) { PostMessage(w, WM_GAUGE_RANGE, top); }

void PostRawPosition(WindowHandle w, int position) {
  PostMessage(w, WM_GAUGE_POSITION, static_cast<WPARAM>(position));
}

void PostPosition(const TransferBlock& block) {
  // Widened before the multiplication so that the product may exceed 32 bits. With a scale of 100
  // and a total of 200, position 50 would post 25.
  unsigned long long p = static_cast<unsigned>(block.position);
  if (TransferTotal != 0) p = p * ProgressScale / TransferTotal;
  PostMessage(block.window, WM_GAUGE_POSITION, static_cast<WPARAM>(p));
}

void PostStatusText(WindowHandle w, unsigned stringId) {
  PostMessage(w, WM_GAUGE_STATUS, stringId);
}
void PostCaption(WindowHandle w, unsigned stringId) { PostMessage(w, WM_GAUGE_CAPTION, stringId); }
void PostDone(WindowHandle w) { PostMessage(w, WM_GAUGE_DONE); }
void PostFailed(WindowHandle w) { PostMessage(w, WM_GAUGE_FAILED); }

int AskRadioPassword(WindowHandle w) { return static_cast<int>(SendMessage(w, WM_GAUGE_PASSWORD)); }

void ShowTransferError(WindowHandle w, unsigned stringId) {
  SendMessageBoxRequest(w, stringId, MB_OK, MB_ICONSTOP);
}

// Call it after a failure, since kTransferOk too would show the otherwise string.
bool ReportStatus(WindowHandle w, int status, unsigned otherwise) {
  ShowTransferError(w, status == kTransferTimeout
                           ? static_cast<unsigned>(IDS_COMMUNICATION_TIME_OUT)
                           : otherwise);
  return false;
}

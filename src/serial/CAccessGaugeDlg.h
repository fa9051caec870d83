#pragma once
// "Access Gauge": the progress dialog that runs one radio operation on a
// worker thread. The worker reports by posted messages (range, position,
// status, caption, done, failed) and sends the message-box and password
// requests, which the dialog serves on the UI thread. Escape posts the
// cancel message to the worker and keeps serving it until it has ended.
#include <atomic>
#include <memory>
#include <thread>

#include "platform/Window.h"

class ThreadMessageQueue;

class CAccessGaugeDlg : public Window {
 public:
  CAccessGaugeDlg();
  ~CAccessGaugeDlg() override;

  // The operation of the next showing (see TransferOperations.h).
  int TransferOperation = -1;

  // Shows the dialog modally for operation and returns its result: IDOK
  // done, kGaugeFailed failed, IDCANCEL cancelled. The worker has ended
  // when it returns.
  int Run(int operation);

  bool OnInitDialog() override;
  void OnCancel() override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;

 private:
  // Serves the UI thread's messages until the worker has ended.
  void ServeUntilWorkerEnded();
  void JoinWorker();
  int PasswordPrompt();

  std::thread worker_;
  std::shared_ptr<ThreadMessageQueue> queue_;
  std::shared_ptr<std::atomic<bool>> workerEnded_;
  bool cancelling_ = false;
};

// The one progress dialog of the run (may be null: a dialog of its own is
// made for each operation).
extern CAccessGaugeDlg* AccessGauge;

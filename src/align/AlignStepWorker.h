#pragma once
// One tuning step that talks to the radio for seconds (a VCO sweep, an RX
// peak search) runs here, off the user-interface thread, so that the
// dialog that started it keeps handling its messages; the end is posted to
// the dialog. The dialog keeps its buttons disabled meanwhile, so the step
// is the only user of the engine and the link while it runs.
#include <atomic>
#include <functional>
#include <thread>

#include "platform/Messages.h"

class AlignStepWorker {
 public:
  AlignStepWorker() = default;
  ~AlignStepWorker();
  AlignStepWorker(const AlignStepWorker&) = delete;
  AlignStepWorker& operator=(const AlignStepWorker&) = delete;

  // Runs step; when it has returned, posts msg (wParam: its result, lParam:
  // tag) to window.
  void Run(WindowHandle window, unsigned msg, LPARAM tag, std::function<int()> step);
  bool Busy() const { return busy_; }
  // Waits for the step (after its end was posted: at once).
  void Join();

 private:
  std::thread thread_;
  std::atomic<bool> busy_{false};
};

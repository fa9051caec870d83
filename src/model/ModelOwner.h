#pragma once
// Debug builds check the thread rule of the model globals (ModelGlobals.h):
// they are touched by the UI thread, or by the one worker that holds them
// from its start to its end while the UI thread waits for it. Release
// builds check nothing.
#include <atomic>
#include <thread>

class ModelOwner {
 public:
  // The calling worker holds the model for the object's lifetime.
  class WorkerHold {
   public:
    WorkerHold();
    ~WorkerHold();
    WorkerHold(const WorkerHold&) = delete;
    WorkerHold& operator=(const WorkerHold&) = delete;
  };

#ifdef NDEBUG
  static void Check() {}
#else
  static void Check();
#endif
  // True when the calling thread may touch the model now.
  static bool CallerMayTouch();
};

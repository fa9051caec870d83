#pragma once
// What the test radios share: the pseudo-terminal they answer on and the
// thread that runs their loop until the radio goes.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "RadioPty.h"

class PtyRadio {
 public:
  PtyRadio(const PtyRadio&) = delete;
  PtyRadio& operator=(const PtyRadio&) = delete;

  const std::string& Path() const { return pty_.Path(); }
  // The line settings the computer gave the port.
  unsigned Baud() const { return pty_.Baud(); }
  // The radio has fallen behind: bytes from the computer wait to be read,
  // its thread is between two waits (answering), or its own schedule has
  // something due. Only a slow scheduler keeps it so for long; a test's
  // clock holds still meanwhile (HoldClock::HoldWhile).
  bool Behind() const;

 protected:
  PtyRadio() = default;
  ~PtyRadio() { Stop(); }

  // Runs loop on the radio's thread once the radio is built; without a
  // pseudo-terminal there is nothing to answer and no thread.
  void Start(std::function<void()> loop);
  // Ends the loop and waits for it. A radio calls it first in its destructor:
  // the loop touches members that go before this base does.
  void Stop();
  bool Stopping() const { return stop_; }
  std::thread& Thread() { return thread_; }
  // The loop calls Waiting(true) before it blocks and Waiting(false) after.
  void Waiting(bool on) { waiting_ = on; }
  // Waits up to ms for bytes from the computer, as waiting; true when some came.
  bool WaitForInput(int ms);
  // What the radio's schedule has due by now: an announcement, held bytes.
  virtual bool Due() const { return false; }
  // The cable is gone: both ends closed.
  void ClosePty();

  RadioPty pty_;

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> waiting_{false};
  mutable std::mutex ptyMutex_;  // Behind() looks at the pty from other threads
  std::thread thread_;
};

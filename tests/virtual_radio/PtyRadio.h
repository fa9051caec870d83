#pragma once
// What the test radios share: the pseudo-terminal they answer on and the
// thread that runs their loop until the radio goes.
#include <atomic>
#include <functional>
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

  RadioPty pty_;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

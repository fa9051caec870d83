#pragma once
// A clock for tests that talk to a radio on a pseudo-terminal: real time
// runs (so the driver's read time-outs work), but a fixed wait (SleepMs)
// costs nothing and moves the clock on instead.
#include <chrono>

#include "HoldClock.h"

class SkipClock : public HoldClock {
 public:
  void Sleep(unsigned ms) override { skipped_ += ms; }
  bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                 std::uint32_t deadline, const std::function<bool()>& ready) override {
    for (;;) {
      if (ready()) return true;
      if (TimeReached(Now(), deadline)) return false;
      cv.wait_for(lock, std::chrono::milliseconds(1));
    }
  }
};

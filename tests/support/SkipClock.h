#pragma once
// A clock for tests that talk to a radio on a pseudo-terminal: real time
// runs (so the driver's read time-outs work), but a fixed wait (SleepMs)
// costs nothing and moves the clock on instead.
#include <atomic>
#include <chrono>

#include "platform/Clock.h"

class SkipClock : public Clock {
 public:
  SkipClock() : previous_(SetClock(this)) {}
  ~SkipClock() override { SetClock(previous_); }
  SkipClock(const SkipClock&) = delete;
  SkipClock& operator=(const SkipClock&) = delete;

  std::uint32_t Now() override {
    using namespace std::chrono;
    const auto real = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(real) + skipped_;
  }
  void Sleep(unsigned ms) override { skipped_ += ms; }
  bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                 std::uint32_t deadline, const std::function<bool()>& ready) override {
    for (;;) {
      if (ready()) return true;
      if (TimeReached(Now(), deadline)) return false;
      cv.wait_for(lock, std::chrono::milliseconds(1));
    }
  }
  unsigned Skipped() const { return skipped_; }

 private:
  std::atomic<unsigned> skipped_{0};
  Clock* previous_;
};

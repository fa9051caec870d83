#include "platform/ManualClock.h"

#include <chrono>

#include "platform/PeriodicTimer.h"

ManualClock::ManualClock(std::uint32_t start) : now_(start), previous_(SetClock(this)) {}

ManualClock::~ManualClock() {
  // A timer thread set aside by a Stop may still be about to ask this clock.
  PeriodicTimer::JoinStopped();
  SetClock(previous_);
}

bool ManualClock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                            std::uint32_t deadline, const std::function<bool()>& ready) {
  struct Count {
    std::atomic<int>& n;
    explicit Count(std::atomic<int>& c) : n(c) { ++n; }
    ~Count() { --n; }
  } count(waiting_);
  for (;;) {
    if (ready()) return true;
    if (TimeReached(now_, deadline)) return false;
    cv.wait_for(lock, std::chrono::milliseconds(1));
  }
}

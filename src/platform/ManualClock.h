#pragma once
// A clock that moves only when told (tests): Advance or SleepMs moves it,
// and waits whose deadline it passes end at once. Installs itself for its
// lifetime. Waiters look at it every real millisecond, so a test that
// advances it needs no real sleep of its own.
#include <atomic>

#include "platform/Clock.h"

class ManualClock : public Clock {
 public:
  explicit ManualClock(std::uint32_t start = 0);
  ~ManualClock() override;
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  void Advance(unsigned ms) { now_ += ms; }
  // Threads now blocked in a wait of this clock (a test advances once the
  // worker it drives has started waiting: its deadline counts from then).
  int Waiting() const { return waiting_; }

  std::uint32_t Now() override { return now_; }
  void Sleep(unsigned ms) override { Advance(ms); }
  bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                 std::uint32_t deadline, const std::function<bool()>& ready) override;

 private:
  std::atomic<std::uint32_t> now_;
  std::atomic<int> waiting_{0};
  Clock* previous_;
};

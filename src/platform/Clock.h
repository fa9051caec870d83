#pragma once
// The program's one millisecond clock. Every wait and time-out (serial
// link, alignment, periodic and window timers, worker queues) asks it, so a
// test can install a ManualClock and run them without real sleeps.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; wraps (compare by difference).
  virtual std::uint32_t Now() = 0;
  virtual void Sleep(unsigned ms) = 0;
  // Waits on cv, whose mutex lock holds, until ready() or until Now() has
  // reached deadline; returns ready().
  virtual bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                         std::uint32_t deadline, const std::function<bool()>& ready) = 0;
};

// The running clock: the installed one, else the steady clock.
Clock& TheClock();
// Installs clock (nullptr: the steady clock); returns the one installed before.
Clock* SetClock(Clock* clock);
// True when a wrapping time t has reached deadline.
inline bool TimeReached(std::uint32_t t, std::uint32_t deadline) {
  return static_cast<std::int32_t>(t - deadline) >= 0;
}

// Milliseconds of the running clock (the multimedia timer's time); wraps.
std::uint32_t TimeGetTime();
// Sleeps the calling thread by the running clock.
void SleepMs(unsigned ms);
// Clock::WaitUntil for at most ms from now.
bool WaitForMs(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, unsigned ms,
               const std::function<bool()>& ready);

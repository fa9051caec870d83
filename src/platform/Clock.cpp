/*
 * Sends each time query and wait below to one atomically swapped clock pointer, or to a static
 * steady clock while that pointer is null.
 */
#include "platform/Clock.h"

#include <atomic>

#include "platform/SteadyClock.h"

namespace {
SteadyClock steady;
std::atomic<Clock*> installed{nullptr};
}  // namespace

Clock& TheClock() {
  Clock* c = installed.load();
  return c ? *c : steady;
}

Clock* SetClock(Clock* clock) { return installed.exchange(clock); }

std::uint32_t TimeGetTime() { return TheClock().Now(); }

void SleepMs(unsigned ms) { TheClock().Sleep(ms); }

bool WaitForMs(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, unsigned ms,
               const std::function<bool()>& ready) {
  // The deadline and the wait must use the same clock, even if SetClock runs in between.
  Clock& clock = TheClock();
  return clock.WaitUntil(lock, cv, clock.Now() + ms, ready);
}

/*
 * Turns the steady clock into a 32-bit millisecond count that wraps, and sleeps and waits by it,
 * asking the caller's condition before looking at the time left.
 */
#include "platform/SteadyClock.h"

#include <chrono>
#include <thread>

std::uint32_t SteadyClock::Now() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SteadyClock::Sleep(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool SteadyClock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                            std::uint32_t deadline, const std::function<bool()>& ready) {
  for (;;) {
    if (ready()) return true;
    // Signed, so that the wrap does no harm: a deadline of 5 with Now() at 0xFFFFFFFB leaves 10
    // ms.
    const auto left = static_cast<std::int32_t>(deadline - Now());
    if (left <= 0) return false;
    cv.wait_for(lock, std::chrono::milliseconds(left));
  }
}

#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {
class SteadyClock : public Clock {
 public:
  std::uint32_t Now() override {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
  void Sleep(unsigned ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                 std::uint32_t deadline, const std::function<bool()>& ready) override {
    for (;;) {
      if (ready()) return true;
      const auto left = static_cast<std::int32_t>(deadline - Now());
      if (left <= 0) return false;
      cv.wait_for(lock, std::chrono::milliseconds(left));
    }
  }
};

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
  Clock& clock = TheClock();
  return clock.WaitUntil(lock, cv, clock.Now() + ms, ready);
}

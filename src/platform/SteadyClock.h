#pragma once
// Real time: the clock the program runs by unless one is installed.
#include "platform/Clock.h"

class SteadyClock : public Clock {
 public:
  std::uint32_t Now() override;
  void Sleep(unsigned ms) override;
  // Waits in steps of what is left by Now(), so a clock that moves Now()
  // otherwise (a test's) is followed.
  bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                 std::uint32_t deadline, const std::function<bool()>& ready) override;
};

#pragma once
// Real time for tests that talk to a radio thread on a pseudo-terminal,
// except that it holds still while the radio lags (HoldWhile): a scheduler
// that keeps the radio's thread waiting stretches the link's time-outs
// instead of firing them. The program's time-outs stay what they are.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/SteadyClock.h"

class HoldClock : public SteadyClock {
 public:
  HoldClock() : previous_(SetClock(this)) {}
  ~HoldClock() override { SetClock(previous_); }
  HoldClock(const HoldClock&) = delete;
  HoldClock& operator=(const HoldClock&) = delete;

  // behind: the radio has fallen behind (PtyRadio::Behind). Clear it
  // (nullptr) before the radio goes.
  void HoldWhile(std::function<bool()> behind) {
    std::lock_guard lock(mutex_);
    behind_ = std::move(behind);
    lastMs_ = SteadyClock::Now();
  }

  std::uint32_t Now() override {
    std::lock_guard lock(mutex_);
    const std::uint32_t real = SteadyClock::Now();
    // The span since the last look is held when the radio lags now.
    if (behind_ && behind_()) held_ += real - lastMs_;
    lastMs_ = real;
    return real + skipped_ - held_;
  }
  unsigned Skipped() const { return skipped_; }

 protected:
  // Milliseconds the clock has been moved on beyond real time.
  std::atomic<unsigned> skipped_{0};

 private:
  std::mutex mutex_;
  std::function<bool()> behind_;
  std::uint32_t lastMs_ = 0;
  std::uint32_t held_ = 0;
  Clock* previous_;
};

#include "platform/PeriodicTimer.h"

#include <chrono>

PeriodicTimer::~PeriodicTimer() { Stop(); }

void PeriodicTimer::Start(unsigned periodMs, std::function<void()> tick) {
  Stop();
  stop_ = false;
  thread_ = std::thread([this, periodMs, tick = std::move(tick)] {
    auto next = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    for (;;) {
      // Fixed rate: the next tick is due one period after the last one was due.
      next += std::chrono::milliseconds(periodMs);
      if (cv_.wait_until(lock, next, [this] { return stop_; })) return;
      lock.unlock();
      tick();
      lock.lock();
    }
  });
}

void PeriodicTimer::Stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  cv_.notify_all();
  if (thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();  // stopped from its own tick
  } else {
    thread_.join();
  }
}

#pragma once
// A periodic timer on a thread of its own (the multimedia timer's
// stand-in). The callback runs on that thread: it should only post or send
// a message to a window.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class PeriodicTimer {
 public:
  PeriodicTimer() = default;
  ~PeriodicTimer();
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  void Start(unsigned periodMs, std::function<void()> tick);
  void Stop();  // waits for a running tick to finish; safe to call twice
  bool IsRunning() const { return thread_.joinable(); }

 private:
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool stop_ = false;
};

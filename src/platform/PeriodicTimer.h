#pragma once
// A periodic timer on a thread of its own (the multimedia timer's
// stand-in), paced by the program's clock. The callback runs on that
// thread: it should only post or send a message to a window, by handle.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class PeriodicTimer {
 public:
  PeriodicTimer() = default;
  ~PeriodicTimer();
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  void Start(unsigned periodMs, std::function<void()> tick);
  // No tick starts after Stop returns. A tick already running is waited
  // for, except on the UI thread (the tick may be waiting on a send to it)
  // or from the tick itself: there it finishes on its own. Safe to call twice.
  void Stop();
  bool IsRunning() const { return thread_.joinable(); }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable cv;
    bool stop = false;
    bool inTick = false;
  };
  std::shared_ptr<State> state_;
  std::thread thread_;
};

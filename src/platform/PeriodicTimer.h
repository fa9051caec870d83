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
  // or from the tick itself: there its thread is set aside, to be joined by
  // JoinStopped. Safe to call twice.
  void Stop();
  bool IsRunning() const { return thread_.joinable(); }

  // Joins every timer thread that Stop set aside, serving the UI thread's
  // messages meanwhile (their last tick may wait on a send). The program
  // calls it before its globals go; returns how many it joined.
  static int JoinStopped();

  struct State {
    std::mutex mutex;
    std::condition_variable cv;
    bool stop = false;
    bool inTick = false;
    bool finished = false;  // the thread is about to return
  };

 private:
  std::shared_ptr<State> state_;
  std::thread thread_;
};

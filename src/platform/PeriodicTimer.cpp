#include "platform/PeriodicTimer.h"

#include <chrono>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/UiMessageQueue.h"

namespace {
// Threads whose timer was stopped in the middle of a tick.
struct SetAside {
  std::mutex mutex;
  std::vector<std::pair<std::thread, std::shared_ptr<PeriodicTimer::State>>> threads;
};

// Never destroyed: a thread still set aside at exit must not end the process.
SetAside& Stopped() {
  static auto* stopped = new SetAside;
  return *stopped;
}

// How often a wait for a set-aside thread serves the UI thread's messages.
constexpr auto kServeEvery = std::chrono::milliseconds(10);

bool Finished(PeriodicTimer::State& s) {
  std::lock_guard lock(s.mutex);
  return s.finished;
}

// Joins the set-aside threads that have already ended their last tick.
void JoinFinished() {
  SetAside& aside = Stopped();
  std::lock_guard lock(aside.mutex);
  for (auto it = aside.threads.begin(); it != aside.threads.end();) {
    if (it->first.get_id() != std::this_thread::get_id() && Finished(*it->second)) {
      it->first.join();
      it = aside.threads.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace

PeriodicTimer::~PeriodicTimer() { Stop(); }

void PeriodicTimer::Start(unsigned periodMs, std::function<void()> tick) {
  Stop();
  state_ = std::make_shared<State>();
  // The thread owns a share of the state: it may outlive this object when
  // stopped in the middle of a tick.
  // Paced from now, not from when the thread first runs.
  thread_ =
      std::thread([s = state_, periodMs, next = TimeGetTime(), tick = std::move(tick)]() mutable {
        std::unique_lock lock(s->mutex);
        for (;;) {
          // Fixed rate: the next tick is due one period after the last one was due.
          next += periodMs;
          if (TheClock().WaitUntil(lock, s->cv, next, [&] { return s->stop; })) break;
          s->inTick = true;
          lock.unlock();
          tick();
          lock.lock();
          s->inTick = false;
        }
        tick = nullptr;  // what the tick holds goes with its thread
        s->finished = true;
        s->cv.notify_all();
      });
}

void PeriodicTimer::Stop() {
  if (!thread_.joinable()) return;
  bool ticking = false;
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
    ticking = state_->inTick;
  }
  state_->cv.notify_all();
  if (thread_.get_id() == std::this_thread::get_id() || (ticking && IsUiThread())) {
    SetAside& aside = Stopped();
    std::lock_guard lock(aside.mutex);
    aside.threads.emplace_back(std::move(thread_), state_);
  } else {
    thread_.join();
  }
  state_.reset();
  JoinFinished();
}

int PeriodicTimer::JoinStopped() {
  int joined = 0;
  for (;;) {
    std::pair<std::thread, std::shared_ptr<State>> next;
    {
      SetAside& aside = Stopped();
      std::lock_guard lock(aside.mutex);
      auto it = aside.threads.begin();
      while (it != aside.threads.end() && it->first.get_id() == std::this_thread::get_id()) ++it;
      if (it == aside.threads.end()) return joined;
      next = std::move(*it);
      aside.threads.erase(it);
    }
    State& s = *next.second;
    std::unique_lock lock(s.mutex);
    while (!s.cv.wait_for(lock, kServeEvery, [&] { return s.finished; })) {
      if (!IsUiThread()) continue;
      lock.unlock();
      PumpPostedMessages();
      lock.lock();
    }
    lock.unlock();
    next.first.join();
    ++joined;
  }
}

#include "platform/PeriodicTimer.h"

#include "platform/Clock.h"
#include "platform/UiMessageQueue.h"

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
          if (TheClock().WaitUntil(lock, s->cv, next, [&] { return s->stop; })) return;
          s->inTick = true;
          lock.unlock();
          tick();
          lock.lock();
          s->inTick = false;
        }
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
  if (thread_.get_id() == std::this_thread::get_id() || (ticking && IsUiThread()))
    thread_.detach();
  else
    thread_.join();
  state_.reset();
}

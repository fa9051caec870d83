/*
 * Passes messages between threads through a deque under one mutex: Post appends and wakes the
 * waiting threads, Peek and Get read from the front, so the order of posting is kept.
 */
#include "platform/ThreadMessageQueue.h"

#include "platform/Clock.h"

void ThreadMessageQueue::Post(unsigned msg, WPARAM w, LPARAM l) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({msg, w, l});
  }
  cv_.notify_all();
}

bool ThreadMessageQueue::Peek(ThreadMessage& out, bool remove) {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return false;
  out = queue_.front();
  if (remove) queue_.pop_front();
  return true;
}

bool ThreadMessageQueue::Get(ThreadMessage& out, unsigned timeoutMs) {
  std::unique_lock lock(mutex_);
  // On a timeout out keeps its old value.
  if (!WaitForMs(lock, cv_, timeoutMs, [this] { return !queue_.empty(); })) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}

void ThreadMessageQueue::Clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

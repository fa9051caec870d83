#pragma once
// The message queue of a worker thread (the cancel message). The owner
// posts; the worker polls with Peek before each step.
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/Messages.h"

struct ThreadMessage {
  unsigned message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

class ThreadMessageQueue {
 public:
  void Post(unsigned msg, WPARAM w = 0, LPARAM l = 0);
  // Takes the oldest message if any (remove = false leaves it queued).
  bool Peek(ThreadMessage& out, bool remove = true);
  // Waits up to timeoutMs for a message and takes it.
  bool Get(ThreadMessage& out, unsigned timeoutMs);
  void Clear();

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<ThreadMessage> queue_;
};

#include "platform/UiMessageQueue.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/Host.h"
#include "platform/Window.h"

namespace {
struct Posted {
  WindowHandle window = 0;
  unsigned msg = 0;
  WPARAM w = 0;
  LPARAM l = 0;
  std::promise<LRESULT>* reply = nullptr;            // set for a message sent from another thread
  const std::function<LRESULT()>* invoke = nullptr;  // set for InvokeOnUiThread
  std::uint64_t seq = 0;
};

struct Queue {
  std::mutex mutex;
  std::condition_variable cv;
  std::deque<Posted> items;
  std::uint64_t lastSeq = 0;
  std::thread::id uiThread;
  bool uiMarked = false;
};

Queue& TheQueue() {
  static Queue q;
  return q;
}

bool IsPendingTimer(const Posted& a, const Posted& b) {
  return !b.reply && !b.invoke && b.msg == WM_TIMER && b.window == a.window && b.w == a.w;
}

void Enqueue(Posted p) {
  Queue& q = TheQueue();
  {
    std::lock_guard lock(q.mutex);
    // As the system's own timers: at most one WM_TIMER of a timer waits.
    if (p.msg == WM_TIMER && !p.reply && !p.invoke &&
        std::any_of(q.items.begin(), q.items.end(),
                    [&](const Posted& x) { return IsPendingTimer(p, x); }))
      return;
    p.seq = ++q.lastSeq;
    q.items.push_back(p);
  }
  q.cv.notify_all();
  if (Host* h = TheHost()) h->WakeUp();
}
}  // namespace

void MarkUiThread() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.uiThread = std::this_thread::get_id();
  q.uiMarked = true;
}

bool IsUiThread() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return !q.uiMarked || q.uiThread == std::this_thread::get_id();
}

bool PostMessage(WindowHandle window, unsigned msg, WPARAM w, LPARAM l) {
  if (window == 0) return false;
  Enqueue({window, msg, w, l, nullptr, nullptr, 0});
  return true;
}

LRESULT SendMessage(WindowHandle window, unsigned msg, WPARAM w, LPARAM l) {
  if (IsUiThread()) {
    Window* target = Window::FromHandle(window);
    return target ? target->WindowProc(msg, w, l) : 0;
  }
  std::promise<LRESULT> reply;
  auto result = reply.get_future();
  Enqueue({window, msg, w, l, &reply, nullptr, 0});
  return result.get();
}

LRESULT InvokeOnUiThread(const std::function<LRESULT()>& fn) {
  if (IsUiThread()) return fn();
  std::promise<LRESULT> reply;
  auto result = reply.get_future();
  Enqueue({0, 0, 0, 0, &reply, &fn, 0});
  return result.get();
}

int PumpPostedMessages() {
  Queue& q = TheQueue();
  std::uint64_t upTo = 0;
  {
    std::lock_guard lock(q.mutex);
    upTo = q.lastSeq;
  }
  // One at a time from the front, so a nested loop in a handler continues
  // in posting order; messages posted after this call began wait for the
  // next one (a handler that posts to itself cannot keep it going).
  int delivered = 0;
  for (;;) {
    Posted p;
    {
      std::lock_guard lock(q.mutex);
      if (q.items.empty() || q.items.front().seq > upTo) break;
      p = q.items.front();
      q.items.pop_front();
    }
    LRESULT r = 0;
    Window* target = p.invoke ? nullptr : Window::FromHandle(p.window);
    if (p.invoke) {
      r = (*p.invoke)();
      ++delivered;
    } else if (target) {
      r = target->WindowProc(p.msg, p.w, p.l);
      ++delivered;
    }
    if (p.reply) p.reply->set_value(r);
  }
  return delivered;
}

// Real time: the idle wait of a loop that has nothing to do, not a program wait.
bool WaitForPostedMessage(unsigned timeoutMs) {
  Queue& q = TheQueue();
  std::unique_lock lock(q.mutex);
  return q.cv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                       [&] { return !q.items.empty(); });
}

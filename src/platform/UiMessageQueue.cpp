#include "platform/UiMessageQueue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/Host.h"
#include "platform/Window.h"

namespace {
struct Posted {
  WindowHandle window;
  unsigned msg;
  WPARAM w;
  LPARAM l;
  std::promise<LRESULT>* reply;            // set for a message sent from another thread
  const std::function<LRESULT()>* invoke;  // set for InvokeOnUiThread
};

struct Queue {
  std::mutex mutex;
  std::condition_variable cv;
  std::deque<Posted> items;
  std::thread::id uiThread;
  bool uiMarked = false;
};

Queue& TheQueue() {
  static Queue q;
  return q;
}

void Enqueue(const Posted& p) {
  Queue& q = TheQueue();
  {
    std::lock_guard lock(q.mutex);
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
  Enqueue({window, msg, w, l, nullptr, nullptr});
  return true;
}

LRESULT SendMessage(WindowHandle window, unsigned msg, WPARAM w, LPARAM l) {
  if (IsUiThread()) {
    Window* target = Window::FromHandle(window);
    return target ? target->WindowProc(msg, w, l) : 0;
  }
  std::promise<LRESULT> reply;
  auto result = reply.get_future();
  Enqueue({window, msg, w, l, &reply, nullptr});
  return result.get();
}

LRESULT InvokeOnUiThread(const std::function<LRESULT()>& fn) {
  if (IsUiThread()) return fn();
  std::promise<LRESULT> reply;
  auto result = reply.get_future();
  Enqueue({0, 0, 0, 0, &reply, &fn});
  return result.get();
}

int PumpPostedMessages() {
  Queue& q = TheQueue();
  std::deque<Posted> batch;
  {
    std::lock_guard lock(q.mutex);
    batch.swap(q.items);
  }
  int delivered = 0;
  while (!batch.empty()) {
    Posted p = batch.front();
    batch.pop_front();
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

bool WaitForPostedMessage(unsigned timeoutMs) {
  Queue& q = TheQueue();
  std::unique_lock lock(q.mutex);
  return q.cv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                       [&] { return !q.items.empty(); });
}

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "HeadlessTest.h"
#include "platform/ManualClock.h"
#include "platform/PeriodicTimer.h"
#include "platform/ThreadMessageQueue.h"
#include "platform/UiMessageQueue.h"
#include "platform/Window.h"

namespace {
constexpr unsigned kProgress = WM_USER + 0x2001;
constexpr unsigned kAsk = WM_USER + 0x2007;
constexpr unsigned kCancel = 0x2402;

// A window that records what reaches it and on which thread.
class Receiver : public Window {
 public:
  bool OnMessage(unsigned msg, WPARAM w, LPARAM, LRESULT& result) override {
    onUiThread = onUiThread && std::this_thread::get_id() == ui;
    if (msg == kProgress) got.push_back(static_cast<int>(w));
    if (msg == kAsk) {
      asked = true;
      result = 42;
    }
    return true;
  }
  std::thread::id ui = std::this_thread::get_id();
  std::vector<int> got;
  bool asked = false;
  bool onUiThread = true;
};

class MessageQueueTest : public HeadlessTest {};

TEST_F(MessageQueueTest, PostedMessagesArriveInOrderOnTheUiThread) {
  Receiver r;
  const WindowHandle h = r.Handle();
  std::thread worker([h] {
    for (int i = 0; i < 200; ++i) PostMessage(h, kProgress, static_cast<WPARAM>(i));
  });
  worker.join();
  EXPECT_TRUE(r.got.empty());  // nothing before the UI thread pumps
  host.Pump();
  ASSERT_EQ(r.got.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(r.got[static_cast<std::size_t>(i)], i);
  EXPECT_TRUE(r.onUiThread);
}

TEST_F(MessageQueueTest, SendFromAWorkerBlocksUntilHandled) {
  Receiver r;
  const WindowHandle h = r.Handle();
  std::atomic<bool> returned{false};
  LRESULT answer = 0;
  std::thread worker([&] {
    PostMessage(h, kProgress, 1);
    answer = SendMessage(h, kAsk);
    returned = true;
  });
  // The worker stays blocked until the UI thread serves the send.
  ASSERT_TRUE(host.PumpUntil([&] { return r.asked; }));
  worker.join();
  EXPECT_TRUE(returned);
  EXPECT_EQ(answer, 42);
  EXPECT_EQ(r.got, std::vector<int>{1});  // the earlier post came first
  EXPECT_TRUE(r.onUiThread);
}

TEST_F(MessageQueueTest, MessagesToAClosedWindowAreDropped) {
  WindowHandle h;
  {
    Receiver r;
    h = r.Handle();
  }
  std::atomic<bool> done{false};
  std::thread worker([&] {
    PostMessage(h, kProgress, 1);
    EXPECT_EQ(SendMessage(h, kAsk), 0);
    done = true;
  });
  ASSERT_TRUE(host.PumpUntil([&] { return done.load(); }));
  worker.join();
}

TEST_F(MessageQueueTest, CancelReachesAWorkerPollingItsQueue) {
  ThreadMessageQueue queue;
  std::atomic<int> steps{0};
  std::atomic<bool> cancelled{false};
  std::thread worker([&] {
    for (;;) {
      ThreadMessage m;
      if (queue.Peek(m) && m.message == kCancel) {
        cancelled = true;
        return;
      }
      ++steps;
      std::this_thread::yield();
    }
  });
  while (steps == 0) std::this_thread::yield();
  queue.Post(kCancel);
  worker.join();
  EXPECT_TRUE(cancelled);
}

TEST_F(MessageQueueTest, WorkerMessageBoxIsShownOnTheUiThread) {
  host.ExpectMessageBox(IDYES, "Continue?");
  std::atomic<int> answer{0};
  std::thread worker([&] { answer = ShowMessageBox("Continue?", MB_YESNO); });
  ASSERT_TRUE(host.PumpUntil([&] { return answer != 0; }));
  worker.join();
  EXPECT_EQ(answer, IDYES);
}

TEST_F(MessageQueueTest, TimerPostsToTheWindow) {
  struct Ticker : Receiver {
    int ticks = 0;
    bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& res) override {
      if (msg == WM_TIMER && w == 7) ++ticks;
      return Receiver::OnMessage(msg, w, l, res);
    }
  } t;
  t.Create();
  t.SetTimer(7, 5);
  EXPECT_TRUE(host.PumpUntil([&] { return t.ticks >= 2; }));
  t.KillTimer(7);
}
}  // namespace

namespace {
// Records the order of kProgress messages; the handler of `nestAt` posts
// 100 and runs a nested loop, as a handler that opens a modal dialog does.
class NestingReceiver : public Window {
 public:
  bool OnMessage(unsigned msg, WPARAM w, LPARAM, LRESULT&) override {
    if (msg != kProgress) return false;
    got.push_back(static_cast<int>(w));
    if (static_cast<int>(w) == nestAt) {
      PostMessage(kProgress, 100);
      PumpPostedMessages();
    }
    return true;
  }
  int nestAt = 0;
  std::vector<int> got;
};

TEST_F(MessageQueueTest, NestedLoopKeepsPostingOrder) {
  NestingReceiver r;
  for (int i = 0; i < 3; ++i) r.PostMessage(kProgress, static_cast<WPARAM>(i));
  host.Pump();
  EXPECT_EQ(r.got, (std::vector<int>{0, 1, 2, 100}));
}

TEST_F(MessageQueueTest, PendingTimerMessagesCollapseToOnePerTimer) {
  struct Ticks : Window {
    bool OnMessage(unsigned msg, WPARAM w, LPARAM, LRESULT&) override {
      got.push_back(msg == WM_TIMER ? static_cast<int>(w) : -1);
      return true;
    }
    std::vector<int> got;
  } t;
  // What a 10 ms timer leaves while the UI thread is busy for 300 ms.
  for (int i = 0; i < 29; ++i) {
    PostMessage(t.Handle(), WM_TIMER, 7);
    if (i == 3) PostMessage(t.Handle(), WM_TIMER, 8);
  }
  PostMessage(t.Handle(), kProgress);
  host.Pump();
  EXPECT_EQ(t.got, (std::vector<int>{7, 8, -1}));
  // Once delivered, the next tick queues again.
  PostMessage(t.Handle(), WM_TIMER, 7);
  host.Pump();
  EXPECT_EQ(t.got.size(), 4u);
}

TEST_F(MessageQueueTest, WindowSendFromAWorkerRunsOnTheUiThreadAndWaits) {
  Receiver r;
  std::atomic<LRESULT> answer{0};
  std::thread worker([&] { answer = r.SendMessage(kAsk); });
  ASSERT_TRUE(host.PumpUntil([&] { return answer.load() != 0; }));
  worker.join();
  EXPECT_EQ(answer.load(), 42);
  EXPECT_TRUE(r.onUiThread);
}

TEST_F(MessageQueueTest, StoppingATimerOnTheUiThreadDoesNotWaitForATickSendingToIt) {
  Receiver r;
  const WindowHandle h = r.Handle();
  std::atomic<bool> tickDone{false};
  PeriodicTimer timer;
  ManualClock clock;
  timer.Start(10, [&] {
    SendMessage(h, kAsk);  // waits for the UI thread
    tickDone = true;
  });
  clock.Advance(10);
  ASSERT_TRUE(WaitForPostedMessage(5000));  // the tick is waiting in its send
  // A stuck Stop is released by the watchdog serving the send, which the
  // test then reports.
  std::mutex m;
  std::condition_variable cv;
  bool stopped = false;
  std::atomic<bool> rescued{false};
  std::thread watchdog([&] {
    std::unique_lock lock(m);
    if (!cv.wait_for(lock, std::chrono::seconds(5), [&] { return stopped; })) {
      rescued = true;
      PumpPostedMessages();
    }
  });
  timer.Stop();
  {
    std::lock_guard lock(m);
    stopped = true;
  }
  cv.notify_all();
  watchdog.join();
  EXPECT_FALSE(rescued) << "Stop waited for the tick";
  ASSERT_TRUE(host.PumpUntil([&] { return tickDone.load(); }));
  EXPECT_TRUE(r.asked);
}
// The program's exit joins a timer thread that Stop set aside, serving the
// send its last tick waits on, before the globals it posts through go.
TEST_F(MessageQueueTest, ATimerThreadSetAsideByStopIsJoinedAtExit) {
  Receiver r;
  const WindowHandle h = r.Handle();
  ManualClock clock;
  // What the tick holds goes only with its thread.
  auto held = std::make_shared<int>(0);
  const std::weak_ptr<int> tickState = held;
  PeriodicTimer timer;
  timer.Start(10, [h, held = std::move(held)] { SendMessage(h, kAsk); });
  clock.Advance(10);
  ASSERT_TRUE(WaitForPostedMessage(5000));  // the tick waits in its send
  timer.Stop();
  EXPECT_EQ(PeriodicTimer::JoinStopped(), 1);
  EXPECT_TRUE(r.asked);
  EXPECT_TRUE(tickState.expired());
}
}  // namespace

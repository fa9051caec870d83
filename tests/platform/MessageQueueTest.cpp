#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "HeadlessTest.h"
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

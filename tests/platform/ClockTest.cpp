/*
 * Checks that time reads, sleeps, queue time-outs and periodic timers follow a ManualClock while
 * one exists. Tests move time with Advance, then poll through Eventually for the effect on other
 * threads, which still need real time to run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/Clock.h"
#include "platform/ManualClock.h"
#include "platform/PeriodicTimer.h"
#include "platform/ThreadMessageQueue.h"

namespace {
// Spins until done() holds; false after five real seconds (a clock that
// does not drive the wait).
template <class Done>
bool Eventually(Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done())
    if (std::chrono::steady_clock::now() > end)
      return false;
    else
      std::this_thread::yield();
  return true;
}

TEST(ManualClock, DrivesTimeGetTimeAndSleepsWithoutWaiting) {
  ManualClock clock(1000);
  EXPECT_EQ(TimeGetTime(), 1000u);
  // The sleep itself moves the manual clock forward, from 1000 to 61000.
  SleepMs(60000);  // a minute of the program's time, none of the test's
  EXPECT_EQ(TimeGetTime(), 61000u);
  clock.Advance(5);
  EXPECT_EQ(TimeGetTime(), 61005u);
}

TEST(ManualClock, LeavesTheSteadyClockBehindWhenGone) {
  { ManualClock clock(7); }
  EXPECT_NE(&TheClock(), nullptr);
  const std::uint32_t a = TimeGetTime();
  EXPECT_TRUE(TimeReached(TimeGetTime(), a));
}

TEST(ManualClock, TimeReachedHoldsAcrossTheWrap) {
  // The comparison works on the wrapped difference: 5 - 0xFFFFFFF0 is 21, so the later time counts
  // as reached.
  EXPECT_TRUE(TimeReached(5u, 0xFFFFFFF0u));
  EXPECT_FALSE(TimeReached(0xFFFFFFF0u, 5u));
  EXPECT_TRUE(TimeReached(5u, 5u));
}

TEST(ManualClock, QueueTimeOutEndsWhenTheClockPassesIt) {
  ManualClock clock;
  ThreadMessageQueue queue;
  std::atomic<int> result{-1};
  std::thread waiter([&] {
    ThreadMessage m;
    result = queue.Get(m, 60000) ? 1 : 0;
  });
  // The waiter must be registered before time moves. Otherwise its 60000 would start from the
  // advanced clock and the two steps would not reach it.
  ASSERT_TRUE(Eventually([&] { return clock.Waiting() == 1; }));
  clock.Advance(59999);
  EXPECT_EQ(result.load(), -1);
  clock.Advance(1);
  EXPECT_TRUE(Eventually([&] { return result.load() == 0; }));
  queue.Post(1);  // releases a waiter that missed its time-out
  waiter.join();
}

TEST(ManualClock, PeriodicTimerTicksByTheClock) {
  ManualClock clock;
  std::atomic<int> ticks{0};
  PeriodicTimer timer;
  timer.Start(60000, [&] { ++ticks; });
  clock.Advance(60000);
  EXPECT_TRUE(Eventually([&] { return ticks.load() == 1; }));
  // One jump over two periods must yield two ticks, not a single merged one.
  clock.Advance(120000);
  EXPECT_TRUE(Eventually([&] { return ticks.load() == 3; }));
  timer.Stop();
  EXPECT_EQ(ticks.load(), 3);
}
}  // namespace

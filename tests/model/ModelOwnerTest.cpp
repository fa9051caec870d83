/*
 * Checks, in debug builds, which thread may touch the model: the marked UI thread, or a worker in
 * its place while that worker has a WorkerHold. Each test calls MarkUiThread first, because the
 * answers depend on it.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "model/ModelOwner.h"
#include "platform/UiMessageQueue.h"

// Release builds check nothing.
#ifndef NDEBUG
namespace {
bool MayTouchOnAnotherThread() {
  bool may = true;
  std::thread t([&] { may = ModelOwner::CallerMayTouch(); });
  t.join();
  return may;
}
}  // namespace

TEST(ModelOwner, TheUiThreadOrTheOneRunningWorkerTouchesTheModel) {
  MarkUiThread();
  EXPECT_TRUE(ModelOwner::CallerMayTouch());
  EXPECT_FALSE(MayTouchOnAnotherThread());

  // The promises fix the order: held answers once the worker's hold exists, and release keeps that
  // hold alive until the checks on the other threads are done.
  std::promise<bool> held;
  std::promise<void> release;
  std::thread worker([&] {
    const ModelOwner::WorkerHold hold;
    held.set_value(ModelOwner::CallerMayTouch());
    release.get_future().wait();
  });
  EXPECT_TRUE(held.get_future().get()) << "the worker";
  EXPECT_FALSE(ModelOwner::CallerMayTouch()) << "the UI thread while the worker runs";
  EXPECT_FALSE(MayTouchOnAnotherThread());
  release.set_value();
  worker.join();
  EXPECT_TRUE(ModelOwner::CallerMayTouch()) << "the UI thread after the join";
}

TEST(ModelOwnerDeathTest, AModelPassOffItsOwnerThreadStopsADebugBuild) {
  MarkUiThread();
  EXPECT_DEATH(
      {
        std::thread t([] { ModelOwner::Check(); });
        t.join();
      },
      "off its owner thread");
}
#endif

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <mutex>
#include <vector>

#include "TempDir.h"
#include "platform/SingleInstance.h"

namespace {
using namespace std::chrono_literals;

using Outcome = SingleInstance::Outcome;

// Bounds waits that end at once when all is well; it only fires on a fault.
constexpr auto kGuard = 10s;
// A start's wait for an answer that is sure never to come.
constexpr unsigned kShortWaitMs = 300;

// Instances of the test's own, in a runtime folder of its own.
class SingleInstanceTest : public ::testing::Test {
 protected:
  SingleInstanceTest() { ::setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1); }

  // Connects to the running instance's socket and says nothing.
  int ConnectSilently(const std::string& name) const {
    const std::string path = dir.File(name + "-" + std::to_string(getuid()) + ".sock");
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
  }

  TempDir dir;
};

TEST_F(SingleInstanceTest, ASecondStartRaisesTheFirstAndEnds) {
  SingleInstance first("KM31Test");
  ASSERT_EQ(first.Acquire(), Outcome::First);
  std::promise<void> raised;
  std::future<void> raisedLater = raised.get_future();
  first.Listen([&](SingleInstance::Answer answer) {
    raised.set_value();
    answer();
  });

  SingleInstance second("KM31Test");
  EXPECT_EQ(second.Acquire(), Outcome::HandedOver);
  EXPECT_EQ(raisedLater.wait_for(kGuard), std::future_status::ready);
  SingleInstance renamed("KM31Copy");
  EXPECT_EQ(renamed.Acquire(), Outcome::First);

  first.Release();
  first.Release();
  SingleInstance next("KM31Test");
  EXPECT_EQ(next.Acquire(), Outcome::First);
}

// The lock file outlives a run: whatever an earlier one left there, a later
// start reads who holds the lock now.
TEST_F(SingleInstanceTest, TheHoldersPidReadsRightOverWhatAnEarlierRunLeft) {
  const std::string lockFile = dir.File("KM31Test-" + std::to_string(getuid()) + ".lock");
  for (const std::string leftover : {"", "7\n", "123456789012345678901234567890 and more\n"}) {
    SCOPED_TRACE(leftover);
    std::ofstream(lockFile, std::ios::binary | std::ios::trunc) << leftover;
    SingleInstance holder("KM31Test");
    ASSERT_EQ(holder.Acquire(), Outcome::First);
    SingleInstance later("KM31Test", kShortWaitMs);
    EXPECT_EQ(later.Acquire(), Outcome::NoAnswer);
    EXPECT_EQ(later.HolderPid(), getpid());
  }
}

// A first start stuck before its window (a file that never opens) holds the
// lock: a later start must not end silently behind it.
TEST_F(SingleInstanceTest, AStartThatGetsNoAnswerRunsOnItsOwn) {
  SingleInstance stuck("KM31Test");
  ASSERT_EQ(stuck.Acquire(), Outcome::First);
  SingleInstance beforeListening("KM31Test", kShortWaitMs);
  EXPECT_EQ(beforeListening.Acquire(), Outcome::NoAnswer);
  EXPECT_EQ(beforeListening.HolderPid(), getpid());

  std::vector<SingleInstance::Answer> unanswered;
  std::mutex m;
  stuck.Listen([&](SingleInstance::Answer answer) {
    std::lock_guard lock(m);
    unanswered.push_back(std::move(answer));  // its window never comes
  });
  SingleInstance later("KM31Test", kShortWaitMs);
  EXPECT_EQ(later.Acquire(), Outcome::NoAnswer);
  stuck.Release();
}

// A running instance that is stopped accepts no caller: starts queue up on
// its socket until the queue is full, and a later start must still end.
TEST_F(SingleInstanceTest, AStartEndsWhenTheStoppedInstancesQueueIsFull) {
  SingleInstance stopped("KM31Test");
  ASSERT_EQ(stopped.Acquire(), Outcome::First);
  const std::string path = dir.File("KM31Test-" + std::to_string(getuid()) + ".sock");
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(listener, 0), 0);
  std::vector<int> queued;
  for (int fd; (fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) >= 0;) {
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      close(fd);
      break;
    }
    queued.push_back(fd);
  }
  ASSERT_FALSE(queued.empty());

  auto later = std::async(std::launch::async, [] {
    SingleInstance start("KM31Test", kShortWaitMs);
    return start.Acquire();
  });
  const bool ended = later.wait_for(kGuard) == std::future_status::ready;
  close(listener);  // frees a start still waiting to connect
  EXPECT_TRUE(ended);
  EXPECT_EQ(later.get(), Outcome::NoAnswer);
  for (const int fd : queued) close(fd);
}

TEST_F(SingleInstanceTest, ASilentCallerDoesNotHoldUpTheExit) {
  SingleInstance first("KM31Test");
  ASSERT_EQ(first.Acquire(), Outcome::First);
  first.Listen([](SingleInstance::Answer) {});
  const int caller = ConnectSilently("KM31Test");
  ASSERT_GE(caller, 0);

  auto released = std::async(std::launch::async, [&] { first.Release(); });
  const bool prompt = released.wait_for(kGuard) == std::future_status::ready;
  close(caller);  // frees a listener still waiting on it
  released.wait();
  EXPECT_TRUE(prompt);
}
}  // namespace

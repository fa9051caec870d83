#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>

#include "TempDir.h"
#include "platform/SingleInstance.h"

namespace {
using namespace std::chrono_literals;

// Bounds waits that end at once when all is well; it only fires on a fault.
constexpr auto kGuard = 10s;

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
  ASSERT_TRUE(first.Acquire());
  std::promise<void> raised;
  std::future<void> raisedLater = raised.get_future();
  first.Listen([&] { raised.set_value(); });

  SingleInstance second("KM31Test");
  EXPECT_FALSE(second.Acquire());
  EXPECT_EQ(raisedLater.wait_for(kGuard), std::future_status::ready);
  SingleInstance renamed("KM31Copy");
  EXPECT_TRUE(renamed.Acquire());

  first.Release();
  first.Release();
  SingleInstance next("KM31Test");
  EXPECT_TRUE(next.Acquire());
}

TEST_F(SingleInstanceTest, ASilentCallerDoesNotHoldUpTheExit) {
  SingleInstance first("KM31Test");
  ASSERT_TRUE(first.Acquire());
  first.Listen([] {});
  const int caller = ConnectSilently("KM31Test");
  ASSERT_GE(caller, 0);

  auto released = std::async(std::launch::async, [&] { first.Release(); });
  const bool prompt = released.wait_for(kGuard) == std::future_status::ready;
  close(caller);  // frees a listener still waiting on it
  released.wait();
  EXPECT_TRUE(prompt);
}
}  // namespace

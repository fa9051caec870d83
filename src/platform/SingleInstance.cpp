#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
// How long a second start may take to say what it wants.
constexpr int kRequestWaitMs = 1000;

std::string RuntimeDir() {
  if (const char* d = std::getenv("XDG_RUNTIME_DIR"); d && *d) return d;
  return "/tmp";
}

// Waits until fd is readable or the wake fd is written: true for fd.
bool WaitReadable(int fd, int wakeFd, int timeoutMs) {
  for (;;) {
    pollfd p[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const int n = poll(p, 2, timeoutMs);
    if (n < 0 && errno == EINTR) continue;
    return n > 0 && !p[1].revents && p[0].revents;
  }
}

bool FillAddress(sockaddr_un& addr, const std::string& path) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}
}  // namespace

SingleInstance::SingleInstance(std::string name) : name_(std::move(name)) {
  const std::string base = RuntimeDir() + "/" + name_ + "-" + std::to_string(getuid());
  lockPath_ = base + ".lock";
  socketPath_ = base + ".sock";
}

SingleInstance::~SingleInstance() { Release(); }

bool SingleInstance::Acquire() {
  lockFd_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) return true;  // no lock possible: do not stop the program
  if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
  close(lockFd_);
  lockFd_ = -1;
  // Another instance runs: ask it to come to the front.
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr;
  if (fd >= 0 && FillAddress(addr, socketPath_) &&
      connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    const char msg[] = "raise\n";
    (void)!write(fd, msg, sizeof msg - 1);
  }
  if (fd >= 0) close(fd);
  return false;
}

void SingleInstance::Listen(std::function<void()> onRaise) {
  if (lockFd_ < 0 || listener_.joinable()) return;
  unlink(socketPath_.c_str());
  listenFd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_un addr;
  if (listenFd_ < 0 || !FillAddress(addr, socketPath_) ||
      bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listenFd_, 4) != 0) {
    if (listenFd_ >= 0) close(listenFd_);
    listenFd_ = -1;
    return;
  }
  wakeFd_ = eventfd(0, EFD_CLOEXEC);
  if (wakeFd_ < 0) {
    close(listenFd_);
    listenFd_ = -1;
    unlink(socketPath_.c_str());
    return;
  }
  listener_ = std::thread([this, onRaise = std::move(onRaise)] {
    // Sleeps until a request or Release: nothing polls, so exit never waits.
    while (WaitReadable(listenFd_, wakeFd_, -1)) {
      const int c = accept(listenFd_, nullptr, nullptr);
      if (c < 0) continue;
      // A caller that connects and stays silent must not hold up the exit.
      char buf[16];
      if (WaitReadable(c, wakeFd_, kRequestWaitMs) && read(c, buf, sizeof buf) > 0 && onRaise)
        onRaise();
      close(c);
    }
  });
}

void SingleInstance::Release() {
  if (listener_.joinable()) {
    const std::uint64_t one = 1;
    (void)!write(wakeFd_, &one, sizeof one);
    listener_.join();
  }
  if (wakeFd_ >= 0) {
    close(wakeFd_);
    wakeFd_ = -1;
  }
  if (listenFd_ >= 0) {
    close(listenFd_);
    listenFd_ = -1;
    unlink(socketPath_.c_str());
  }
  if (lockFd_ >= 0) {
    flock(lockFd_, LOCK_UN);
    close(lockFd_);
    lockFd_ = -1;
  }
}

#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// How long a second start may take to say what it wants.
constexpr int kRequestWaitMs = 1000;
// Between attempts to reach an instance that has the lock but no socket yet.
constexpr int kConnectRetryMs = 50;
constexpr std::size_t kPidRecord = 21;  // a pid padded with blanks, and a newline

std::string RuntimeDir() {
  if (const char* d = std::getenv("XDG_RUNTIME_DIR"); d && *d) return d;
  return "/tmp";
}

// Waits until fd is readable or the wake fd is written: true for fd.
bool WaitReadable(int fd, int wakeFd, int timeoutMs) {
  for (;;) {
    pollfd p[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const int n = poll(p, wakeFd >= 0 ? 2 : 1, timeoutMs);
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

// One request's connection; the answer goes back when the window was
// raised, and the connection closes when nobody will answer any more.
class RaiseReply {
 public:
  explicit RaiseReply(int fd) : fd_(fd) {}
  ~RaiseReply() { close(fd_); }
  RaiseReply(const RaiseReply&) = delete;
  RaiseReply& operator=(const RaiseReply&) = delete;
  void Send() {
    if (sent_.exchange(true)) return;
    const char ok[] = "ok\n";
    (void)!write(fd_, ok, sizeof ok - 1);
  }

 private:
  int fd_;
  std::atomic<bool> sent_{false};
};

SingleInstance::SingleInstance(std::string name, unsigned answerWaitMs)
    : name_(std::move(name)), answerWaitMs_(answerWaitMs) {
  const std::string base = RuntimeDir() + "/" + name_ + "-" + std::to_string(getuid());
  lockPath_ = base + ".lock";
  socketPath_ = base + ".sock";
}

SingleInstance::~SingleInstance() { Release(); }

SingleInstance::Outcome SingleInstance::Acquire() {
  lockFd_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (lockFd_ < 0) return Outcome::First;  // no lock possible: do not stop the program
  if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
    // Who holds the lock, for a later start that gets no answer. Every pid
    // takes one record width, so the file seldom needs cutting (that costs
    // a journal write on each start).
    std::string pid = std::to_string(getpid());
    pid.resize(kPidRecord - 1, ' ');
    pid += '\n';
    struct stat st;
    if (fstat(lockFd_, &st) != 0 || st.st_size > off_t(kPidRecord)) (void)!ftruncate(lockFd_, 0);
    (void)!pwrite(lockFd_, pid.data(), pid.size(), 0);
    return Outcome::First;
  }
  char pid[24] = {};
  if (pread(lockFd_, pid, sizeof pid - 1, 0) > 0) holderPid_ = std::strtol(pid, nullptr, 10);
  close(lockFd_);
  lockFd_ = -1;
  return AskToRaise() ? Outcome::HandedOver : Outcome::NoAnswer;
}

// Asks the running instance to come to the front; true once it said it did.
bool SingleInstance::AskToRaise() {
  using Steady = std::chrono::steady_clock;
  const auto deadline = Steady::now() + std::chrono::milliseconds(answerWaitMs_);
  auto left = [&] {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
    return static_cast<int>(std::max<long long>(ms, 0));
  };
  sockaddr_un addr;
  if (!FillAddress(addr, socketPath_)) return false;
  for (;;) {
    // Never blocks: an instance that is stopped leaves its queue full, and a
    // full queue is one that does not answer (yet).
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
      const char msg[] = "raise\n";
      char answer[8] = {};
      const bool raised = write(fd, msg, sizeof msg - 1) == static_cast<ssize_t>(sizeof msg - 1) &&
                          WaitReadable(fd, -1, left()) && read(fd, answer, sizeof answer - 1) > 0 &&
                          std::strncmp(answer, "ok", 2) == 0;
      close(fd);
      return raised;
    }
    close(fd);
    // The lock is taken a moment before the socket listens.
    if (left() == 0) return false;
    poll(nullptr, 0, std::min(left(), kConnectRetryMs));
  }
}

void SingleInstance::Listen(std::function<void(Answer)> onRaise) {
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
      const int c = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      // A caller that connects and stays silent must not hold up the exit.
      char buf[16];
      if (!WaitReadable(c, wakeFd_, kRequestWaitMs) || read(c, buf, sizeof buf) <= 0) {
        close(c);
        continue;
      }
      auto reply = std::make_shared<RaiseReply>(c);
      if (onRaise)
        onRaise([reply] { reply->Send(); });
      else
        reply->Send();  // no window to raise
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

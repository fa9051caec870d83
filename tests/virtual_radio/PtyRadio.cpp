#include "PtyRadio.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <utility>

void PtyRadio::Start(std::function<void()> loop) {
  if (pty_.IsOpen()) thread_ = std::thread(std::move(loop));
}

void PtyRadio::Stop() {
  stop_ = true;
  // A Behind() under way ends before the radio goes; later ones see stop_.
  { std::lock_guard lock(ptyMutex_); }
  if (thread_.joinable()) thread_.join();
}

void PtyRadio::ClosePty() {
  std::lock_guard lock(ptyMutex_);
  pty_.Close();
}

bool PtyRadio::Behind() const {
  std::lock_guard lock(ptyMutex_);
  if (stop_ || !pty_.IsOpen()) return false;
  // Input first: once it is read, the thread is busy until it waits again.
  int queued = 0;
  if (ioctl(pty_.master, FIONREAD, &queued) == 0 && queued > 0) return true;
  return !waiting_ || Due();
}

bool PtyRadio::WaitForInput(int ms) {
  pollfd p{pty_.master, POLLIN, 0};
  Waiting(true);
  const int ready = poll(&p, 1, ms);
  Waiting(false);
  return ready > 0 && (p.revents & POLLIN);
}

#include "PtyRadio.h"

#include <utility>

void PtyRadio::Start(std::function<void()> loop) {
  if (pty_.IsOpen()) thread_ = std::thread(std::move(loop));
}

void PtyRadio::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "model/Codecs.h"

std::string GetProgramDir() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string path(buf, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void WaitMs(unsigned n) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::milliseconds(n);
  // Poll in short sleeps: callers time serial bytes with it, so stay close to n.
  for (auto now = Clock::now(); now < end; now = Clock::now())
    std::this_thread::sleep_for(std::min<Clock::duration>(end - now, std::chrono::milliseconds(1)));
}

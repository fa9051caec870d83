/*
 * Finds the running program's directory, trailing slash included, through /proc/self/exe, and
 * wraps the platform's sleep.
 */
#include <unistd.h>

#include "model/Codecs.h"
#include "platform/Clock.h"

std::string GetProgramDir() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  // readlink adds no NUL, so the length comes from n.
  std::string path(buf, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void WaitMs(unsigned n) { SleepMs(n); }

#include "platform/InPlaceRewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
FileFault WriteFault(int error) { return {FileFault::Write, std::strerror(error)}; }
}  // namespace

int InPlaceRewrite::TakeSpace(int fd, off_t size) {
  if (::fallocate(fd, 0, 0, size) == 0 || errno == EOPNOTSUPP || errno == ENOSYS) return 0;
  return errno;
}

bool InPlaceRewrite::WriteAll(int fd, const std::uint8_t* p, std::size_t n, off_t at, int& error) {
  while (n > 0) {
    const ssize_t w = ::pwrite(fd, p, n, at);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      error = w < 0 ? errno : ENOSPC;
      return false;
    }
    p += w;
    at += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

FileFault InPlaceRewrite::Run(int fd, const std::vector<std::uint8_t>& old,
                              const std::uint8_t* data, std::size_t size, bool& whole) const {
  int error = 0;
  // The space taking may grow the file before it fails: from here on a
  // failure puts the old size and bytes back.
  bool ok = size <= old.size() || (error = reserve_(fd, static_cast<off_t>(size))) == 0;
  ok = ok && WriteAll(fd, data, size, 0, error);
  if (ok && old.size() > size && ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    ok = false;
    error = errno;
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  whole = ok || PutBack(fd, old);
  return ok ? FileFault{} : WriteFault(error);
}

bool InPlaceRewrite::PutBack(int fd, const std::vector<std::uint8_t>& old) {
  // Cut to size first: what the save took goes back to a full disk before
  // the old bytes are written.
  int ignored = 0;
  return ::ftruncate(fd, static_cast<off_t>(old.size())) == 0 &&
         WriteAll(fd, old.data(), old.size(), 0, ignored) && ::fsync(fd) == 0;
}

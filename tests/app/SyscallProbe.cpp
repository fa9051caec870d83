/*
 * Replaces the C library's unlink, flock and pwrite throughout the test program and enters the
 * kernel through syscall, so that a replacement never calls itself. The probes are plain globals
 * without a lock; a forked child starts with the values set before the fork. A pwrite checks the
 * cut first, then the room, and only then writes.
 */
#include "SyscallProbe.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

namespace SyscallProbe {
std::function<void(const std::string& path)> beforeUnlink;
std::function<void(const std::string& path)> afterLock;

namespace {
std::string cutPath;
std::size_t cutAt = 0;
std::string roomFolder;
std::size_t roomLeft = 0;

// False, with errno ENOSPC, when a write of n bytes to the file open as fd
// finds no room.
bool HasRoom(int fd, std::size_t n) {
  // The added slash keeps a sibling such as /a/bc from counting as part of /a/b. An empty folder
  // name switches the limit off.
  if (roomFolder.empty() || PathOf(fd).rfind(roomFolder + "/", 0) != 0) return true;
  // With 10 bytes left, a write of 12 fails whole and leaves the 10 for a smaller one.
  if (n > roomLeft) {
    errno = ENOSPC;
    return false;
  }
  roomLeft -= n;
  return true;
}
}  // namespace

void RoomUnder(const std::string& folder, std::size_t room) {
  roomFolder = folder;
  roomLeft = room;
}

void KillWritingAt(const std::string& path, std::size_t at) {
  cutPath = path;
  cutAt = at;
}

std::string PathOf(int fd) {
  char link[PATH_MAX];
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(proc.c_str(), link, sizeof link);
  return n > 0 ? std::string(link, static_cast<std::size_t>(n)) : std::string();
}
}  // namespace SyscallProbe

extern "C" int unlink(const char* path) noexcept {
  if (SyscallProbe::beforeUnlink) SyscallProbe::beforeUnlink(path);
  return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

extern "C" int flock(int fd, int operation) noexcept {
  const int result = static_cast<int>(::syscall(SYS_flock, fd, operation));
  // LOCK_EX is tested as a bit, so LOCK_EX | LOCK_NB counts too.
  if (result == 0 && (operation & LOCK_EX) && SyscallProbe::afterLock)
    SyscallProbe::afterLock(SyscallProbe::PathOf(fd));
  return result;
}

extern "C" ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
  using SyscallProbe::cutAt;
  using SyscallProbe::cutPath;
  if (!cutPath.empty() && SyscallProbe::PathOf(fd) == cutPath) {
    const auto from = static_cast<std::size_t>(at);
    // With cutAt 100, 50 bytes at offset 80 are cut to 20; a write from 100 on puts down nothing.
    const std::size_t part = from < cutAt ? std::min(n, cutAt - from) : 0;
    if (part > 0) (void)::syscall(SYS_pwrite64, fd, buf, part, at);
    ::kill(::getpid(), SIGKILL);
  }
  if (!SyscallProbe::HasRoom(fd, n)) return -1;
  return static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, buf, n, at));
}

#pragma once
// Lets a test act at chosen system calls of the code it runs, in this
// process or a child it forks: the test program's own unlink, flock and
// pwrite stand in for the C library's, make the call themselves and, while
// a probe is set, let the test look or act at that point.
#include <cstddef>
#include <functional>
#include <string>

namespace SyscallProbe {
// Called before each unlink, with its path.
extern std::function<void(const std::string& path)> beforeUnlink;
// Called after each flock that took an exclusive lock, with the path of
// the locked file.
extern std::function<void(const std::string& path)> afterLock;
// From now on a pwrite to the file at path writes up to byte `at` of the
// file, then the process is killed (SIGKILL), as by a crash mid-write.
void KillWritingAt(const std::string& path, std::size_t at);
// From now on pwrites to files under folder fail with ENOSPC once they
// would have written more than room bytes there in all, as on a disk that
// has only that much room left.
void RoomUnder(const std::string& folder, std::size_t room);
// The path of the file open as fd.
std::string PathOf(int fd);
}  // namespace SyscallProbe

#include "platform/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace {
namespace fs = std::filesystem;

constexpr char kNotRegular[] = "not a regular file";
constexpr int kTemporaryLetters = 6;
// "Problem opening file\r\n%1" and "Problem writing to file".
constexpr unsigned kOpenFailed = 35;
constexpr unsigned kWriteFailed = 33;

FileFault Fault(FileFault::Step step, const std::string& cause) { return {step, cause}; }
FileFault Fault(FileFault::Step step, int error) { return {step, std::strerror(error)}; }

bool WriteAllAt(int fd, const std::uint8_t* p, std::size_t n, off_t at, int& error) {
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

bool ReadAllAt(int fd, std::uint8_t* p, std::size_t n, off_t at) {
  while (n > 0) {
    const ssize_t r = ::pread(fd, p, n, at);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    at += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

// The mode a new file gets from the user's file-creation mask.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0)
      return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  return 0644;
}

// The file a link names; the path itself when it is no link.
bool ResolveLink(const std::string& path, std::string& target, std::string& cause) {
  std::error_code ec;
  target = path;
  if (!fs::is_symlink(path, ec)) return true;
  target = fs::canonical(path, ec).string();
  if (!ec) return true;
  cause = ec.message();
  return false;
}

std::string FolderOf(const std::string& path) {
  const std::string dir = fs::path(path).parent_path().string();
  return dir.empty() ? "." : dir;
}

// True when entry is ".<name>." followed by the six letters mkstemp puts there.
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  if (entry.size() != name.size() + 2 + kTemporaryLetters) return false;
  if (entry.compare(0, 1, ".") != 0 || entry.compare(1, name.size(), name) != 0 ||
      entry[name.size() + 1] != '.')
    return false;
  for (std::size_t i = name.size() + 2; i < entry.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
  return true;
}

// Keeps what the user may keep of the old file's owner and group, then its
// mode (a change of owner may clear the set-id bits).
void TakeOwnership(int fd, const struct stat* old) {
  if (!old) {
    ::fchmod(fd, NewFileMode());
    return;
  }
  if (::fchown(fd, old->st_uid, old->st_gid) != 0)
    (void)!::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
  ::fchmod(fd, old->st_mode & 07777);
}

void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Rewrites an existing file where no new file can be made beside it. The
// space is taken before anything is written; a failed write puts the old
// bytes back.
FileFault ReplaceInPlace(const std::string& target, const std::uint8_t* data, std::size_t size) {
  int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Fault(FileFault::Open, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fault(FileFault::Open, kNotRegular);
  }
  if (size > static_cast<std::size_t>(st.st_size) &&
      ::fallocate(fd, 0, 0, static_cast<off_t>(size)) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    const int error = errno;
    ::close(fd);
    return Fault(FileFault::Write, error);
  }
  std::vector<std::uint8_t> old(std::min(size, static_cast<std::size_t>(st.st_size)));
  const bool saved = ReadAllAt(fd, old.data(), old.size(), 0);
  int error = 0;
  bool ok = WriteAllAt(fd, data, size, 0, error);
  if (ok && static_cast<std::size_t>(st.st_size) > size &&
      ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    ok = false;
    error = errno;
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok && saved) {
    int ignored = 0;
    WriteAllAt(fd, old.data(), old.size(), 0, ignored);
    (void)!::ftruncate(fd, st.st_size);
    ::fsync(fd);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  return ok ? FileFault{} : Fault(FileFault::Write, error);
}
}  // namespace

FileFault SafeFile::Read(const std::string& path, std::vector<std::uint8_t>& out,
                         std::size_t maxBytes) {
  out.clear();
  if (path.empty()) return Fault(FileFault::Open, ENOENT);
  // Never waits for a writer (a FIFO) or a line (a device).
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Fault(FileFault::Open, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fault(FileFault::Open, kNotRegular);
  }
  // Sized by the file (one byte over, to see its end), grown should it grow:
  // a small file costs no buffer of the largest size.
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  out.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(maxBytes, size + 1)));
  std::size_t got = 0;
  while (got < maxBytes) {
    if (got == out.size()) out.resize(std::min(maxBytes, 2 * out.size()));
    const ssize_t r = ::read(fd, out.data() + got, out.size() - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      const int error = errno;
      ::close(fd);
      out.clear();
      return Fault(FileFault::Read, error);
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  ::close(fd);
  out.resize(got);
  return {};
}

FileFault SafeFile::Replace(const std::string& path, const void* data, std::size_t size) {
  if (path.empty()) return Fault(FileFault::Open, ENOENT);
  std::string target, cause;
  if (!ResolveLink(path, target, cause)) return Fault(FileFault::Open, cause);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return Fault(FileFault::Open, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) return Fault(FileFault::Open, kNotRegular);
  const auto* bytes = static_cast<const std::uint8_t*>(data);

  const std::string dir = FolderOf(target);
  RemoveStaleTemporaries({target});
  std::string name = TemporaryPattern(target);
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    const bool folderClosed = error == EACCES || error == EPERM || error == EROFS;
    if (folderClosed && exists && ::access(target.c_str(), W_OK) == 0)
      return ReplaceInPlace(target, bytes, size);
    return Fault(FileFault::Open, dir + ": " + std::strerror(error));
  }
  // Held while the file is written, so no sweep takes it for a leftover.
  ::flock(fd, LOCK_EX);
  TakeOwnership(fd, exists ? &old : nullptr);
  int error = 0;
  bool ok = WriteAllAt(fd, bytes, size, 0, error);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(name.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(name.c_str());
    return Fault(FileFault::Write, error);
  }
  SyncFolder(dir);
  return {};
}

std::string SafeFile::TemporaryPattern(const std::string& path) {
  return FolderOf(path) + "/." + fs::path(path).filename().string() + ".XXXXXX";
}

int SafeFile::RemoveStaleTemporaries(const std::vector<std::string>& paths) {
  std::map<std::string, std::set<std::string>> names;  // folder -> file names
  for (const std::string& path : paths) {
    std::string target, cause;
    if (path.empty() || !ResolveLink(path, target, cause)) continue;
    names[FolderOf(target)].insert(fs::path(target).filename().string());
  }
  int removed = 0;
  for (const auto& [dir, files] : names) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) continue;
    const int dfd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
      const std::string entry = e->d_name;
      bool ours = false;
      for (const std::string& f : files) ours = ours || IsTemporaryOf(entry, f);
      if (!ours) continue;
      const int fd = ::openat(dfd, entry.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) continue;
      struct stat st {};
      // A save still writing holds its file locked.
      if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
          ::unlinkat(dfd, entry.c_str(), 0) == 0)
        ++removed;
      ::close(fd);
    }
    ::closedir(d);
  }
  return removed;
}

void SafeFile::ReportFault(const std::string& path, const FileFault& fault) {
  if (fault.step == FileFault::Open) {
    ShowMessageBox(FormatInserts(LoadStr(kOpenFailed), path + "\r\n" + fault.cause),
                   MB_OK | MB_ICONEXCLAMATION, 0, kOpenFailed);
    return;
  }
  ShowMessageBox(LoadStr(kWriteFailed) + "\r\nFile Name = " + path + "\r\n" + fault.cause,
                 MB_OK | MB_ICONEXCLAMATION, 0, kWriteFailed);
}

#pragma once
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "platform/MessageBox.h"

// In one read: byte by byte, a debug build takes seconds over a large file.
inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The first few offsets where two byte runs differ, for failure messages.
inline std::string Differences(const std::vector<std::uint8_t>& a,
                               const std::vector<std::uint8_t>& b) {
  std::string out;
  int shown = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()) && shown < 12; ++i)
    if (a[i] != b[i]) {
      out += std::to_string(i) + ":" + std::to_string(a[i]) + "/" + std::to_string(b[i]) + " ";
      ++shown;
    }
  if (a.size() != b.size())
    out += "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size());
  return out;
}

// $XDG_STATE_HOME for one test: where an in-place save keeps the old
// contents, open to the ordinary user the test may run a save as.
class StateHome {
 public:
  // made: false for a state folder that cannot be made (its parent is a file).
  explicit StateHome(const std::string& dir, bool made = true) {
    if (const char* old = std::getenv("XDG_STATE_HOME")) old_ = old;
    if (made) {
      std::filesystem::create_directory(dir);
      std::filesystem::permissions(dir, std::filesystem::perms::all);
    }
    ::setenv("XDG_STATE_HOME", dir.c_str(), 1);
  }
  ~StateHome() {
    if (old_)
      ::setenv("XDG_STATE_HOME", old_->c_str(), 1);
    else
      ::unsetenv("XDG_STATE_HOME");
  }
  StateHome(const StateHome&) = delete;
  StateHome& operator=(const StateHome&) = delete;

 private:
  std::optional<std::string> old_;
};

// A folder "ro" of base that the ordinary user cannot write, holding a
// file of that name it may write.
inline std::string ReadOnlyFolderIn(const std::string& base, const std::vector<std::uint8_t>& bytes,
                                    const std::string& name = "x.k31") {
  namespace fs = std::filesystem;
  const std::string folder = base + "/ro";
  fs::create_directory(folder);
  const std::string path = folder + "/" + name;
  WriteBytes(path, bytes);
  fs::permissions(base, fs::perms::owner_all | fs::perms::others_exec);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
                            fs::perms::others_write);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  return path;
}

// Starts body in a child process that takes the default action on SIGXFSZ,
// as the program does; as an ordinary user, when asked, if the test runs as
// root (root ignores folder permissions).
inline pid_t StartChild(bool ordinaryUser, const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    const bool user =
        !ordinaryUser || ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
    ::_exit(user && body() ? 0 : 1);
  }
  return child;
}

inline std::string Ending(int status) {
  if (WIFSIGNALED(status)) return std::string("killed by ") + ::strsignal(WTERMSIG(status));
  return "exit " + std::to_string(WEXITSTATUS(status));
}

// How a child ended: "exit N" or "killed by <signal>".
inline std::string HowItEnded(pid_t child) {
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return "no child";
  return Ending(status);
}

// As HowItEnded, the child killed should it still run after limit: a test
// of a save that hangs fails instead of hanging.
inline std::string HowItEndedWithin(pid_t child, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (child > 0 && ::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      return HowItEnded(child);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return child > 0 ? Ending(status) : "no child";
}

/*
 * Decides which folder each of the program's own files is read from or written to. The lookups
 * build on one stored program folder, which already ends in '/', so paths are made by plain
 * joining.
 */
#include "model/DataFolders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "model/Codecs.h"

namespace {
// The first call fills in the detected folder; SetProgramDirectory overwrites it later.
std::string& ProgramDir() {
  static std::string dir = GetProgramDir();
  return dir;
}

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }
}  // namespace

const std::string& DataFolders::ProgramDirectory() { return ProgramDir(); }

void DataFolders::SetProgramDirectory(const std::string& dir) {
  // An empty folder stays empty, so names are then relative to the working directory.
  ProgramDir() = dir.empty() || dir.back() == '/' ? dir : dir + '/';
}

std::string DataFolders::UserDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // A variable that is set but empty counts as unset.
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.config";
  }
  return base + "/KM31Win/";
}

std::string DataFolders::FindFile(const std::string& name) {
  std::string beside = ProgramDirectory() + name;
  if (Exists(beside)) return beside;
  std::string user = UserDirectory() + name;
  return Exists(user) ? user : beside;
}

std::string DataFolders::WritablePath(const std::string& name) {
  const std::string& dir = ProgramDirectory();
  if (::access(dir.empty() ? "." : dir.c_str(), W_OK) == 0) return dir + name;
  std::string user = UserDirectory();
  std::error_code ec;
  // A failure is ignored here and shows when the caller opens the file.
  std::filesystem::create_directories(user, ec);
  return user + name;
}

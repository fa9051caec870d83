#include <sys/stat.h>

#include <vector>

#include "model/Codecs.h"
#include "platform/SafeFile.h"

int CheckFileReadable(const std::string& path) {
  std::vector<std::uint8_t> first;
  if (SafeFile::Read(path, first, 1).step == FileFault::Open) return 1;
  return first.empty() ? 2 : 0;
}

int CheckDataFile(const std::string& path, long expectedSize) {
  struct stat st {};
  // Only a regular file can be a data file; anything else cannot be opened.
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 1;
  if (st.st_size != expectedSize) return 3;
  return CheckFileReadable(path);
}

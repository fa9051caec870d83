#include <sys/stat.h>

#include <cstdio>

#include "model/Codecs.h"

int CheckFileReadable(const std::string& path) {
  if (path.empty()) return 1;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 1;
  int first = std::fgetc(f);
  std::fclose(f);
  return first == EOF ? 2 : 0;
}

int CheckDataFile(const std::string& path, long expectedSize) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return 1;
  if (st.st_size != expectedSize) return 3;
  return CheckFileReadable(path);
}

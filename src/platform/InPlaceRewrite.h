#pragma once
// Rewrites an open file where it lies, for a folder where no new file can
// be made: the space is taken before anything is written, and a failed
// write puts the old contents back.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/SafeFile.h"

class InPlaceRewrite {
 public:
  // Takes the space for size bytes of the file fd; 0, or why not (errno).
  using Reserve = std::function<int(int fd, off_t size)>;
  explicit InPlaceRewrite(Reserve reserve = TakeSpace) : reserve_(std::move(reserve)) {}

  // Rewrites fd, whose contents are old, with the size bytes at data. A
  // failure once the file was touched puts the old size and bytes back;
  // whole tells whether the file holds one of the two versions after it.
  FileFault Run(int fd, const std::vector<std::uint8_t>& old, const std::uint8_t* data,
                std::size_t size, bool& whole) const;

  // fallocate; a file system without it takes the space as it is written.
  static int TakeSpace(int fd, off_t size);
  // Writes all n bytes at offset at; false, with error set, when it cannot.
  static bool WriteAll(int fd, const std::uint8_t* p, std::size_t n, off_t at, int& error);

 private:
  // Puts the old size and bytes back; false when it cannot.
  static bool PutBack(int fd, const std::vector<std::uint8_t>& old);

  Reserve reserve_;
};

#pragma once
// The command frames a test radio took: its own thread adds them while the
// test reads them.
#include <cstdint>
#include <mutex>
#include <vector>

#include "serial/FrameReader.h"

class CommandLog {
 public:
  void Add(const CommandFrame& f) {
    std::lock_guard lock(mutex_);
    frames_.push_back(f);
  }
  std::vector<CommandFrame> All() const {
    std::lock_guard lock(mutex_);
    return frames_;
  }
  int Count(std::uint8_t code) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& f : frames_) n += f.command == code;
    return n;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<CommandFrame> frames_;
};

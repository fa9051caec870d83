#pragma once
// The radio's end of a pseudo-terminal: the computer's driver opens Path(),
// the radio reads and writes master without blocking.
#include <cstdint>
#include <string>

struct RadioPty {
  int master = -1;
  int slave = -1;

  RadioPty();
  ~RadioPty() { Close(); }
  RadioPty(const RadioPty&) = delete;
  RadioPty& operator=(const RadioPty&) = delete;

  bool IsOpen() const { return master >= 0; }
  const std::string& Path() const { return path_; }
  // Both ends gone: the computer's reads and writes fail.
  void Close();
  // The rate the computer gave the port; 0 once closed, 1 for a rate no
  // radio speaks.
  unsigned Baud() const;

 private:
  std::string path_;
};

// Steady-clock nanoseconds.
std::int64_t NowNs();

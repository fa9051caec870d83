#pragma once
// One running program per user: a lock file in $XDG_RUNTIME_DIR and a local
// socket by which a second start asks the first to raise its window.
#include <functional>
#include <string>
#include <thread>

class SingleInstance {
 public:
  explicit SingleInstance(std::string name);
  ~SingleInstance();

  // True when this process is the first; false when another holds the lock
  // (then the other instance has been asked to raise its window).
  bool Acquire();
  // The first instance: onRaise runs on a listener thread for each request
  // (it should post a message to the main window).
  void Listen(std::function<void()> onRaise);
  // Wakes the listener at once and waits for it; safe to call twice.
  void Release();

 private:
  std::string name_;
  std::string lockPath_;
  std::string socketPath_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  int wakeFd_ = -1;  // written once to end the listener
  std::thread listener_;
};

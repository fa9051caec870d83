#pragma once
// One running program per user: a lock file in $XDG_RUNTIME_DIR and a local
// socket by which a second start asks the first to raise its window. The
// first answers only once its window was raised, so a start stuck before
// its window never keeps a later start from running.
#include <functional>
#include <string>
#include <thread>

class SingleInstance {
 public:
  enum class Outcome {
    First,       // this process runs as the one instance
    HandedOver,  // the running instance raised its window: end this one
    NoAnswer,    // one holds the lock but did not answer in time: run alone
  };
  // Says that the raise request was served (any thread, at most once).
  using Answer = std::function<void()>;

  explicit SingleInstance(std::string name, unsigned answerWaitMs = kAnswerWaitMs);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Outcome Acquire();
  // The process that holds the lock (after NoAnswer), 0 when unknown.
  long HolderPid() const { return holderPid_; }
  // The first instance: onRaise runs on a listener thread for each request;
  // it should post the raise to the main window, which calls the answer
  // once it has raised itself.
  void Listen(std::function<void(Answer)> onRaise);
  // Wakes the listener at once and waits for it; safe to call twice.
  void Release();

  // How long a second start waits for the running instance to answer.
  static constexpr unsigned kAnswerWaitMs = 5000;

 private:
  bool AskToRaise();

  std::string name_;
  unsigned answerWaitMs_;
  std::string lockPath_;
  std::string socketPath_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  int wakeFd_ = -1;  // written once to end the listener
  long holderPid_ = 0;
  std::thread listener_;
};

#pragma once
// A headless host that answers every message box with one button and keeps
// what was shown.
#include <string>
#include <vector>

#include "HostFailures.h"
#include "platform/HeadlessHost.h"

class MessageRecorder : public HeadlessHost {
 public:
  struct Shown {
    std::string text;
    unsigned flags = 0;
    unsigned help = 0;
    unsigned stringId = 0;
  };
  explicit MessageRecorder(int answer = IDOK) : answer_(answer) {}
  int MessageBox(const std::string& text, unsigned flags, unsigned help, unsigned stringId,
                 const std::string&) override {
    shown.push_back({text, flags, help, stringId});
    return answer_;
  }
  std::vector<Shown> shown;

 private:
  int answer_;
};

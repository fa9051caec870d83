#pragma once
// Messages about a file, held until the program has let go of it: a box
// waits on the user, and another running copy would wait on the file's
// lock as long. They are shown, in order, when this goes.
#include <string>
#include <vector>

#include "platform/SafeFile.h"

class HeldMessages {
 public:
  HeldMessages() = default;
  ~HeldMessages();
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;

  // A warning with an OK button. Where path is given, its text waits in
  // that file, held open (and locked) as fd, so that a start after a kill
  // tells it: the file goes once the box has been answered.
  void Warn(std::string text, std::string path = {}, int fd = -1);
  // A fault of path, as SafeFile::ReportFault tells it.
  void Fault(std::string path, FileFault fault);

 private:
  struct Message {
    std::string text;  // a warning's text; a fault's path
    FileFault fault;
    std::string waiting;  // where the text waits until answered
    int fd = -1;
  };
  std::vector<Message> held_;
};

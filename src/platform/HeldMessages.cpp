/*
 * Queues warnings and file faults, and shows them in the order queued when the object is
 * destroyed.
 */
#include "platform/HeldMessages.h"

#include <unistd.h>

#include <utility>

#include "platform/MessageBox.h"

HeldMessages::~HeldMessages() {
  for (const Message& m : held_) {
    if (m.fault)
      SafeFile::ReportFault(m.text, m.fault);
    else
      ShowMessageBox(m.text, MB_OK | MB_ICONEXCLAMATION);
    // Unlinked while fd is still open, so a lock held through it lasts until the name is gone.
    if (!m.waiting.empty()) ::unlink(m.waiting.c_str());
    if (m.fd >= 0) ::close(m.fd);
  }
}

void HeldMessages::Warn(std::string text, std::string path, int fd) {
  held_.push_back({std::move(text), {}, std::move(path), fd});
}

void HeldMessages::Fault(std::string path, FileFault fault) {
  held_.push_back({std::move(path), std::move(fault), {}, -1});
}

#include "platform/HeldMessages.h"

#include <utility>

#include "platform/MessageBox.h"

HeldMessages::~HeldMessages() {
  for (const Message& m : held_) {
    if (m.fault)
      SafeFile::ReportFault(m.text, m.fault);
    else
      ShowMessageBox(m.text, MB_OK | MB_ICONEXCLAMATION);
  }
}

void HeldMessages::Warn(std::string text) { held_.push_back({std::move(text), {}}); }

void HeldMessages::Fault(std::string path, FileFault fault) {
  held_.push_back({std::move(path), std::move(fault)});
}

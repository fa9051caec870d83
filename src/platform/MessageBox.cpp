#include "platform/MessageBox.h"

#include <cstdio>
#include <mutex>

namespace {
std::mutex handlerMutex;
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}
}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) {
  std::lock_guard lock(handlerMutex);
  Handler() = std::move(handler);
}

int ShowMessageBox(const std::string& text, unsigned flags, unsigned helpContext) {
  MessageBoxHandler h;
  {
    std::lock_guard lock(handlerMutex);
    h = Handler();
  }
  if (h) return h(text, flags, helpContext);
  // No host: say it on stderr and take the safe answer.
  std::fprintf(stderr, "KM31Win: %s\n", text.c_str());
  unsigned type = flags & MB_TYPEMASK;
  if (type == MB_YESNO) return IDNO;
  if (type == MB_OKCANCEL || type == MB_YESNOCANCEL) return IDCANCEL;
  return IDOK;
}

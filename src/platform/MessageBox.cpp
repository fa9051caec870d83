#include "platform/MessageBox.h"

#include <cstdio>

#include "platform/FocusChange.h"
#include "platform/Host.h"
#include "platform/UiMessageQueue.h"

namespace {
int Show(const std::string& text, unsigned flags, unsigned helpContext, unsigned stringId,
         const std::string& caption) {
  if (DeferMessageBox(text, flags, helpContext, stringId, caption)) return IDOK;
  // Workers ask too: the box is always shown on the UI thread.
  if (Host* host = TheHost())
    return static_cast<int>(InvokeOnUiThread([&] {
      return static_cast<LRESULT>(host->MessageBox(text, flags, helpContext, stringId, caption));
    }));
  // No host: say it on stderr and take the safe answer.
  std::fprintf(stderr, "KM31Win: %s\n", text.c_str());
  unsigned type = flags & MB_TYPEMASK;
  if (type == MB_YESNO) return IDNO;
  if (type == MB_OKCANCEL || type == MB_YESNOCANCEL) return IDCANCEL;
  return IDOK;
}
}  // namespace

int ShowMessageBox(const std::string& text, unsigned flags, unsigned helpContext,
                   unsigned stringId) {
  return Show(text, flags, helpContext, stringId, {});
}

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  return Show(text, flags, 0, 0, caption);
}

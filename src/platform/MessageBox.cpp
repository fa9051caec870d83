#include "platform/MessageBox.h"

#include <cstdio>

#include "platform/FocusChange.h"
#include "platform/Host.h"
#include "platform/UiMessageQueue.h"

int ShowMessageBox(const std::string& text, unsigned flags, unsigned helpContext,
                   unsigned stringId) {
  if (DeferMessageBox(text, flags, helpContext, stringId)) return IDOK;
  // Workers ask too: the box is always shown on the UI thread.
  if (Host* host = TheHost())
    return static_cast<int>(InvokeOnUiThread([&] {
      return static_cast<LRESULT>(host->MessageBox(text, flags, helpContext, stringId));
    }));
  // No host: say it on stderr and take the safe answer.
  std::fprintf(stderr, "KM31Win: %s\n", text.c_str());
  unsigned type = flags & MB_TYPEMASK;
  if (type == MB_YESNO) return IDNO;
  if (type == MB_OKCANCEL || type == MB_YESNOCANCEL) return IDCANCEL;
  return IDOK;
}

#include "platform/FocusChange.h"

#include <vector>

#include "platform/MessageBox.h"

namespace {
struct KeptBox {
  std::string text;
  unsigned flags;
  unsigned helpContext;
  unsigned stringId;
};
// Focus changes happen on the UI thread only.
thread_local int depth = 0;
thread_local std::vector<KeptBox> kept;
}  // namespace

FocusChangeScope::FocusChangeScope() { ++depth; }

FocusChangeScope::~FocusChangeScope() {
  if (--depth != 0) return;
  while (!kept.empty()) {
    const KeptBox box = kept.front();
    kept.erase(kept.begin());
    ShowMessageBox(box.text, box.flags, box.helpContext, box.stringId);
  }
}

bool DeferMessageBox(const std::string& text, unsigned flags, unsigned helpContext,
                     unsigned stringId) {
  if (depth == 0 || (flags & MB_TYPEMASK) != MB_OK) return false;
  kept.push_back({text, flags, helpContext, stringId});
  return true;
}

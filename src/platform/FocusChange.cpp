/*
 * Counts nested focus changes per thread and, when the outermost ends, shows the boxes queued
 * meanwhile in the order they were raised.
 */
#include "platform/FocusChange.h"

#include <vector>

#include "platform/MessageBox.h"

namespace {
struct KeptBox {
  std::string text;
  unsigned flags;
  unsigned helpContext;
  unsigned stringId;
  std::string caption;
};
// Focus changes happen on the UI thread only.
thread_local int depth = 0;
thread_local std::vector<KeptBox> kept;
}  // namespace

FocusChangeScope::FocusChangeScope() { ++depth; }

FocusChangeScope::~FocusChangeScope() {
  if (--depth != 0) return;
  while (!kept.empty()) {
    // Copied and removed before it is shown: a focus change while the box is open can enter this
    // loop again and must not find it there.
    const KeptBox box = kept.front();
    kept.erase(kept.begin());
    if (box.caption.empty())
      ShowMessageBox(box.text, box.flags, box.helpContext, box.stringId);
    else
      ShowMessageBox(box.text, box.caption, box.flags);
  }
}

bool DeferMessageBox(const std::string& text, unsigned flags, unsigned helpContext,
                     unsigned stringId, const std::string& caption) {
  if (depth == 0 || (flags & MB_TYPEMASK) != MB_OK) return false;
  kept.push_back({text, flags, helpContext, stringId, caption});
  return true;
}

#pragma once
// A message box that a kill-focus or set-focus handler raises while the
// focus is moving would take the focus in the middle of the move (under Qt
// it re-enters the focus change). Such a box is kept until the outermost
// focus change has finished and shown then.
#include <string>

class FocusChangeScope {
 public:
  FocusChangeScope();
  ~FocusChangeScope();  // the outermost one shows the kept boxes
  FocusChangeScope(const FocusChangeScope&) = delete;
  FocusChangeScope& operator=(const FocusChangeScope&) = delete;
};

// True when a focus change runs on this thread and the box was kept for
// later. Only boxes with the OK button alone are kept: a question needs
// its answer where it is asked.
bool DeferMessageBox(const std::string& text, unsigned flags, unsigned helpContext,
                     unsigned stringId = 0, const std::string& caption = {});

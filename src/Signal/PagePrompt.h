#pragma once
// The status-bar prompt of a page's control, in its sheet's status bar.
#include "Inc/CPtSheetS.h"
#include "platform/Window.h"

inline void ShowPagePrompt(Window& page, unsigned id) {
  if (auto* sheet = dynamic_cast<CPtSheetS*>(page.GetParent())) sheet->ShowPrompt(id);
}

// True for the set-focus notification of an entry field or a combo box.
inline bool IsFieldFocus(unsigned code) { return code == EN_SETFOCUS || code == CBN_SETFOCUS; }

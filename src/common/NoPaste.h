#pragma once
// Entry fields that take nothing from the clipboard: Ctrl+V and the right
// mouse button (with its context menu) are swallowed there.
#include <algorithm>
#include <initializer_list>

#include "platform/Messages.h"

inline bool IsPasteInto(const Msg& msg, std::initializer_list<int> ids) {
  if (std::find(ids.begin(), ids.end(), msg.ctrlId) == ids.end()) return false;
  switch (msg.message) {
    case WM_CHAR:
      return msg.wParam == 0x16;  // Ctrl+V
    case WM_KEYDOWN:
      return msg.wParam == 'V' && (static_cast<unsigned>(msg.lParam) & MOD_CONTROL);
    case WM_RBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

// The context menu over one of ids (WM_CONTEXTMENU's wParam is the control).
inline bool IsContextMenuOver(unsigned msg, WPARAM w, std::initializer_list<int> ids) {
  return msg == WM_CONTEXTMENU &&
         std::find(ids.begin(), ids.end(), static_cast<int>(w)) != ids.end();
}

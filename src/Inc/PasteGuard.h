#pragma once
// A paste into a field that takes only typed characters: the right mouse
// button (the edit menu) or Ctrl+V. CCmScreen::RefusePaste swallows it on a
// screen; a page without a screen's options asks this test itself.
#include "platform/Messages.h"

inline bool IsRightClickOrPaste(const Msg& msg) {
  if (msg.message == WM_RBUTTONDOWN) return true;
  if (msg.message == WM_KEYDOWN && msg.wParam == 'V' && (msg.lParam & MOD_CONTROL)) return true;
  return msg.message == WM_CHAR && msg.wParam == 0x16;  // Ctrl+V as a character
}

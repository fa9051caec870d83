#pragma once
// Screens whose fields take only typed characters swallow the right mouse
// button (the edit menu) and Ctrl+V before they reach a control.
#include "platform/Messages.h"

inline bool IsRightClickOrPaste(const Msg& msg) {
  if (msg.message == WM_RBUTTONDOWN) return true;
  if (msg.message == WM_KEYDOWN && msg.wParam == 'V' && (msg.lParam & MOD_CONTROL)) return true;
  return msg.message == WM_CHAR && msg.wParam == 0x16;  // Ctrl+V as a character
}

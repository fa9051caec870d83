/*
 * Rewrites the key in place; returning false lets it continue as F4.
 */
#include "Inc/CEnterCombo.h"

bool CEnterCombo::PreTranslateMessage(Msg& msg) {
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) msg.wParam = VK_F4;
  return false;
}

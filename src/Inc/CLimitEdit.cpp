/*
 * Switches a field between idle and editing; idle_ and changed_ carry the state, and changed_ is
 * raised when an edit ends, even if the text is the same.
 */
#include "Inc/CLimitEdit.h"

void CLimitEdit::BeginEdit() {
  SetLimitText(maxLength_);
  const std::string text = GetWindowText();
  // A maximum of zero or less cuts the text to nothing.
  const std::size_t max = static_cast<std::size_t>(maxLength_ > 0 ? maxLength_ : 0);
  if (text.size() > max) SetWindowText(text.substr(0, max));
  idle_ = 0;
  changed_ = 0;
  SetStateEnabled();
}

void CLimitEdit::EndEdit() {
  SetSel(0, -1);
  idle_ = 1;
  changed_ = 1;
  SetStateReadOnly();
}

bool CLimitEdit::PreTranslateMessage(Msg& msg) {
  const bool enter = msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN;
  if (enter || msg.message == WM_LBUTTONDBLCLK) {
    if (idle_) {
      BeforeStartEdit();
      BeginEdit();
      SetSel(0, -1);
    } else {
      EndEdit();
    }
  }
  return false;  // the owner sees the same key in its own handling
}

void CLimitEdit::OnAfterMessage(const Msg& msg) {
  if (msg.message == WM_KEYDOWN) Invalidate();
}

void CLimitEdit::OnKillFocus() {
  // An edit already ended must not raise changed_ again after the owner cleared it.
  if (idle_) return;
  idle_ = 1;
  changed_ = 1;
  SetStateReadOnly();
  SetSel(-1, -1);
}

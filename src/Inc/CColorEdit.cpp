/*
 * Sets colours, enabled state and read-only state together, so that a field's look and its
 * behaviour cannot drift apart.
 */
#include "Inc/CColorEdit.h"

void CColorEdit::PreSubclassWindow() {
  SetColors(GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW));
}

void CColorEdit::SetStateEnabled() {
  SetColors(GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_INFOBK));
  EnableWindow(true);
  SetReadOnly(false);
}

void CColorEdit::SetStateReadOnly() {
  SetColors(GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW));
  // Idle is read-only but still enabled, so the field can take the focus and the key that starts
  // an edit.
  EnableWindow(true);
  SetReadOnly(true);
}

void CColorEdit::SetStateDisabled() {
  SetColors(GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_BTNFACE));
  EnableWindow(false);
  SetReadOnly(false);
}

void CColorEdit::SetEditState(bool usable) {
  if (usable)
    SetStateReadOnly();
  else
    SetStateDisabled();
}

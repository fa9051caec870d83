/*
 * Drops refused characters before the control sees them and, for tone digits, upper-cases the text
 * afterwards.
 */
#include "Inc/CFilterEdit.h"

#include <cctype>

#include "Inc/CharFilter.h"

bool CFilterEdit::PreTranslateMessage(Msg& msg) {
  if (msg.message != WM_CHAR) return false;
  return FilterByMode(mode_, static_cast<int>(msg.wParam)) == 0;  // refused: dropped
}

void CFilterEdit::OnAfterMessage(const Msg& msg) {
  if (msg.message != WM_CHAR || mode_ != FilterMode::ToneDigits) return;
  std::string text = GetWindowText();
  if (text.empty()) return;
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Text already in upper case is not written again.
  if (text == GetWindowText()) return;
  int start, end;
  // Replacing the text can move the caret, so the selection is saved and restored.
  GetSel(start, end);
  SetWindowText(text);
  SetSel(start, end);
}

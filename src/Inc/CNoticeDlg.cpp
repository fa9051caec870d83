/*
 * Keeps the text, so SetText works before and after creation.
 */
#include "Inc/CNoticeDlg.h"

void CNoticeDlg::SetText(const std::string& text) {
  text_ = text;
  if (IsCreated()) SetDlgItemText(kTextId, text);
}

bool CNoticeDlg::OnInitDialog() {
  SetDlgItemText(kTextId, text_);
  return Window::OnInitDialog();
}

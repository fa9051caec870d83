#include "Inc/CPasswordDlg.h"

CPasswordDlg::CPasswordDlg(Window* parent) : Window(kTemplateId, parent) {
  m_entry.SetCharClass(CharClass::Any);
}

bool CPasswordDlg::OnInitDialog() {
  Window::OnInitDialog();
  m_entry.Subclass(*this, kEntryId);
  // The length holds from the start: a paste before the first typed
  // character must not get past it either.
  m_entry.SetLimitText(m_entry.MaxLength());
  return true;
}

void CPasswordDlg::OnOK() {
  m_result = m_entry.GetWindowText();
  EndDialog(IDOK);
}

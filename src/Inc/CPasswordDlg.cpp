#include "Inc/CPasswordDlg.h"

CPasswordDlg::CPasswordDlg(Window* parent) : Window(kTemplateId, parent) { m_entry.SetCharClass(0); }

bool CPasswordDlg::OnInitDialog() {
  Window::OnInitDialog();
  m_entry.Subclass(*this, kEntryId);
  return true;
}

void CPasswordDlg::OnOK() {
  m_result = m_entry.GetWindowText();
  EndDialog(IDOK);
}

#pragma once
// Password entry (dialog 146): a masked typed field of class 0. The caller
// sets m_entry's maximum length, runs DoModal and reads m_result after OK.
#include <string>

#include "Inc/CTypedEdit.h"
#include "dialogs/000_framework.h"
#include "platform/Window.h"

class CPasswordDlg : public Window {
 public:
  static constexpr int kTemplateId = IDD_PASSWORD;
  static constexpr int kEntryId = IDC_PASSWORD_ENTRY;

  explicit CPasswordDlg(Window* parent = nullptr);
  bool OnInitDialog() override;
  void OnOK() override;

  std::string m_result;
  CTypedEdit m_entry;
};

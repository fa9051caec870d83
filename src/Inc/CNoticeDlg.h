/*
 * Declares a dialog that holds its message in text_, so the caller can set it before the window
 * exists and OnInitDialog can show it.
 */
#pragma once
#include <string>

#include "dialogs/000_framework.h"
#include "platform/Window.h"

// A notice with Continue and Cancel (dialog 100).
class CNoticeDlg : public Window {
 public:
  static constexpr int kTemplateId = IDD_NOTICE;
  static constexpr int kTextId = IDC_NOTICE_TEXT;

  explicit CNoticeDlg(Window* parent = nullptr) : Window(kTemplateId, parent) {}
  void SetText(const std::string& text);
  bool OnInitDialog() override;

 private:
  std::string text_;
};

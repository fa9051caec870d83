#pragma once
#include "dialogs/000_framework.h"
#include "platform/Window.h"

// The busy notice (dialog 187) shown while a long read runs on the UI
// thread; neither Enter nor Esc closes it, only its creator destroys it.
class CBusyNoticeDlg : public Window {
 public:
  static constexpr int kTemplateId = IDD_BUSY_NOTICE;
  static constexpr int kTextId = IDC_BUSY_TEXT;

  explicit CBusyNoticeDlg(Window* parent = nullptr) : Window(kTemplateId, parent) {}
  void OnOK() override {}
  void OnCancel() override {}
};

#pragma once
#include "platform/Window.h"

// The busy notice (dialog 187) shown while a long read runs on the UI
// thread; neither Enter nor Esc closes it, only its creator destroys it.
class CBusyNoticeDlg : public Window {
 public:
  static constexpr int kTemplateId = 187;
  static constexpr int kTextId = 1194;

  explicit CBusyNoticeDlg(Window* parent = nullptr) : Window(kTemplateId, parent) {}
  void OnOK() override {}
  void OnCancel() override {}
};

#pragma once
#include <string>

#include "platform/Window.h"

// A notice with Continue and Cancel (dialog 100).
class CNoticeDlg : public Window {
 public:
  static constexpr int kTemplateId = 100;
  static constexpr int kTextId = 6723;

  explicit CNoticeDlg(Window* parent = nullptr) : Window(kTemplateId, parent) {}
  void SetText(const std::string& text);
  bool OnInitDialog() override;

 private:
  std::string text_;
};

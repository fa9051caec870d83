#pragma once
#include "platform/Window.h"

// One page of a property sheet, built from its own template. Its controls
// belong to the page; its parent is the sheet.
class PropertyPage : public Window {
 public:
  explicit PropertyPage(int templateId);
  ~PropertyPage() override;  // leaves its sheet when it goes first
  WindowKind Kind() const override { return WindowKind::Page; }

  // Sheet events. OnSetActive/OnKillActive return false to refuse.
  virtual bool OnSetActive();
  virtual bool OnKillActive();
  virtual bool OnApply();  // default: OnOK(), true
  virtual void OnReset();  // default: OnCancel()
  void OnOK() override {}  // pages do not end the sheet
  void OnCancel() override {}

  bool IsInitialised() const { return IsCreated(); }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

 private:
  friend class PropertySheet;
  std::string title_;
  WindowHandle sheet_ = 0;
};

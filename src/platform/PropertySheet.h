#pragma once
#include <string>
#include <vector>

#include "platform/PropertyPage.h"
#include "platform/Window.h"

// A window with pages, their tabs and the buttons OK (1), Cancel (2), Apply
// (ID_APPLY_NOW) and Help (IDHELP). Pages are created when first shown;
// OK asks the active page to let go, then applies every created page and
// ends with IDOK; Cancel resets every created page and ends with IDCANCEL.
// Keys: Tab and Shift+Tab go round the tabs, the active page's controls and
// the buttons; Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp change
// pages wherever the focus is, and so do the arrows on the tabs.
class PropertySheet : public Window {
 public:
  static constexpr int kTabControlId = 0x3020;

  PropertySheet(const std::string& caption, Window* parent = nullptr, int startPage = 0);
  ~PropertySheet() override;
  WindowKind Kind() const override { return WindowKind::Sheet; }

  void AddPage(PropertyPage* page);
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  PropertyPage* GetPage(int index) const;
  PropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return active_; }
  // Switches pages; false when the active page refuses to be left.
  bool SetActivePage(int index);

  // Sheet header flags; set before Create/DoModal.
  bool showApply = true;
  bool showHelp = true;

  bool OnCommand(int id, unsigned code) override;
  void OnOK() override;
  void OnCancel() override;
  bool PreTranslateMessage(Msg& msg) override;

 protected:
  void OnCreateControls() override;
  void SetDefaultFocus() override;
  void OnDestroy() override;
  bool DefaultKey(Msg& msg) override;

 private:
  friend class PropertyPage;
  void ForgetPage(PropertyPage* page);
  void MoveSheetFocus(bool forward);
  void StepPage(int delta);
  std::vector<PropertyPage*> pages_;
  int active_ = 0;
};

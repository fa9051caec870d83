#pragma once
// Base of the pages of the alignment sheet: values read-only, each tuning
// item run from its START. Enter never reaches the sheet, so it never closes
// it; Enter or a double click on a control the page claims ends at the page;
// the sheet's OK shows the busy notice while the page finishes; help opens
// the page's topic.
#include "Inc/HSettingsPage.h"

class AlignPage : public HSettingsPage {
 public:
  void OnOK() override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnHelpInfo(const HelpInfo& info) override;

  int Modified() const { return modified_; }

 protected:
  AlignPage(int templateId, int busyId);

  bool PromptsOnFocus(ControlKind) const override { return false; }
  // Enter or a double click on control id; true: it ends here.
  virtual bool OnActivate(int id) = 0;
  // What the page finishes under the busy notice before it closes.
  virtual void OnClosing() {}
  // The band and its low edge, high edge and centre.
  void ShowBandEdges();
  void SetModified() { modified_ = 1; }

 private:
  int busyId_;
  int modified_ = 0;
};

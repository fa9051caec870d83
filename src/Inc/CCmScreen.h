#pragma once
// The life cycle every settings screen shares on top of the dialog
// framework (which shows the focused control's prompt and applies the
// fields of a bound table): models loaded from the current image when the
// screen opens, stored into it only by OK, and OK taken only from the OK
// button (Enter in a field or list never closes the screen); help at the
// control's topic or else the screen's own, HelpContextOf its template.
// Inc/BindingTable.h shows a whole screen.
#include <initializer_list>
#include <vector>

#include "Inc/HStatusDialog.h"

class CCmScreen : public HStatusDialog {
 public:
  CCmScreen(int templateId, Window* parent);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelpInfo(const HelpInfo& info) override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;

 protected:
  // Opening, after the status bar: the models from the current image, then
  // bind and show the table and the screen's own controls.
  virtual void LoadModels() {}
  virtual void InitControls() {}
  // OK: the models into the current image.
  virtual void StoreModels() {}
  // Nothing can be pasted into the fields ids (every control when none is
  // named): Ctrl+V, the right button and the context menu are swallowed there.
  void RefusePaste(std::initializer_list<int> ids = {});

 private:
  bool RefusesPasteAt(int ctrlId) const;
  bool refusePaste_ = false;
  std::vector<int> pasteRefusedIds_;  // empty: every control
};

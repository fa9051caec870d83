#pragma once
// Base of the pages of a settings sheet (CPtSheetS): what every page does
// alike is done here, once. An entry field or combo box that gets the focus
// shows its prompt in the sheet's status bar; Enter or a double click on an
// entry field ends there (the page's table has applied a bound field, and
// OnEntryEnter applies one the page handles itself), so it never reaches
// the sheet's OK; Esc that an entry field used to restore its text does not
// cancel the sheet. A page binds its field table with Bind, as a dialog does
// (see Inc/BindingTable.h).
#include "platform/PropertyPage.h"

class Bindings;

class HSettingsPage : public PropertyPage {
 public:
  explicit HSettingsPage(int templateId);

  LRESULT WindowProc(unsigned msg, WPARAM w, LPARAM l) override;
  bool PreTranslateMessage(Msg& msg) override;

 protected:
  // Attaches the page's field table to its controls; then fields.ShowAll().
  void Bind(Bindings& fields);
  // Shows string id in the sheet's status bar (nothing outside a sheet
  // with a bar: the report builds pages on their own).
  void ShowPrompt(unsigned id);
  // Whether focus on this kind of control shows its prompt by itself
  // (entry fields and combo boxes).
  virtual bool PromptsOnFocus(ControlKind kind) const;
  // Enter or a double click on entry field id, which the table does not apply.
  virtual void OnEntryEnter(int id);
};

#pragma once
// An entry field edited in an explicit state: Enter or a double click
// starts an edit (text cut to the maximum length, all selected); Enter, a
// double click or leaving the field ends it and sets the changed flag that
// the owner reads and clears.
#include "Inc/CColorEdit.h"

class CLimitEdit : public CColorEdit {
 public:
  bool IsIdle() const { return idle_ != 0; }
  bool IsChanged() const { return changed_ != 0; }
  void ClearChanged() { changed_ = 0; }
  void SetMaxLength(int max) { maxLength_ = max; }
  int MaxLength() const { return maxLength_; }

 protected:
  bool PreTranslateMessage(Msg& msg) override;
  void OnAfterMessage(const Msg& msg) override;
  void OnKillFocus() override;
  // Called when an edit starts by Enter or a double click, before the cut.
  virtual void BeforeStartEdit() {}
  void BeginEdit();  // max length, cut, editing look
  void EndEdit();    // idle, changed, idle look

  unsigned char idle_ = 1;
  unsigned char changed_ = 0;
  int maxLength_ = 0;
};

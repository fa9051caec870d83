#pragma once
// The value slider of one alignment item: a trackbar and an entry field
// hold one value; every change is sent to the radio at once (the radio is
// already in the item's test state), and OK asks before the value is kept.
// The entry field applies typed text when Enter, a double click or leaving
// it ends the edit; the arrow keys in it step the value by one.
#include <string>

#include "Inc/CTypedEdit.h"
#include "platform/Window.h"

class CAlignSlider : public Window {
 public:
  explicit CAlignSlider(Window* parent = nullptr);

  // Set by the opener before DoModal.
  std::string caption;
  int value = 0;
  int maximum = 255;
  int minimum = 0;
  int pageSize = 20;
  int lineSize = 1;
  int tickFrequency = 10;
  int pageId = 0;
  int item = 0;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnCommand(int id, unsigned code) override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;
  bool PreTranslateMessage(Msg& msg) override;

 protected:
  struct Ids {
    int track, entry, min, max;
  };
  CAlignSlider(int templateId, Ids ids, Window* parent);
  // 0 when the radio took the value.
  virtual int SendLive(int v);
  // After a value went live (and when the trackbar moved).
  virtual void AfterLiveValue(bool trackbar) { (void)trackbar; }
  // Ends the item's test state (OK and Cancel alike).
  virtual void EndTestState();
  // The user kept the value; false when the radio refused to store it.
  virtual bool Keep();
  std::string EntryText() const { return GetDlgItemText(ids_.entry); }

 private:
  void ShowValue();
  int Parse(const std::string& text) const;
  // Applies a finished edit of the entry field (force: send even when the
  // trackbar already stands there).
  void ApplyEntry(bool force);
  void Step(int delta);

  Ids ids_;
  CTypedEdit entry_;
};

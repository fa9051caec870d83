#pragma once
// Base of the modal settings dialogs: a two-pane status bar below the
// controls that shows, for the focused control, the string whose id is the
// control's id: its first line as the prompt, its second as the key hint.
//
// What every settings screen does alike is done here, once: an entry field
// or combo box that gets the focus shows its prompt (before the screen's
// own handler, which may show another), and the fields of a bound table
// (Bind, see Inc/BindingTable.h) are applied on Enter, a double click,
// focus loss, a selection or a click, before the screen sees the
// notification.
#include <string>

#include "Inc/StatusPrompt.h"
#include "platform/Window.h"

class Bindings;

class HStatusDialog : public Window {
 public:
  HStatusDialog(int templateId, Window* parent = nullptr);

  bool OnInitDialog() override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;
  LRESULT WindowProc(unsigned msg, WPARAM w, LPARAM l) override;

  // Shows the prompt of string id (0 blanks the prompt pane only; a missing
  // string changes nothing). Returns the id shown before.
  unsigned ShowPrompt(unsigned id, unsigned unused = 0);
  // As ShowPrompt with "%1" replaced by arg; a missing string empties both panes.
  void ShowPromptArg(unsigned id, const std::string& arg);
  unsigned LastPromptId() const { return prompt_.LastId(); }

  // True when code is the set-focus notification of control id's kind (the
  // screens show the prompt of a range of controls on it).
  bool IsSetFocusNotification(int id, unsigned code) const;

 protected:
  // Attaches the screen's field table to this window's controls (entry
  // classes and limits, combo lists); call it in the initialisation after
  // loading the models, then show them with fields.ShowAll().
  void Bind(Bindings& fields);
  // Whether focus on this kind of control shows its prompt by itself
  // (entry fields and combo boxes; HDialog adds buttons).
  virtual bool PromptsOnFocus(ControlKind kind) const;
  void ShowPromptText(const std::string& text) { prompt_.ShowText(text); }

 private:
  StatusPrompt prompt_{*this, StatusPrompt::Blank::PromptPane};
};

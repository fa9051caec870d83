#pragma once
// Base of the modal settings dialogs: a two-pane status bar below the
// controls that shows, for the focused control, the string whose id is the
// control's id: its first line as the prompt, its second as the key hint.
#include <string>

#include "platform/Window.h"

class HStatusDialog : public Window {
 public:
  static constexpr unsigned kIdlePromptId = 57345;
  static constexpr unsigned kKeyPaneId = 59143;  // "[ Key Operation ]" sizes the key pane

  HStatusDialog(int templateId, Window* parent = nullptr);

  bool OnInitDialog() override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;

  // Shows the prompt of string id (0 blanks the prompt pane only; a missing
  // string changes nothing). Returns the id shown before.
  unsigned ShowPrompt(unsigned id, unsigned unused = 0);
  // As ShowPrompt with "%1" replaced by arg; a missing string empties both panes.
  void ShowPromptArg(unsigned id, const std::string& arg);
  unsigned LastPromptId() const { return lastPromptId_; }

  // True when code is the set-focus notification of control id's kind (the
  // screens show the prompt of a range of controls on it).
  bool IsSetFocusNotification(int id, unsigned code) const;

 protected:
  void ShowPromptText(const std::string& text);

 private:
  unsigned lastPromptId_ = 0;
  unsigned lastPromptCopy_ = 0;
};

// Splits a prompt string: line 1 and line 2 ("" when there is none).
void SplitPrompt(const std::string& text, std::string& prompt, std::string& keyHint);

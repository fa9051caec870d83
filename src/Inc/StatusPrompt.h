#pragma once
// The prompt of a two-pane status bar, as the settings dialogs and the
// settings property sheet show it: a string's first line in the prompt
// pane, its second line in the key-operation pane. One implementation for
// both; they differ only in what string id 0 does.
#include <functional>
#include <string>

class Window;

// Splits a prompt string: line 1 and line 2 ("" when there is none).
void SplitPrompt(const std::string& text, std::string& prompt, std::string& keyHint);

class StatusPrompt {
 public:
  enum class Blank {
    PromptPane,  // id 0 empties the prompt pane, the key pane keeps its text
    BothPanes,   // id 0 sets both panes to " "
  };
  StatusPrompt(Window& bar, Blank blank) : bar_(bar), blank_(blank) {}

  // Shows string id, passed through fill when given; a missing string
  // changes nothing. Returns the id shown before.
  unsigned Show(unsigned id, const std::function<std::string(std::string)>& fill = {});
  // "%1" replaced by arg; a missing string empties both panes.
  void ShowArg(unsigned id, const std::string& arg);
  void ShowText(const std::string& text);
  unsigned LastId() const { return lastId_; }

 private:
  bool ShowBlank(unsigned id);
  Window& bar_;
  Blank blank_;
  unsigned lastId_ = 0;
};

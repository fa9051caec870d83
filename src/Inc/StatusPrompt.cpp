/*
 * Turns a string id into the texts of a two-pane status bar. Show and ShowArg both ask ShowBlank
 * first, so id 0 is never looked up as a string, and both record the id at the end, whether or not
 * its string was found.
 */
#include "Inc/StatusPrompt.h"

#include "platform/StringTable.h"
#include "platform/Window.h"

void SplitPrompt(const std::string& text, std::string& prompt, std::string& keyHint) {
  const auto nl = text.find('\n');
  if (nl == std::string::npos) {
    prompt = text;
    keyHint.clear();
    return;
  }
  prompt = text.substr(0, nl);
  const auto nl2 = text.find('\n', nl + 1);
  // A third line is dropped: "A\nB\nC" gives prompt "A" and hint "B".
  keyHint = text.substr(nl + 1, nl2 == std::string::npos ? std::string::npos : nl2 - nl - 1);
}

void StatusPrompt::ShowText(const std::string& text) {
  std::string prompt, key;
  SplitPrompt(text, prompt, key);
  bar_.SetStatusText(0, prompt);
  bar_.SetStatusText(1, key);
}

bool StatusPrompt::ShowBlank(unsigned id) {
  // False tells the caller that nothing was written and the string is still to be shown.
  if (id != 0) return false;
  if (blank_ == Blank::PromptPane) {
    bar_.SetStatusText(0, "");
  } else {
    bar_.SetStatusText(0, " ");
    bar_.SetStatusText(1, " ");
  }
  return true;
}

unsigned StatusPrompt::Show(unsigned id, const std::function<std::string(std::string)>& fill) {
  const unsigned previous = lastId_;
  if (!ShowBlank(id)) {
    if (std::string text; LoadString(id, text)) ShowText(fill ? fill(text) : text);
  }
  lastId_ = id;
  return previous;
}

void StatusPrompt::ShowArg(unsigned id, const std::string& arg) {
  if (!ShowBlank(id)) {
    std::string text;
    if (LoadString(id, text)) text = FormatInserts(text, arg);
    ShowText(text);
  }
  lastId_ = id;
}

#include "Inc/HStatusDialog.h"

#include "platform/StringTable.h"

void SplitPrompt(const std::string& text, std::string& prompt, std::string& keyHint) {
  const auto nl = text.find('\n');
  if (nl == std::string::npos) {
    prompt = text;
    keyHint.clear();
    return;
  }
  prompt = text.substr(0, nl);
  const auto nl2 = text.find('\n', nl + 1);
  keyHint = text.substr(nl + 1, nl2 == std::string::npos ? std::string::npos : nl2 - nl - 1);
}

HStatusDialog::HStatusDialog(int templateId, Window* parent) : Window(templateId, parent) {}

bool HStatusDialog::OnInitDialog() {
  Window::OnInitDialog();
  if (!CreateStatusBar({"", LoadStr(kKeyPaneId)})) return false;
  ShowPrompt(kIdlePromptId);
  return true;
}

bool HStatusDialog::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  if (msg == WM_SETMESSAGESTRING) {
    result = ShowPrompt(static_cast<unsigned>(w));
    return true;
  }
  return Window::OnMessage(msg, w, l, result);
}

void HStatusDialog::ShowPromptText(const std::string& text) {
  std::string prompt, key;
  SplitPrompt(text, prompt, key);
  SetStatusText(0, prompt);
  SetStatusText(1, key);
}

unsigned HStatusDialog::ShowPrompt(unsigned id, unsigned) {
  const unsigned previous = lastPromptId_;
  if (id == 0) {
    SetStatusText(0, "");
  } else if (std::string text; LoadString(id, text)) {
    ShowPromptText(text);
  }
  lastPromptId_ = lastPromptCopy_ = id;
  return previous;
}

void HStatusDialog::ShowPromptArg(unsigned id, const std::string& arg) {
  if (id == 0) {
    SetStatusText(0, "");
  } else {
    std::string text;
    if (LoadString(id, text)) text = FormatInserts(text, arg);
    ShowPromptText(text);
  }
  lastPromptId_ = lastPromptCopy_ = id;
}

bool HStatusDialog::IsSetFocusNotification(int id, unsigned code) const {
  const ControlState* c = FindControl(id);
  if (!c) return false;
  switch (c->kind) {
    case ControlKind::Edit:
      return code == EN_SETFOCUS;
    case ControlKind::Combo:
    case ControlKind::ComboEdit:
      return code == CBN_SETFOCUS;
    case ControlKind::ListBox:
      return code == LBN_SETFOCUS;
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
      return code == BN_SETFOCUS;
    default:
      return false;
  }
}

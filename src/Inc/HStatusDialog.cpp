/*
 * Focus notifications and WM_SETMESSAGESTRING both end in ShowPrompt, which writes through
 * prompt_. WindowProc handles the first before passing the command to the base class; OnMessage
 * handles the second and lets everything else through.
 */
#include "Inc/HStatusDialog.h"

#include "Inc/Bindings.h"
#include "dialogs/000_framework.h"
#include "platform/StringTable.h"

HStatusDialog::HStatusDialog(int templateId, Window* parent) : Window(templateId, parent) {}

bool HStatusDialog::OnInitDialog() {
  Window::OnInitDialog();
  // The bar must exist before a prompt can be written to it; if it cannot be made, initialisation
  // returns false with nothing shown.
  if (!CreateStatusBar({"", LoadStr(IDS_KEY_OPERATION)})) return false;
  ShowPrompt(IDS_IDLE_PROMPT);
  return true;
}

bool HStatusDialog::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  if (msg == WM_SETMESSAGESTRING) {
    // The sender gets back the id shown before, so it can restore that prompt later.
    result = ShowPrompt(static_cast<unsigned>(w));
    return true;
  }
  return Window::OnMessage(msg, w, l, result);
}

void HStatusDialog::Bind(Bindings& fields) { fields.Attach(*this); }

bool HStatusDialog::PromptsOnFocus(ControlKind kind) const {
  return kind == ControlKind::Edit || kind == ControlKind::Combo || kind == ControlKind::ComboEdit;
}

LRESULT HStatusDialog::WindowProc(unsigned msg, WPARAM w, LPARAM l) {
  if (msg == WM_COMMAND) {
    const int id = static_cast<int>(LOWORD(w));
    const unsigned code = HIWORD(w);
    if (const ControlState* c = FindControl(id);
        c && PromptsOnFocus(c->kind) && IsSetFocusNotification(id, code))
      ShowPrompt(static_cast<unsigned>(id));
  }
  return Window::WindowProc(msg, w, l);
}

unsigned HStatusDialog::ShowPrompt(unsigned id, unsigned) { return prompt_.Show(id); }

void HStatusDialog::ShowPromptArg(unsigned id, const std::string& arg) { prompt_.ShowArg(id, arg); }

bool HStatusDialog::IsSetFocusNotification(int id, unsigned code) const {
  // The kind is settled first because codes overlap between control classes: 4 is LBN_SETFOCUS for
  // a list box but CBN_KILLFOCUS for a combo box.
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

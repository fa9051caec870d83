/*
 * Gives settings pages their shared focus prompts and key handling. WindowProc watches focus
 * notifications and passes them on to the base class, while PreTranslateMessage stops certain keys
 * and double clicks on typed entry fields before the base class sees them.
 */
#include "Inc/HSettingsPage.h"

#include "Inc/Bindings.h"
#include "Inc/CPtSheetS.h"
#include "Inc/CTypedEdit.h"

namespace {
// Each control class has its own focus code, so the kind must be known before the code in
// WM_COMMAND can be interpreted.
unsigned SetFocusCode(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
      return EN_SETFOCUS;
    case ControlKind::Combo:
    case ControlKind::ComboEdit:
      return CBN_SETFOCUS;
    case ControlKind::ListBox:
      return LBN_SETFOCUS;
    default:
      return BN_SETFOCUS;  // buttons and check boxes
  }
}
}  // namespace

HSettingsPage::HSettingsPage(int templateId) : PropertyPage(templateId) {}

void HSettingsPage::Bind(Bindings& fields) { fields.Attach(*this); }

// The cast gives null when the parent is no CPtSheetS, and the call then does nothing.
void HSettingsPage::ShowPrompt(unsigned id) {
  if (auto* sheet = dynamic_cast<CPtSheetS*>(GetParent()); sheet && sheet->HasStatusBar())
    sheet->ShowPrompt(id);
}

bool HSettingsPage::PromptsOnFocus(ControlKind kind) const {
  return kind == ControlKind::Edit || kind == ControlKind::Combo || kind == ControlKind::ComboEdit;
}

void HSettingsPage::OnEntryEnter(int) {}

LRESULT HSettingsPage::WindowProc(unsigned msg, WPARAM w, LPARAM l) {
  if (msg == WM_COMMAND) {
    const int id = static_cast<int>(LOWORD(w));
    const unsigned code = HIWORD(w);
    if (const ControlState* c = FindControl(id); c && PromptsOnFocus(c->kind)) {
      if (code == SetFocusCode(c->kind)) ShowPrompt(static_cast<unsigned>(id));
    }
  }
  return PropertyPage::WindowProc(msg, w, l);
}

bool HSettingsPage::PreTranslateMessage(Msg& msg) {
  if (msg.window == this) {
    const ControlState* c = FindControl(msg.ctrlId);
    if (auto* entry = c ? dynamic_cast<CTypedEdit*>(c->handler) : nullptr) {
      const bool enter = msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN;
      if (enter || msg.message == WM_LBUTTONDBLCLK) {
        // OnEntryEnter runs only when no table is attached or the table has no entry for this
        // control. The message is consumed in either case.
        auto* table = dynamic_cast<Bindings*>(GetControlObserver());
        if (!table || !table->Entry(c->id)) OnEntryEnter(c->id);
        return true;
      }
      // Esc is held back only if the field reports having used it; otherwise it goes on to the
      // base class.
      if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE && entry->IsEscapeConsumed())
        return true;
    }
  }
  return PropertyPage::PreTranslateMessage(msg);
}

/*
 * Runs a screen from opening to OK and routes typed text into the derived screen. An entry
 * registered with BindEntry is applied by ApplyPending when it loses the focus, on Enter or on a
 * double-click; ApplyText judges the text and FormatText supplies what is shown. The models reach
 * the image when OnOK calls StoreModels.
 */
#include "common/CCmScreen.h"

#include "Inc/CTypedEdit.h"
#include "model/ModelGlobals.h"
#include "platform/Host.h"

CCmScreen::CCmScreen(int templateId, Window* parent) : HStatusDialog(templateId, parent) {}

// The order matters: the controls show model values, so the models must be loaded before
// InitControls.
bool CCmScreen::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  LoadModels();
  InitControls();
  return true;
}

// The pointer is kept, not a copy, so the edit must live as long as the screen uses it.
void CCmScreen::BindEntry(CTypedEdit& edit, int id) {
  edit.Subclass(*this, id);
  entries_.push_back(&edit);
}

void CCmScreen::ShowEntries() {
  for (CTypedEdit* e : entries_) e->SetWindowText(FormatText(e->Id()));
}

CTypedEdit* CCmScreen::EntryOf(int id) const {
  for (CTypedEdit* e : entries_)
    if (e->Id() == id) return e;
  return nullptr;
}

void CCmScreen::ApplyPending(int id) {
  CTypedEdit* edit = EntryOf(id);
  if (!edit || !edit->IsChanged()) return;
  // Cleared first, so that the same edit is not applied twice, say by Enter and then by the loss
  // of focus.
  edit->ClearChanged();
  if (ApplyText(id, edit->GetWindowText()))
    DataModified = 1;
  else
    OnRefused(id);
  // Rewritten in both cases: refused text gives way to the stored value and accepted text takes
  // its standard form.
  edit->SetWindowText(FormatText(id));
}

bool CCmScreen::OnCommand(int id, unsigned code) {
  const ControlState* c = FindControl(id);
  const bool field = c && (c->kind == ControlKind::Edit || c->kind == ControlKind::Combo ||
                           c->kind == ControlKind::ComboEdit);
  if (field && IsSetFocusNotification(id, code)) {
    ShowPrompt(static_cast<unsigned>(id));
    return true;
  }
  // The kind is tested along with the code because notification codes have their meaning per
  // control class.
  if (c && c->kind == ControlKind::Edit && code == EN_KILLFOCUS) {
    ApplyPending(id);
    return true;
  }
  if (c && (c->kind == ControlKind::Combo || c->kind == ControlKind::ComboEdit) &&
      code == CBN_SELCHANGE) {
    OnSelChange(id);
    return true;
  }
  return HStatusDialog::OnCommand(id, code);
}

bool CCmScreen::PreTranslateMessage(Msg& msg) {
  const bool apply =
      (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) || msg.message == WM_LBUTTONDBLCLK;
  if (apply && msg.window == this && EntryOf(msg.ctrlId)) {
    ApplyPending(msg.ctrlId);
    return true;  // Enter in an entry field never reaches the buttons
  }
  return HStatusDialog::PreTranslateMessage(msg);
}

void CCmScreen::OnOK() {
  // Enter elsewhere belongs to the fields and lists.
  if (GetFocus() != IDOK) return;
  // With the focus on OK, the last entry has already lost it and been applied, so the models are
  // complete.
  StoreModels();
  EndDialog(IDOK);
}

bool CCmScreen::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : 0x20000u + static_cast<unsigned>(TemplateId()));
  return true;
}

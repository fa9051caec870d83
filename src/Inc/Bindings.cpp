#include "Inc/Bindings.h"

#include "model/ModelGlobals.h"
#include "platform/Host.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/Window.h"

int Bindings::RowOf(int ctrlId) const {
  for (int i = 0; i < Count(); ++i)
    if (Info(i).ctrlId == ctrlId) return i;
  return -1;
}

void Bindings::Attach(Window& w) {
  window_ = &w;
  w.SetControlObserver(this);
  entries_.clear();
  combos_.clear();
  for (int i = 0; i < Count(); ++i) {
    const RowInfo row = Info(i);
    switch (row.kind) {
      case BindKind::Entry: {
        CTypedEdit& e = entries_.emplace_back();
        e.Subclass(w, row.ctrlId);
        e.SetCharClass(row.charClass);
        e.SetMaxLength(row.maxLength);
        break;
      }
      case BindKind::Choice: {
        CEnterCombo& c = combos_.emplace_back();
        c.Subclass(w, row.ctrlId);
        if (row.items) {
          c.ResetContent();
          for (const char* const* item = row.items; *item; ++item) c.AddString(*item);
        }
        break;
      }
      case BindKind::Check:
        w.Item(row.ctrlId);  // reports a missing control
        break;
    }
  }
}

CTypedEdit* Bindings::Entry(int ctrlId) {
  for (auto& e : entries_)
    if (e.Id() == ctrlId) return &e;
  return nullptr;
}

CEnterCombo* Bindings::Combo(int ctrlId) {
  for (auto& c : combos_)
    if (c.Id() == ctrlId) return &c;
  return nullptr;
}

void Bindings::ShowAll() {
  for (int i = 0; i < Count(); ++i) Show(Info(i).ctrlId);
}

void Bindings::Show(int ctrlId) {
  const int row = RowOf(ctrlId);
  if (row < 0 || !window_) return;
  switch (Info(row).kind) {
    case BindKind::Entry:
      if (CTypedEdit* e = Entry(ctrlId)) {
        e->SetWindowText(Format(row));
        e->ClearChanged();
      }
      break;
    case BindKind::Choice:
      if (CEnterCombo* c = Combo(ctrlId)) c->SetCurSel(Get(row));
      break;
    case BindKind::Check:
      window_->CheckDlgButton(ctrlId, Get(row));
      break;
  }
}

void Bindings::Refused(int row) {
  if (const unsigned message = Info(row).refusalMessage)
    ShowMessageBox(LoadStr(message), MB_OK | MB_ICONEXCLAMATION);
  else
    MessageBeep(0);
}

bool Bindings::Apply(int ctrlId) {
  const int row = RowOf(ctrlId);
  if (row < 0 || !window_) return true;
  switch (Info(row).kind) {
    case BindKind::Entry: {
      CTypedEdit* e = Entry(ctrlId);
      if (!e || !e->IsChanged()) return true;
      e->ClearChanged();
      const bool accepted = Parse(row, e->GetWindowText()) == ParseResult::Accepted;
      if (accepted)
        DataModified = 1;
      else
        Refused(row);
      Show(ctrlId);  // the stored value, whether it changed or not
      return accepted;
    }
    case BindKind::Choice: {
      CEnterCombo* c = Combo(ctrlId);
      if (!c || c->GetCurSel() < 0) return true;
      Set(row, c->GetCurSel());
      DataModified = 1;
      return true;
    }
    case BindKind::Check:
      Set(row, window_->IsDlgButtonChecked(ctrlId));
      DataModified = 1;
      return true;
  }
  return true;
}

void Bindings::OnControlNotify(int ctrlId, unsigned code) {
  const int row = RowOf(ctrlId);
  if (row < 0) return;
  switch (Info(row).kind) {
    case BindKind::Entry:
      if (code == EN_KILLFOCUS) Apply(ctrlId);
      break;
    case BindKind::Choice:
      if (code == CBN_SELCHANGE) Apply(ctrlId);
      break;
    case BindKind::Check:
      if (code == BN_CLICKED) Apply(ctrlId);
      break;
  }
}

void Bindings::OnControlKey(const Msg& msg) {
  const bool enter = msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN;
  if (!enter && msg.message != WM_LBUTTONDBLCLK) return;
  const int row = RowOf(msg.ctrlId);
  if (row >= 0 && Info(row).kind == BindKind::Entry) Apply(msg.ctrlId);
}

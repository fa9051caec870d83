/*
 * Moves values between a window's controls and a model that derived classes reach through
 * row-numbered hooks. Control events arrive in OnControlNotify and OnControlKey, which pass the
 * control id to Apply; Apply hands the value to Parse or Set, and ShowAll then writes the table
 * back to the controls. The row index links Info, lists_ and the hooks, while entries_ and combos_
 * are searched by control id. Until Attach has set window_, showing and applying do nothing.
 */
#include "Inc/Bindings.h"

#include "model/ModelGlobals.h"
#include "platform/Host.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/Window.h"

// Linear search; if two rows share an id, the first one wins.
int Bindings::RowOf(int ctrlId) const {
  for (int i = 0; i < Count(); ++i)
    if (Info(i).ctrlId == ctrlId) return i;
  return -1;
}

void Bindings::Attach(Window& w) {
  // Attaching the same table again passes and rebuilds it. With another observer present, the
  // return comes before any member changes.
  if (ControlObserver* other = w.GetControlObserver(); other && other != this) {
    ReportMisuse("window " + std::to_string(w.TemplateId()) +
                 ": a second binding table; a window has one table for all its fields");
    return;
  }
  window_ = &w;
  w.SetControlObserver(this);
  entries_.clear();
  combos_.clear();
  // One slot per row, used or not, so that a row index addresses it directly.
  lists_.assign(static_cast<std::size_t>(Count()), {});
  for (int i = 0; i < Count(); ++i) {
    const RowInfo row = Info(i);
    switch (row.kind) {
      case BindKind::Entry: {
        // A deque leaves existing elements in place when it grows at the end, so pointers to
        // fields already subclassed stay valid.
        CTypedEdit& e = entries_.emplace_back();
        e.Subclass(w, row.ctrlId);
        e.SetCharClass(row.charClass);
        e.SetMaxLength(row.maxLength);
        break;
      }
      case BindKind::Choice:
        combos_.emplace_back().Subclass(w, row.ctrlId);
        break;
      case BindKind::Check:
      case BindKind::Label:
        w.Item(row.ctrlId);  // reports a missing control
        break;
    }
    if (row.labelId) w.Item(row.labelId);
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
  if (!window_) return;
  for (int i = 0; i < Count(); ++i) {
    // The list comes before the value, because ShowRow looks the selection up in lists_.
    FillList(i);
    ShowRow(i);
    ApplyConditions(i);
  }
}

void Bindings::Show(int ctrlId) {
  const int row = RowOf(ctrlId);
  if (row >= 0 && window_) ShowRow(row);
}

// A listed choice is filled again only when its items changed, so that a
// list keeps its place while the model does not touch it.
void Bindings::FillList(int row) {
  const RowInfo info = Info(row);
  if (info.kind != BindKind::Choice || !info.listed) return;
  std::vector<ChoiceItem> items = Items(row);
  auto& held = lists_[static_cast<std::size_t>(row)];
  CEnterCombo* c = Combo(info.ctrlId);
  // The count is compared too, so a combo emptied or extended elsewhere is refilled even when the
  // items are equal.
  if (!c || (items == held && c->GetCount() == static_cast<int>(held.size()))) return;
  c->ResetContent();
  // ShowRow uses the position in held as the combo index, so the combo has to keep the items in
  // insertion order.
  for (const ChoiceItem& item : items) c->SetItemData(c->AddString(item.text), item.value);
  held = std::move(items);
}

void Bindings::ShowRow(int row) {
  const RowInfo info = Info(row);
  switch (info.kind) {
    case BindKind::Entry:
      if (CTypedEdit* e = Entry(info.ctrlId)) {
        const std::string text = Format(row);
        if (e->GetWindowText() != text) e->SetWindowText(text);
        // The field now shows the stored value, so no change is pending.
        e->ClearChanged();
      }
      break;
    case BindKind::Choice:
      if (CEnterCombo* c = Combo(info.ctrlId)) {
        int item = Get(row);
        if (info.listed) {
          const auto& held = lists_[static_cast<std::size_t>(row)];
          // With item values 3, 5, 9 a stored 5 selects index 1. A stored 7 gives -1, no
          // selection, or index 0 with firstWhenAbsent. The first of two equal values wins.
          item = -1;
          for (std::size_t k = 0; k < held.size() && item < 0; ++k)
            if (held[k].value == Get(row)) item = static_cast<int>(k);
          if (item < 0 && info.firstWhenAbsent && !held.empty()) item = 0;
        }
        c->SetCurSel(item);
      }
      break;
    case BindKind::Check:
      window_->CheckDlgButton(info.ctrlId, Get(row));
      break;
    case BindKind::Label:
      if (info.hasText) window_->SetDlgItemText(info.ctrlId, Format(row));
      break;
  }
}

void Bindings::ApplyConditions(int row) {
  const RowInfo info = Info(row);
  // nullopt leaves the control's state as it is.
  if (const std::optional<bool> enabled = EnabledWhen(row)) {
    const ControlState* c = window_->FindControl(info.ctrlId);
    // SetEditState(true) sets the idle look, so it is called only on a real change; otherwise
    // ShowAll would end the editing look of a field in use.
    if (auto* e = c ? dynamic_cast<CColorEdit*>(c->handler) : nullptr) {
      // An entry field's own look: idle or unavailable.
      if (e->IsWindowEnabled() != *enabled) e->SetEditState(*enabled);
    } else {
      window_->EnableItem(info.ctrlId, *enabled);
    }
    if (info.labelId) window_->EnableItem(info.labelId, *enabled);
  }
  if (const std::optional<bool> shown = ShownWhen(row)) {
    window_->ShowItem(info.ctrlId, *shown);
    if (info.labelId) window_->ShowItem(info.labelId, *shown);
  }
}

void Bindings::Refused(int row) {
  const RowInfo info = Info(row);
  // A message replaces the beep; without either, the refusal is silent.
  if (info.refusalMessage)
    ShowMessageBox(LoadStr(info.refusalMessage), MB_OK | MB_ICONEXCLAMATION);
  else if (info.refusal == Refusal::Beep)
    MessageBeep(0);
}

bool Bindings::Apply(int ctrlId) {
  const int row = RowOf(ctrlId);
  // True also means that there was nothing to apply, as with an unknown id, an unchanged entry or
  // an empty selection.
  if (row < 0 || !window_) return true;
  bool accepted = true;
  switch (Info(row).kind) {
    case BindKind::Entry: {
      CTypedEdit* e = Entry(ctrlId);
      if (!e || !e->IsChanged()) return true;
      // Cleared before Refused may open a message box, so that a focus loss meanwhile finds no
      // pending change and does not apply the text twice.
      e->ClearChanged();
      accepted = Parse(row, e->GetWindowText()) == ParseResult::Accepted;
      if (!accepted) Refused(row);
      break;
    }
    case BindKind::Choice: {
      CEnterCombo* c = Combo(ctrlId);
      const int sel = c ? c->GetCurSel() : -1;
      if (sel < 0) return true;
      Set(row, Info(row).listed ? static_cast<int>(c->GetItemData(sel)) : sel);
      break;
    }
    case BindKind::Check:
      Set(row, window_->IsDlgButtonChecked(ctrlId));
      break;
    case BindKind::Label:
      return true;
  }
  // A refused entry does not mark the document, but an accepted value does even when it equals the
  // stored one.
  if (accepted && marksModified_) DataModified = 1;
  // The stored value, whether it changed or not, and what follows from it.
  ShowAll();
  return accepted;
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
    case BindKind::Label:
      break;
  }
}

void Bindings::OnControlKey(const Msg& msg) {
  const bool enter = msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN;
  if (!enter && msg.message != WM_LBUTTONDBLCLK) return;
  const int row = RowOf(msg.ctrlId);
  // The Enter that starts an edit leaves the changed flag at 0, so Apply returns at once; the
  // Enter that ends it sets the flag.
  if (row >= 0 && Info(row).kind == BindKind::Entry) Apply(msg.ctrlId);
}

/*
 * Runs a tabbed window over pages that it points to but does not own. AddPage links both sides,
 * the sheet holding a pointer and the page a handle, and whichever is destroyed first cuts the
 * link. Creation builds the tabs, the buttons and the starting page; after that, tab clicks and
 * page keys all change pages through SetActivePage, which creates a page on its first visit. OK,
 * Cancel and Apply therefore pass over pages that were never created.
 */
#include "platform/PropertySheet.h"

#include <algorithm>

PropertySheet::PropertySheet(const std::string& caption, Window* parent, int startPage)
    : Window(0, parent), active_(startPage) {
  SetWindowText(caption);
}

PropertySheet::~PropertySheet() {
  // Unlinks the pages without deleting them; with the handle at 0, a page destroyed later does not
  // call ForgetPage on a sheet that is gone.
  for (PropertyPage* p : pages_) {
    p->sheet_ = 0;
    p->SetParent(nullptr);
  }
}

void PropertySheet::ForgetPage(PropertyPage* page) {
  std::erase(pages_, page);
  // The page may be in the middle of its destructor, so the focus must not keep pointing at it.
  if (focusOwner_ == page) {
    focusOwner_ = nullptr;
    focusId_ = 0;
  }
}

void PropertySheet::AddPage(PropertyPage* page) {
  page->sheet_ = Handle();
  page->SetParent(this);
  pages_.push_back(page);
}

PropertyPage* PropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[index] : nullptr;
}

PropertyPage* PropertySheet::GetActivePage() const { return GetPage(active_); }

void PropertySheet::OnCreateControls() {
  const std::string caption = GetWindowText();
  // The tabs come first in the tab order, as the class library's sheet has them.
  AddControl({kTabControlId, ControlKind::Tabs, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, 0});
  for (PropertyPage* p : pages_) {
    const DialogTemplate* t = p->Template();
    Item(kTabControlId)
        .AddString(p->Title().empty() && t && t->caption ? std::string(t->caption) : p->Title());
  }
  auto button = [this](int id, const char* text, unsigned extra) {
    AddControl({id, ControlKind::Button, text, WS_VISIBLE | WS_TABSTOP | extra, 0, 0, 50, 14, 0});
  };
  button(IDOK, "OK", BS_DEFPUSHBUTTON);
  button(IDCANCEL, "Cancel", 0);
  if (showApply) button(ID_APPLY_NOW, "&Apply", WS_DISABLED);
  if (showHelp) button(IDHELP, "Help", 0);
  SetWindowText(caption);
  // The start page can be checked only now, as pages are added after construction; an index out of
  // range falls back to the first page.
  if (active_ < 0 || active_ >= GetPageCount()) active_ = 0;
  Item(kTabControlId).SetCurSel(active_);
  if (PropertyPage* page = GetActivePage()) {
    page->Create(this);
    page->ShowWindow(true);
    page->OnSetActive();
  }
}

void PropertySheet::SetDefaultFocus() {
  if (PropertyPage* page = GetActivePage(); page && page->IsCreated()) {
    page->SetDefaultFocus();
    // A page that took no focus, having no control for it perhaps, leaves the choice to the
    // sheet's own controls.
    if (page->GetFocus()) return;
  }
  Window::SetDefaultFocus();
}

bool PropertySheet::SetActivePage(int index) {
  PropertyPage* next = GetPage(index);
  if (!next) return false;
  PropertyPage* current = GetActivePage();
  // The active index alone is not enough: a page that is active but not yet created still has to
  // be created and shown below.
  if (index == active_ && current && current->IsCreated()) return true;
  if (current && current->IsCreated() && IsCreated()) {
    // A cell edit still open must end before the page is asked to let go. On a refusal the tab
    // selection is put back, because a click has already moved it.
    if (!EndCellEdit(0) || !current->OnKillActive()) {
      Item(kTabControlId).SetCurSel(active_);
      return false;
    }
    current->ShowWindow(false);
  }
  active_ = index;
  if (IsCreated()) {
    // The focus on the tabs or a button stays there; in a page it goes
    // into the next page.
    const bool sheetHasFocus = focusOwner_ == this && focusId_ != 0;
    if (!next->IsCreated()) next->Create(this);
    next->ShowWindow(true);
    next->OnSetActive();
    if (!sheetHasFocus) next->SetDefaultFocus();
    Item(kTabControlId).SetCurSel(active_);
    Changed(0, Change::ActivePage);
  }
  return true;
}

void PropertySheet::StepPage(int delta) {
  const int n = GetPageCount();
  // The remainder is taken twice because it can be negative: with 3 pages, going back from page 0
  // gives -1, then 2, so the step wraps to the last page.
  if (n > 1) SetActivePage(((active_ + delta) % n + n) % n);
}

void PropertySheet::MoveSheetFocus(bool forward) {
  struct Stop {
    Window* owner;
    int id;
  };
  std::vector<Stop> stops;
  auto add = [&stops](Window& w, bool tabs) {
    for (const ControlState& c : w.controls_)
      if ((c.id == kTabControlId) == tabs && IsTabStop(c)) stops.push_back({&w, c.id});
  };
  // Three passes set the tab order: the tabs, then the active page's controls, then the sheet's
  // buttons.
  add(*this, true);
  if (PropertyPage* page = GetActivePage(); page && page->IsCreated()) add(*page, false);
  add(*this, false);
  const int n = static_cast<int>(stops.size());
  if (n == 0) return;
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (stops[i].owner == focusOwner_ && stops[i].id == focusId_) at = i;
  // Adding n - 1 is one step back without going negative: with 4 stops, back from 0 gives 3. A
  // focus on none of the stops enters at the first or last.
  const int next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
  SetFocusInternal(stops[next].owner, stops[next].id);
}

bool PropertySheet::PreTranslateMessage(Msg& msg) {
  // Page keys come before any control's own use of them (a grid's PgDn).
  const auto mods = static_cast<unsigned>(msg.lParam);
  // Shift is left out of the mask because it only picks the direction for Tab; Ctrl together with
  // Alt is not a page key.
  if (msg.message == WM_KEYDOWN && (mods & (MOD_CONTROL | MOD_ALT)) == MOD_CONTROL) {
    const bool shift = mods & MOD_SHIFT;
    if (msg.wParam == VK_TAB) {
      StepPage(shift ? -1 : 1);
      return true;
    }
    if (!shift && (msg.wParam == VK_NEXT || msg.wParam == VK_PRIOR)) {
      StepPage(msg.wParam == VK_NEXT ? 1 : -1);
      return true;
    }
  }
  return Window::PreTranslateMessage(msg);
}

bool PropertySheet::DefaultKey(Msg& msg) {
  const auto mods = static_cast<unsigned>(msg.lParam);
  if (msg.message != WM_KEYDOWN || (mods & (MOD_CONTROL | MOD_ALT))) return Window::DefaultKey(msg);
  if (msg.wParam == VK_TAB) {
    MoveSheetFocus(!(mods & MOD_SHIFT));
    return true;
  }
  // Arrows on the tabs stop at either end, where StepPage wraps. Without pages, last is -1, so
  // Right and End fall through to the default handling.
  if (msg.window == this && msg.ctrlId == kTabControlId) {
    const int last = GetPageCount() - 1;
    int to = -1;
    switch (msg.wParam) {
      case VK_LEFT:
      case VK_UP:
        to = std::max(active_ - 1, 0);
        break;
      case VK_RIGHT:
      case VK_DOWN:
        to = std::min(active_ + 1, last);
        break;
      case VK_HOME:
        to = 0;
        break;
      case VK_END:
        to = last;
        break;
      default:
        break;
    }
    if (to >= 0) {
      SetActivePage(to);
      return true;
    }
  }
  return Window::DefaultKey(msg);
}

bool PropertySheet::OnCommand(int id, unsigned code) {
  if (id == kTabControlId) {
    if (code == CBN_SELCHANGE) SetActivePage(Item(kTabControlId).GetCurSel());
    return true;
  }
  if (code == BN_CLICKED && id == ID_APPLY_NOW) {
    // A page's answer does not matter here: the others still apply and the sheet stays open.
    for (PropertyPage* p : pages_)
      if (p->IsCreated()) p->OnApply();
    return true;
  }
  return Window::OnCommand(id, code);
}

void PropertySheet::OnOK() {
  if (PropertyPage* page = GetActivePage(); page && page->IsCreated() && !page->OnKillActive())
    return;
  // Pages apply in the order they were added, so when the second refuses, the first has already
  // applied while the sheet stays open.
  for (PropertyPage* p : pages_)
    if (p->IsCreated() && !p->OnApply()) return;
  EndDialog(IDOK);
}

void PropertySheet::OnCancel() {
  for (PropertyPage* p : pages_)
    if (p->IsCreated()) p->OnReset();
  EndDialog(IDCANCEL);
}

void PropertySheet::OnDestroy() {
  for (PropertyPage* p : pages_) p->DestroyWindow();
}

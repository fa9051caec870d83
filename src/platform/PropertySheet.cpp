#include "platform/PropertySheet.h"

PropertySheet::PropertySheet(const std::string& caption, Window* parent, int startPage)
    : Window(0, parent), active_(startPage) {
  SetWindowText(caption);
}

PropertySheet::~PropertySheet() {
  for (PropertyPage* p : pages_) {
    p->sheet_ = 0;
    p->SetParent(nullptr);
  }
}

void PropertySheet::ForgetPage(PropertyPage* page) {
  std::erase(pages_, page);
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
  auto button = [this](int id, const char* text, unsigned extra) {
    AddControl({id, ControlKind::Button, text, WS_VISIBLE | WS_TABSTOP | extra, 0, 0, 50, 14, 0});
  };
  button(IDOK, "OK", BS_DEFPUSHBUTTON);
  button(IDCANCEL, "Cancel", 0);
  if (showApply) button(ID_APPLY_NOW, "&Apply", WS_DISABLED);
  if (showHelp) button(IDHELP, "Help", 0);
  SetWindowText(caption);
  if (active_ < 0 || active_ >= GetPageCount()) active_ = 0;
  if (PropertyPage* page = GetActivePage()) {
    page->Create(this);
    page->ShowWindow(true);
    page->OnSetActive();
  }
}

void PropertySheet::SetDefaultFocus() {
  if (PropertyPage* page = GetActivePage(); page && page->IsCreated()) {
    page->SetDefaultFocus();
    if (page->GetFocus()) return;
  }
  Window::SetDefaultFocus();
}

bool PropertySheet::SetActivePage(int index) {
  PropertyPage* next = GetPage(index);
  if (!next) return false;
  PropertyPage* current = GetActivePage();
  if (index == active_ && current && current->IsCreated()) return true;
  if (current && current->IsCreated() && IsCreated()) {
    if (!current->OnKillActive()) return false;
    current->ShowWindow(false);
  }
  active_ = index;
  if (IsCreated()) {
    if (!next->IsCreated()) next->Create(this);
    next->ShowWindow(true);
    next->OnSetActive();
    next->SetDefaultFocus();
    Changed(0, Change::ActivePage);
  }
  return true;
}

bool PropertySheet::OnCommand(int id, unsigned code) {
  if (code == BN_CLICKED && id == ID_APPLY_NOW) {
    for (PropertyPage* p : pages_)
      if (p->IsCreated()) p->OnApply();
    return true;
  }
  return Window::OnCommand(id, code);
}

void PropertySheet::OnOK() {
  if (PropertyPage* page = GetActivePage(); page && page->IsCreated() && !page->OnKillActive())
    return;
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

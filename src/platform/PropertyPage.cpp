/*
 * Gives a page its template's title, its default answers to the sheet, and its way out of a sheet
 * that still lives.
 */
#include "platform/PropertyPage.h"

#include "platform/PropertySheet.h"

PropertyPage::PropertyPage(int templateId) : Window(templateId) {
  if (const DialogTemplate* t = Template(); t && t->caption) title_ = t->caption;
}

PropertyPage::~PropertyPage() {
  // The sheet's destructor zeroes this handle.
  if (auto* sheet = static_cast<PropertySheet*>(Window::FromHandle(sheet_)))
    sheet->ForgetPage(this);
}

bool PropertyPage::OnSetActive() { return true; }
bool PropertyPage::OnKillActive() { return true; }

bool PropertyPage::OnApply() {
  OnOK();
  return true;
}

void PropertyPage::OnReset() { OnCancel(); }

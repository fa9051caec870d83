#include "platform/PropertyPage.h"

PropertyPage::PropertyPage(int templateId) : Window(templateId) {
  if (const DialogTemplate* t = Template(); t && t->caption) title_ = t->caption;
}

bool PropertyPage::OnSetActive() { return true; }
bool PropertyPage::OnKillActive() { return true; }

bool PropertyPage::OnApply() {
  OnOK();
  return true;
}

void PropertyPage::OnReset() { OnCancel(); }

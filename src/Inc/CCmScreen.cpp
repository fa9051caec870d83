#include "Inc/CCmScreen.h"

#include "platform/Host.h"

CCmScreen::CCmScreen(int templateId, Window* parent) : HStatusDialog(templateId, parent) {}

bool CCmScreen::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  LoadModels();
  InitControls();
  return true;
}

void CCmScreen::OnOK() {
  // Enter elsewhere belongs to the fields and lists.
  if (GetFocus() != IDOK) return;
  StoreModels();
  EndDialog(IDOK);
}

bool CCmScreen::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : 0x20000u + static_cast<unsigned>(TemplateId()));
  return true;
}

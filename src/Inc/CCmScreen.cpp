#include "Inc/CCmScreen.h"

#include "Inc/HelpRoute.h"
#include "platform/Host.h"
#include "platform/Messages.h"
#include "platform/OkButton.h"

CCmScreen::CCmScreen(int templateId, Window* parent) : HStatusDialog(templateId, parent) {}

bool CCmScreen::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  LoadModels();
  InitControls();
  return true;
}

void CCmScreen::OnOK() {
  if (!OkFromOkButton(*this)) return;
  StoreModels();
  EndDialog(IDOK);
}

bool CCmScreen::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : HelpContextOf(TemplateId()));
  return true;
}

bool CCmScreen::PreTranslateMessage(Msg& msg) {
  constexpr WPARAM kCtrlV = 0x16;
  if (refusePaste_ &&
      ((msg.message == WM_CHAR && msg.wParam == kCtrlV) || msg.message == WM_RBUTTONDOWN))
    return true;
  return HStatusDialog::PreTranslateMessage(msg);
}

bool CCmScreen::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  if (refusePaste_ && msg == WM_CONTEXTMENU) return true;
  return HStatusDialog::OnMessage(msg, w, l, result);
}

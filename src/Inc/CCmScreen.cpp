/*
 * Runs a settings dialog from loading its models to storing them on OK, and blocks pasting where a
 * screen asks for it. Paste is stopped on two paths, key and mouse input in PreTranslateMessage
 * and the context menu in OnMessage, both decided by RefusesPasteAt.
 */
#include "Inc/CCmScreen.h"

#include <algorithm>

#include "Inc/HelpRoute.h"
#include "Inc/PasteGuard.h"
#include "platform/Host.h"
#include "platform/Messages.h"
#include "platform/OkButton.h"

CCmScreen::CCmScreen(int templateId, Window* parent) : HStatusDialog(templateId, parent) {}

bool CCmScreen::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  // Models come first, so that InitControls can show loaded values.
  LoadModels();
  InitControls();
  return true;
}

void CCmScreen::OnOK() {
  // Any other source of OK leaves the dialog open and stores nothing.
  if (!OkFromOkButton(*this)) return;
  StoreModels();
  EndDialog(IDOK);
}

bool CCmScreen::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : HelpContextOf(TemplateId()));
  return true;
}

void CCmScreen::RefusePaste(std::initializer_list<int> ids) {
  // The flag tells "no restriction" from "every control", since the id list is empty in both
  // cases.
  refusePaste_ = true;
  pasteRefusedIds_.assign(ids);
}

bool CCmScreen::RefusesPasteAt(int ctrlId) const {
  return refusePaste_ &&
         (pasteRefusedIds_.empty() || std::find(pasteRefusedIds_.begin(), pasteRefusedIds_.end(),
                                                ctrlId) != pasteRefusedIds_.end());
}

bool CCmScreen::PreTranslateMessage(Msg& msg) {
  if (IsRightClickOrPaste(msg) && RefusesPasteAt(msg.ctrlId)) return true;
  return HStatusDialog::PreTranslateMessage(msg);
}

// The context menu's wParam is the control under it.
bool CCmScreen::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  if (msg == WM_CONTEXTMENU && RefusesPasteAt(static_cast<int>(w))) {
    result = 0;
    return true;
  }
  return HStatusDialog::OnMessage(msg, w, l, result);
}

/*
 * Gives the alignment pages their shared key, closing and help handling. Enter and double clicks
 * are offered to the page's OnActivate before the base class sees them; OnOK runs the page's
 * OnClosing between painting the busy notice and the base's own OK.
 */
#include "align/AlignPage.h"

#include <string>

#include "Inc/HelpRoute.h"
#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"
#include "model/ModelGlobals.h"
#include "platform/Host.h"

AlignPage::AlignPage(int templateId, int busyId) : HSettingsPage(templateId), busyId_(busyId) {}

void AlignPage::ShowBandEdges() {
  std::string text;
  AlignEngine->GetBandText(text);
  SetDlgItemText(IDC_ALIGN_BAND, text);
  AlignEngine->GetLowEdgeText(text);
  SetDlgItemText(IDC_ALIGN_LOW_EDGE, text);
  AlignEngine->GetHighEdgeText(text);
  SetDlgItemText(IDC_ALIGN_HIGH_EDGE, text);
  AlignEngine->GetCenterText(text);
  SetDlgItemText(IDC_ALIGN_CENTER, text);
}

bool AlignPage::PreTranslateMessage(Msg& msg) {
  if (msg.window == this) {
    const bool enter = msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN;
    // The rewrite stands even when OnActivate declines, so the base class gets F4 instead of
    // Return.
    if (enter) msg.wParam = VK_F4;
    if ((enter || msg.message == WM_LBUTTONDBLCLK) && OnActivate(msg.ctrlId)) return true;
  }
  return HSettingsPage::PreTranslateMessage(msg);
}

void AlignPage::OnOK() {
  SetDlgItemText(busyId_, "Now Initializing... Please Wait.");
  ShowItem(busyId_, true);
  UpdateWindow();
  OnClosing();
  // Read after OnClosing, which may itself open a slider and call SetModified.
  if (modified_ == 1) DataModified = 1;
  HSettingsPage::OnOK();
}

bool AlignPage::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : HelpContextOf(TemplateId()));
  return true;
}

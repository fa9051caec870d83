/*
 * Adapts the settings sheet to one that is only left, not confirmed, and turns WM_SETMESSAGESTRING
 * into a status bar prompt whose result is the previous prompt id.
 */
#include "Inc/CPtSheetSal.h"

CPtSheetSal::CPtSheetSal(const std::string& caption, Window* parent, int startPage)
    : CPtSheetS(caption, parent, startPage) {}

bool CPtSheetSal::OnInitDialog() {
  // Skips CPtSheetS::OnInitDialog, which would create the status bar itself and also set the
  // default focus.
  const bool result = PropertySheet::OnInitDialog();
  if (!CreateSheetStatusBar()) return false;
  Item(IDOK).EnableWindow(false);
  Item(IDOK).ShowWindow(false);
  Item(IDCANCEL).SetWindowText("Exit");
  return result;
}

bool CPtSheetSal::OnHelpInfo(const HelpInfo&) { return false; }

bool CPtSheetSal::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  if (msg == WM_SETMESSAGESTRING) {
    result = ShowPrompt(static_cast<unsigned>(w));
    return true;
  }
  return CPtSheetS::OnMessage(msg, w, l, result);
}

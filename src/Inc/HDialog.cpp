/*
 * Runs a settings dialog as a fixed sequence of virtual steps that derived screens override. Data
 * is loaded before the init and show steps, and on OK the collect steps finish before StoreData
 * runs and the dialog closes.
 */
#include "Inc/HDialog.h"

#include <cstdio>

#include "Inc/HelpRoute.h"
#include "platform/Host.h"
#include "platform/OkButton.h"

HDialog::HDialog(int templateId, std::uint8_t* image, Window* parent)
    : HStatusDialog(templateId, parent), image_(image) {}

bool HDialog::PromptsOnFocus(ControlKind kind) const {
  return HStatusDialog::PromptsOnFocus(kind) || kind == ControlKind::Button ||
         kind == ControlKind::Check || kind == ControlKind::Radio;
}

// The results of the init steps are ignored, so a step returning false does not stop the later
// ones.
bool HDialog::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  LoadData();
  InitStep1();
  InitStep2();
  InitStep3();
  InitStep4();
  InitStep5();
  ShowStep1();
  ShowStep2();
  ShowStep3();
  ShowStep4();
  return true;
}

void HDialog::OnOK() {
  if (!OkFromOkButton(*this)) return;
  CollectStep1();
  CollectStep2();
  CollectStep3();
  CollectStep4();
  StoreData();
  EndDialog(IDOK);
}

bool HDialog::OnHelpInfo(const HelpInfo& info) {
  ShowHelpContext(info.contextId ? info.contextId : HelpContextOf(TemplateId()));
  return true;
}

void HDialog::ShowHelpContext(unsigned context) { HtmlHelp(context); }

// Values start at column 29 (5 + 23 + 1) unless the label exceeds 23 characters; the line is cut
// at 159.
std::string HDialog::FormatPrintLine(const std::string& label, const std::string& value) {
  char line[160];
  std::snprintf(line, sizeof line, "%5s%-23s:%-20s", " ", label.c_str(), value.c_str());
  return line;
}

void HDialog::OnControlSetFocus(int id) { ShowPrompt(static_cast<unsigned>(id)); }

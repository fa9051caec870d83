#include "Inc/CPtSheetS.h"

#include <cstdio>

#include "Inc/FixedPitchFont.h"
#include "Inc/HStatusDialog.h"
#include "Inc/HelpRoute.h"
#include "dialogs/000_framework.h"
#include "platform/StringTable.h"

namespace {
// The text that stands for the "%1" of the numbered prompts.
std::string NumberPart(unsigned id, int first, int second) {
  char buf[64];
  if (id == 5651) {
    if (second)
      std::snprintf(buf, sizeof buf, "%02d - GROUP-%02d", first, second);
    else
      std::snprintf(buf, sizeof buf, "%02d", first);
  } else if (id >= 5652 && id <= 5667) {
    std::snprintf(buf, sizeof buf, "%03d - CH%03d", first, second);
  } else {
    if (second)
      std::snprintf(buf, sizeof buf, "%2d - %2d", first, second);
    else
      std::snprintf(buf, sizeof buf, "%2d", first);
  }
  return buf;
}

bool IsNumbered(unsigned id) {
  return id == 5651 || (id >= 5652 && id <= 5667) || (id >= 4063 && id <= 4068);
}

}  // namespace

CPtSheetS::CPtSheetS(const std::string& caption, Window* parent, int startPage)
    : PropertySheet(caption, parent, startPage) {
  showApply = false;
  showHelp = false;
}

bool CPtSheetS::CreateSheetStatusBar() {
  // A sheet may open before the start-up made the font (tests, hidden use).
  if (FixedPitchFont.face.empty()) CreateFixedPitchFont();
  SetWindowFont(FixedPitchFont);
  // The prompt pane starts empty; the key pane shows its sizing text.
  return CreateStatusBar({"", LoadStr(IDS_KEY_OPERATION)});
}

bool CPtSheetS::OnInitDialog() {
  const bool result = PropertySheet::OnInitDialog();
  if (!CreateSheetStatusBar()) return false;
  SetDefaultFocus();  // the active page's first field
  return result;
}

bool CPtSheetS::OnCommand(int id, unsigned code) {
  if (id == IDHELP) return true;  // the Help button does nothing
  return PropertySheet::OnCommand(id, code);
}

bool CPtSheetS::OnHelpInfo(const HelpInfo&) {
  const Window* page = GetActivePage();
  RouteHelp(HelpContextOf(page ? page->TemplateId() : TemplateId()), this);
  return true;
}

unsigned CPtSheetS::ShowPrompt(unsigned id, int first, int second) {
  return prompt_.Show(id, [&](std::string text) {
    if (IsNumbered(id)) {
      if (const auto at = text.find('%'); at != std::string::npos)
        text.replace(at, std::min<std::size_t>(2, text.size() - at), NumberPart(id, first, second));
    }
    return text;
  });
}

void CPtSheetS::ShowPromptArg(unsigned id, const std::string& arg) { prompt_.ShowArg(id, arg); }

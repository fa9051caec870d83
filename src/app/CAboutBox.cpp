/*
 * Fills the About dialog with the build's version, or a stored text if that cannot be parsed, then
 * sets fonts, colours and visibility. Later clicks on the link and help requests are handled as
 * they arrive.
 */
#include "app/CAboutBox.h"

#include <cstdio>

#include "platform/Host.h"
#include "platform/StringTable.h"

#ifndef KM31WIN_VERSION
// An empty version makes sscanf report no fields, so VersionText returns the fallback.
#define KM31WIN_VERSION ""
#endif

CAboutBox::CAboutBox(Window* parent) : Window(kTemplateId, parent) {}

std::string CAboutBox::FormatVersion(int major, int minor, int patch) {
  char buf[40];
  // 2, 5, 1 gives "2.05.01", while 2, 5, 0 gives "2.05".
  if (patch != 0)
    std::snprintf(buf, sizeof buf, "%d.%02d.%02d", major, minor, patch);
  else
    std::snprintf(buf, sizeof buf, "%d.%02d", major, minor);
  return buf;
}

std::string CAboutBox::VersionText(const char* buildVersion, const std::string& fallback) {
  int major = 0, minor = 0, patch = 0;
  // Two numbers are enough; patch then keeps its 0.
  if (!buildVersion || std::sscanf(buildVersion, "%d.%d.%d", &major, &minor, &patch) < 2)
    return fallback;
  return FormatVersion(major, minor, patch);
}

bool CAboutBox::OnInitDialog() {
  Window::OnInitDialog();
  const std::string version = VersionText(KM31WIN_VERSION, LoadStr(IDS_VERSION));
  SetDlgItemText(kTitleId, FormatInserts(LoadStr(kTitleId), version));
  auto courier = [](int points) {
    FontSpec f;
    f.face = "Courier New";
    f.points = points;
    return f;
  };
  Item(kTitleId).SetFont(courier(24));
  Item(1023).SetFont(courier(10));
  Item(1191).SetFont(courier(15));
  FontSpec link;
  link.face = WindowFont().face;
  link.height = 18;
  link.underline = true;
  Item(kLinkId).SetFont(link);
  Item(kLinkId).SetColors(RGB(0, 0, 255), GetSysColor(COLOR_BTNFACE));
  Item(kLinkId).SetCursorId(281);
  ShowItem(1191, true);
  ShowItem(1024, false);
  ShowItem(6781, true);
  return true;
}

bool CAboutBox::OnCommand(int id, unsigned code) {
  if (id == kLinkId && code == STN_CLICKED) {
    // The label's own text is what gets opened, so it must be a complete address.
    OpenUrl(GetDlgItemText(kLinkId));
    return true;
  }
  return Window::OnCommand(id, code);
}

bool CAboutBox::OnHelpInfo(const HelpInfo&) {
  HtmlHelp(1242044);
  return true;
}

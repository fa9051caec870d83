#pragma once
// The About box (dialog 166): title with the build's version, the maker's
// lines and a link that opens with the desktop's handler.
#include <string>

#include "dialogs/000_framework.h"
#include "platform/Window.h"

class CAboutBox : public Window {
 public:
  static constexpr int kTemplateId = IDD_ABOUT;
  static constexpr int kTitleId = IDC_ABOUT_TITLE;
  static constexpr int kLinkId = IDC_ABOUT_LINK;

  explicit CAboutBox(Window* parent = nullptr);
  bool OnInitDialog() override;
  bool OnCommand(int id, unsigned code) override;
  bool OnHelpInfo(const HelpInfo& info) override;

  // "%d.%02d.%02d", or "%d.%02d" when the third number is 0.
  static std::string FormatVersion(int major, int minor, int patch);
  // The version text of a "major.minor.patch" build version; fallback when
  // it cannot be read.
  static std::string VersionText(const char* buildVersion, const std::string& fallback);
};

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "DialogTemplate.h"
#include "ResStrings.h"
#include "dialogs/210_serial.h"
#include "dialogs/405_p25.h"

namespace {
// Each string id is written once: a second definition in another fragment
// would silently give way to the first.
TEST(ResourceTable, EveryStringIdIsDefinedOnce) {
  int count = 0;
  const ResStringEntry* all = AllResStrings(count);
  std::map<unsigned, std::string> first;
  std::string twice;
  for (int i = 0; i < count; ++i) {
    const auto [at, added] = first.emplace(all[i].id, all[i].fragment);
    if (!added)
      twice += std::to_string(all[i].id) + " in " + at->second + " and " + all[i].fragment + "\n";
  }
  EXPECT_EQ(twice, "");
}

// The windows whose controls have help topics but show no prompt of their own.
bool ShowsNoControlPrompts(int templateId) {
  return templateId == IDD_CONFIG         // no status bar
         || templateId == IDD_SLN_ALIAS;  // one prompt for the whole page
}

// F1 over a control opens its topic, and focus on it shows its prompt: a
// control with a help id has the string of its id.
TEST(ResourceTable, EveryControlWithAHelpIdHasItsPrompt) {
  int count = 0;
  const DialogTemplate* all = AllDialogTemplates(count);
  std::string missing;
  for (int i = 0; i < count; ++i) {
    if (ShowsNoControlPrompts(all[i].id)) continue;
    for (int k = 0; k < all[i].controlCount; ++k) {
      const ControlTemplate& c = all[i].controls[k];
      if (ControlHelpId(all[i], c) != 0 && !FindResString(static_cast<unsigned>(c.id)))
        missing +=
            "dialog " + std::to_string(all[i].id) + " control " + std::to_string(c.id) + "\n";
    }
  }
  EXPECT_EQ(missing, "");
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names an id header or fragment gives to ids.
std::vector<std::string> IdNames(const std::filesystem::path& path) {
  static const std::regex header(R"(^\s*(?:constexpr\s+\w+\s+)?([A-Za-z_]\w*)\s*=)");
  static const std::regex fragment(
      R"((?:KM_DIALOG|KM_CTL|KM_ITEM)\(\s*([A-Za-z_]\w*)|^\{([A-Za-z_]\w*),)");
  const std::regex& pattern = path.extension() == ".h" ? header : fragment;
  std::vector<std::string> names;
  std::istringstream lines(ReadFile(path));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("//", 0) == 0) continue;
    for (std::sregex_iterator m(line.begin(), line.end(), pattern), end; m != end; ++m)
      names.push_back((*m)[1].matched ? (*m)[1].str() : (*m)[2].str());
  }
  return names;
}

// One style for every id: IDD_ dialogs, IDC_ controls, IDS_ strings, ID_
// commands (and the platform's IDOK, IDCANCEL, IDHELP).
TEST(ResourceTable, EveryIdHeaderAndFragmentNamesItsIdsInOneStyle) {
  static const std::regex style(R"(^(IDD|IDC|IDS|ID)_[A-Z0-9_]+$|^IDOK$|^IDCANCEL$|^IDHELP$)");
  std::string other;
  int files = 0;
  for (const char* folder : {"dialogs", "strings", "menus"}) {
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(KM_SOURCE_DIR) / "res" / folder)) {
      ++files;
      for (const std::string& name : IdNames(entry.path()))
        if (!std::regex_match(name, style))
          other += entry.path().filename().string() + ": " + name + "\n";
    }
  }
  EXPECT_GT(files, 0) << "no resource fragments under " << KM_SOURCE_DIR;
  EXPECT_EQ(other, "");
}
}  // namespace

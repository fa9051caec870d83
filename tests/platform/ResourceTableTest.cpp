#include <gtest/gtest.h>

#include <map>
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
  return templateId == IDD_CONFIG             // no status bar
         || templateId == kSlnAliasTemplate;  // one prompt for the whole page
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

}  // namespace

/*
 * Checks the dialog template table by its ids, without creating a window. One test looks up named
 * dialog and control pairs through HasControl, the other walks the whole table for repeated ids.
 * Both only read the table, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DialogTemplate.h"
#include "dialogs/000_framework.h"

namespace {
bool HasControl(int dialogId, int ctrlId) {
  const DialogTemplate* t = FindDialogTemplate(dialogId);
  // An unknown dialog counts as a missing control, so a lost template fails the test instead of
  // dereferencing null.
  if (!t) return false;
  for (int i = 0; i < t->controlCount; ++i)
    if (t->controls[i].id == ctrlId) return true;
  return false;
}

struct NamedControl {
  const char* name;
  int dialog;
  int control;
};

class TemplateIds : public ::testing::TestWithParam<NamedControl> {};

// The names the screens use reach the controls the templates build.
TEST_P(TemplateIds, NameReachesItsTemplateControl) {
  EXPECT_TRUE(HasControl(GetParam().dialog, GetParam().control));
}

INSTANTIATE_TEST_SUITE_P(Shell, TemplateIds,
                         ::testing::Values(NamedControl{"PasswordEntry", IDD_PASSWORD,
                                                        IDC_PASSWORD_ENTRY},
                                           NamedControl{"AboutTitle", IDD_ABOUT, IDC_ABOUT_TITLE},
                                           NamedControl{"AboutLink", IDD_ABOUT, IDC_ABOUT_LINK},
                                           NamedControl{"BusyText", IDD_BUSY_NOTICE, IDC_BUSY_TEXT},
                                           NamedControl{"NoticeText", IDD_NOTICE, IDC_NOTICE_TEXT}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(TemplateTable, DialogIdsAndControlIdsAreEachUsedOnce) {
  int count = 0;
  const DialogTemplate* all = AllDialogTemplates(count);
  std::set<int> dialogs;
  for (int i = 0; i < count; ++i) {
    EXPECT_TRUE(dialogs.insert(all[i].id).second) << "dialog " << all[i].id << " twice";
    // The set is new for each dialog: two dialogs may share a control id, one dialog may not
    // repeat it.
    std::set<int> controls;
    for (int k = 0; k < all[i].controlCount; ++k) {
      const int id = all[i].controls[k].id;
      // IDC_STATIC may stand on several controls of one dialog, so it is left out.
      if (id == IDC_STATIC) continue;
      EXPECT_TRUE(controls.insert(id).second) << "dialog " << all[i].id << " control " << id;
    }
  }
}
}  // namespace

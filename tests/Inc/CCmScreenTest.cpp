/*
 * Checks that a screen can keep the clipboard out of a character-filtered field. One dialog is
 * opened with and without RefusePaste and given the same keys, and the text that reaches the model
 * tells whether the paste went through.
 */
#include <gtest/gtest.h>

#include <string>

#include "HeadlessTest.h"
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "model/ModelGlobals.h"
#include "platform/Host.h"

namespace {
namespace ccm_screen_test {
constexpr int kDlg = 153;
constexpr int kCode = 2111;

const ControlTemplate kControls[] = {
    {kCode, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, 10, 80, 12, 0},
    {IDOK, ControlKind::Button, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 30, 50, 14,
     0},
    {IDCANCEL, ControlKind::Button, "Cancel", WS_VISIBLE | WS_TABSTOP, 70, 30, 50, 14, 0},
};
// The closing 3 counts the entries of kControls.
const DialogTemplate kTemplate{kDlg, "Paste", "Courier New", 8, 0, 140, 60, kControls, 3};

struct Code {
  std::string text = "12";
};

// A screen whose digits field must not take pasted text.
class PasteScreen : public CCmScreen {
 public:
  explicit PasteScreen(bool refuse) : CCmScreen(kDlg, nullptr), refuse_(refuse) {
    UseTemplate(&kTemplate);
  }
  // Constructed before fields_, which is built over it.
  Code model;

 protected:
  void InitControls() override {
    if (refuse_) RefusePaste();
    Bind(fields_);
    fields_.ShowAll();
  }

 private:
  bool refuse_;
  BindingTable<Code> fields_{model,
                             {bind::Text(kCode, &Code::text, 8).CharClass(CharClass::Digits)}};
};

class RefusedPaste : public HeadlessTest, public ::testing::WithParamInterface<bool> {};

// Pasting bypasses the field's character class, so such screens refuse it.
TEST_P(RefusedPaste, CtrlVReachesTheFieldOnlyWhereAllowed) {
  const bool refuse = GetParam();
  DataModified = 0;
  // Letters, which the Digits class would refuse if typed, so finding them in the model proves
  // that pasting bypasses the class.
  host.SetClipboardText("AB");
  PasteScreen screen(refuse);
  ASSERT_TRUE(screen.Create());
  screen.InputFocus(kCode);
  // Starts the edit with the old text selected, so a paste replaces "12" instead of adding to it.
  screen.InputKey(VK_RETURN);
  // 0x16 is the control character that Ctrl+V produces.
  screen.InputChar(0x16, MOD_CONTROL);
  // Applies the field to the model; without it the pasted text would stay in the control.
  screen.InputKey(VK_RETURN);
  EXPECT_EQ(screen.model.text, refuse ? "12" : "AB");
  screen.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Screens, RefusedPaste, ::testing::Bool(),
                         [](const auto& tp) { return tp.param ? "Refused" : "Allowed"; });
}  // namespace ccm_screen_test
}  // namespace

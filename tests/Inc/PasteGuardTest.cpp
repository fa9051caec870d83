/*
 * Puts single messages through the paste filter: right button down, Ctrl+V as a key and its
 * character 0x16 must be caught, while plain V, a digit and Enter must pass.
 */
#include <gtest/gtest.h>

#include "Inc/PasteGuard.h"

TEST(PasteGuard, SwallowsTheRightButtonAndCtrlVOnly) {
  const struct {
    const char* name;
    Msg msg;
    bool swallowed;
  } cases[] = {
      {"RightButton", {nullptr, 5, WM_RBUTTONDOWN, 0, 0}, true},
      {"CtrlVKey", {nullptr, 5, WM_KEYDOWN, 'V', MOD_CONTROL}, true},
      {"CtrlVChar", {nullptr, 5, WM_CHAR, 0x16, 0}, true},
      {"PlainV", {nullptr, 5, WM_KEYDOWN, 'V', 0}, false},
      {"Digit", {nullptr, 5, WM_CHAR, '7', 0}, false},
      {"Enter", {nullptr, 5, WM_KEYDOWN, VK_RETURN, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRightClickOrPaste(c.msg), c.swallowed) << c.name;
}

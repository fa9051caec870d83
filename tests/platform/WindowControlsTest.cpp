#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "platform/Window.h"

namespace {
const ControlTemplate kEdit{10, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 40, 12, 0};
const DialogTemplate kOneEdit{190, "Grows", "", 8, 0, 100, 40, &kEdit, 1};

// Adds controls at run time from a handler, as the progress dialog does
// while a notification of another control is being processed.
class Grows : public Window {
 public:
  Grows() { UseTemplate(&kOneEdit); }
  bool OnCommand(int id, unsigned code) override {
    if (id == 10 && code == EN_CHANGE)
      for (int i = 0; i < 64; ++i)
        AddControl({100 + i, ControlKind::Progress, "", WS_VISIBLE, 0, 0, 10, 10, 0});
    return Window::OnCommand(id, code);
  }
};

class WindowControls : public HeadlessTest {};

TEST_F(WindowControls, ControlStateStaysPutWhenControlsAreAdded) {
  Grows w;
  w.Create();
  const ControlState* edit = w.FindControl(10);
  w.InputFocus(10);
  w.InputText("7");  // the handler adds controls during the edit's processing
  EXPECT_EQ(w.FindControl(10), edit);
  EXPECT_EQ(w.GetDlgItemText(10), "7");
  ASSERT_NE(w.FindControl(163), nullptr);
}
}  // namespace

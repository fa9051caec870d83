#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "TestDialog.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace {
const ControlTemplate kControls[] = {
    {101, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 60, 12, 0},
    {102, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP, 0, 20, 60, 12, 0},
};
const DialogTemplate kTemplate = TestDialog(9101, "Focus", 100, 60, kControls);

// Field 101 refuses to be left: it says so and takes the focus back.
class RefusingWindow : public Window {
 public:
  explicit RefusingWindow(HeadlessHost& host) : host_(host) { UseTemplate(&kTemplate); }
  bool OnCommand(int id, unsigned code) override {
    if (id == 101 && code == EN_KILLFOCUS) {
      answer = ShowMessageBox("Out of range", flags);
      boxesInsideHandler = host_.MessageBoxes().size();
      GotoDlgCtrl(101);
      return true;
    }
    return Window::OnCommand(id, code);
  }
  unsigned flags = MB_OK | MB_ICONEXCLAMATION;
  int answer = 0;
  std::size_t boxesInsideHandler = 99;

 private:
  HeadlessHost& host_;
};

class FocusChangeTest : public HeadlessTest {};

TEST_F(FocusChangeTest, BoxOfAKillFocusHandlerShowsAfterTheFocusMoved) {
  RefusingWindow w(host);
  w.Create();
  w.GotoDlgCtrl(101);
  host.ExpectMessageBox(IDOK, "Out of range");
  w.InputFocus(102);
  EXPECT_EQ(w.boxesInsideHandler, 0u);
  EXPECT_EQ(w.answer, IDOK);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(w.GetFocus(), 101);
}

TEST_F(FocusChangeTest, QuestionsAreAskedWhereTheyAreRaised) {
  RefusingWindow w(host);
  w.flags = MB_YESNO | MB_ICONQUESTION;
  w.Create();
  w.GotoDlgCtrl(101);
  host.ExpectMessageBox(IDYES, "Out of range");
  w.InputFocus(102);
  EXPECT_EQ(w.boxesInsideHandler, 1u);
  EXPECT_EQ(w.answer, IDYES);
}
}  // namespace

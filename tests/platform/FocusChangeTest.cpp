/*
 * Moves the focus between dialog controls on a headless host and checks what happens at the moment
 * a control loses it. One window shows a message box from its kill-focus handler and takes the
 * focus back; the flags of the box settle whether it shows inside the handler or after it. The
 * other window opens a cell editor above a grid, and a table of actions shows which of them make
 * the editor give up the focus before they are handled. Both windows note what they saw in public
 * members, which the tests read once the input call has returned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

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
      // A box with a lone OK button can be answered with IDOK before it is shown, but a yes/no box
      // has to be shown first, since the handler needs the real answer.
      answer = ShowMessageBox("Out of range", flags);
      // Counted straight after the call: 0 means the box was put off, 1 that it was shown inside
      // the handler.
      boxesInsideHandler = host_.MessageBoxes().size();
      GotoDlgCtrl(101);
      return true;
    }
    return Window::OnCommand(id, code);
  }
  unsigned flags = MB_OK | MB_ICONEXCLAMATION;
  int answer = 0;
  // No test expects 99, so a handler that never ran fails the check instead of passing as 0.
  std::size_t boxesInsideHandler = 99;

 private:
  HeadlessHost& host_;
};

class FocusChangeTest : public HeadlessTest {};

TEST_F(FocusChangeTest, BoxOfAKillFocusHandlerShowsAfterTheFocusMoved) {
  RefusingWindow w(host);
  w.Create();
  // Field 101 must hold the focus first, or moving to 102 would raise no EN_KILLFOCUS from it.
  w.GotoDlgCtrl(101);
  host.ExpectMessageBox(IDOK, "Out of range");
  w.InputFocus(102);
  EXPECT_EQ(w.boxesInsideHandler, 0u);
  EXPECT_EQ(w.answer, IDOK);
  // No pump is called here: the box that was put off has to be shown before InputFocus returns.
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

namespace {
const ControlTemplate kCellControls[] = {
    {201, ControlKind::Grid, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 100, 40, 0},
    {202, ControlKind::Edit, "", WS_TABSTOP, 0, 0, 20, 10, 0},  // the cell editor
    {203, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP, 0, 44, 60, 12, 0},
    {205, ControlKind::Button, "&Keep", WS_VISIBLE | WS_TABSTOP, 0, 60, 40, 14, 0},
    {204, ControlKind::Check, "&Wide", WS_VISIBLE | WS_TABSTOP, 88, 60, 40, 14, 0},
};
const DialogTemplate kCellTemplate = TestDialog(9102, "Cells", 140, 80, kCellControls);

// Logs when its cell editor lets go of the keys and when a command acts.
class CellWindow : public Window {
 public:
  explicit CellWindow(WindowKind kind) : kind_(kind) { UseTemplate(&kCellTemplate); }
  WindowKind Kind() const override { return kind_; }
  // The editor's template entry lacks WS_VISIBLE, so it is placed and shown before it gets the
  // focus. Without the focus it could not send the EN_KILLFOCUS that logs the commit.
  void OpenEditor() {
    Item(202).MoveWindowPixels(201, 10, 10, 40, 16);
    Item(202).ShowWindow(true);
    GotoDlgCtrl(202);
  }
  bool OnCommand(int id, unsigned code) override {
    if (id == 202 && code == EN_KILLFOCUS) log += "commit;";
    if (code == BN_CLICKED) log += "command " + std::to_string(id) + ";";
    return true;
  }
  bool OnMessage(unsigned msg, WPARAM, LPARAM, LRESULT&) override {
    if (msg == WM_CLOSE) log += "close;";
    return true;
  }
  // Order is what counts: "commit;command 205;" says the editor lost the focus before the command
  // ran.
  std::string log;

 private:
  WindowKind kind_;
};

// A frame's menu command, a push button however pressed and a close find
// the cell's value committed; other notices leave the editor open.
TEST_F(FocusChangeTest, ACommandEndsAnOpenCellEditorFirst) {
  // The last case expects an empty log: EN_CHANGE from 203 matches neither test in OnCommand, so a
  // "commit;" there would mean the notice had closed the editor.
  const struct {
    const char* name;
    WindowKind kind;
    std::function<void(CellWindow&)> act;
    const char* log;
  } cases[] = {
      {"a frame's menu command", WindowKind::Frame,
       [](CellWindow& w) { w.NotifyParentCommand(40001, BN_CLICKED); }, "commit;command 40001;"},
      {"a push button by its mnemonic", WindowKind::Dialog,
       [](CellWindow& w) { w.InputKey('K', MOD_ALT); }, "commit;command 205;"},
      {"a check box by its mnemonic", WindowKind::Dialog,
       [](CellWindow& w) { w.InputKey('W', MOD_ALT); }, "commit;command 204;"},
      {"the close", WindowKind::Dialog, [](CellWindow& w) { w.WindowProc(WM_CLOSE, 0, 0); },
       "commit;close;"},
      {"an edit's own notice", WindowKind::Dialog,
       [](CellWindow& w) { w.NotifyParentCommand(203, EN_CHANGE); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window for each case starts with an empty log and an editor that is still closed.
    CellWindow w(c.kind);
    w.Create();
    w.OpenEditor();
    c.act(w);
    EXPECT_EQ(w.log, c.log);
  }
}
}  // namespace

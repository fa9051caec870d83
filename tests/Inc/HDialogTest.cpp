#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "Inc/CEnterCombo.h"
#include "Inc/CTypedEdit.h"
#include "Inc/HDialog.h"
#include "platform/StringTable.h"

namespace {
constexpr int kDlg = 150;
constexpr int kCode = 2001, kList = 2002, kCheck = 2003;

const ControlTemplate kControls[] = {
    {kCode, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, 10, 40, 12, KM_HELP},
    {kList, ControlKind::Combo, "", WS_VISIBLE | WS_TABSTOP, 10, 30, 60, 80, KM_HELP},
    {kCheck, ControlKind::Check, "Flag", WS_VISIBLE | WS_TABSTOP, 10, 50, 60, 12, 0},
    {IDOK, ControlKind::Button, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 70, 50, 14,
     0},
    {IDCANCEL, ControlKind::Button, "Cancel", WS_VISIBLE | WS_TABSTOP, 70, 70, 50, 14, 0},
};
const DialogTemplate kTemplate{kDlg, "Test Screen", "Courier New", 8, 0, 140, 90, kControls, 5};

struct Model {
  int code = 1234;
  int choice = 1;
  int flag = 0;
};

// A screen written the way the settings screens are: model loaded on
// opening, each change applied to a working copy, stored only on OK.
class TestScreen : public HDialog {
 public:
  explicit TestScreen(Model* model) : HDialog(kDlg, model) { UseTemplate(&kTemplate); }

  void LoadData() override { work = *static_cast<Model*>(Data()); }
  bool InitStep1() override {
    code.Subclass(*this, kCode);
    code.SetCharClass(11);
    code.SetMaxLength(3);
    list.Subclass(*this, kList);
    for (const char* t : {"Off", "On", "Auto"}) list.AddString(t);
    return true;
  }
  void ShowStep1() override {
    code.SetWindowText(std::to_string(work.code));
    code.SetStateReadOnly();
    list.SetCurSel(work.choice);
    CheckDlgButton(kCheck, work.flag);
  }
  void CollectStep1() override {
    work.choice = list.GetCurSel();
    work.flag = IsDlgButtonChecked(kCheck);
  }
  void StoreData() override {
    *static_cast<Model*>(Data()) = work;
    ++stores;
  }
  bool OnCommand(int id, unsigned cmd) override {
    if (id >= kCode && id <= kCheck && IsSetFocusNotification(id, cmd)) {
      OnControlSetFocus(id);
      return true;
    }
    if (id == kCode && cmd == EN_KILLFOCUS) ApplyCode();
    return HDialog::OnCommand(id, cmd);
  }
  bool PreTranslateMessage(Msg& m) override {
    if (m.ctrlId == kCode && m.message == WM_KEYDOWN && m.wParam == VK_RETURN) ApplyCode();
    return HDialog::PreTranslateMessage(m);
  }
  void ApplyCode() {
    if (!code.IsChanged()) return;
    code.ClearChanged();
    work.code = std::stoi("0" + code.GetWindowText());
  }

  Model work;
  CTypedEdit code;
  CEnterCombo list;
  int stores = 0;
};

class HDialogTest : public HeadlessTest {
 protected:
  ScopedStringOverride strings{{
      {kCode, "Enter the code(000-999)\n<ENTER>"},
      {kList, "Select the mode\n<SELECT>\nnot shown"},
      {kCheck, "Switch the flag"},
  }};
  Model model;
  TestScreen screen{&model};
};

TEST_F(HDialogTest, FocusShowsPromptAndKeyHintOfTheControlString) {
  screen.Create();
  // The first field takes the focus when the screen opens.
  EXPECT_EQ(screen.GetFocus(), kCode);
  EXPECT_EQ(screen.StatusText(0), "Enter the code(000-999)");
  EXPECT_EQ(screen.StatusText(1), "<ENTER>");

  screen.InputKey(VK_TAB);
  EXPECT_EQ(screen.StatusText(0), "Select the mode");
  EXPECT_EQ(screen.StatusText(1), "<SELECT>");  // the third line is not shown

  screen.InputFocus(kCheck);
  EXPECT_EQ(screen.StatusText(0), "Switch the flag");
  EXPECT_EQ(screen.StatusText(1), "");  // no newline empties the key pane

  screen.ShowPrompt(kList);
  EXPECT_EQ(screen.ShowPrompt(0), static_cast<unsigned>(kList));
  EXPECT_EQ(screen.StatusText(0), "");
  EXPECT_EQ(screen.StatusText(1), "<SELECT>");  // id 0 leaves the key pane

  screen.ShowPrompt(kCode);
  screen.ShowPrompt(60001);  // no such string: nothing changes
  EXPECT_EQ(screen.StatusText(0), "Enter the code(000-999)");
  EXPECT_EQ(screen.LastPromptId(), 60001u);
}

TEST_F(HDialogTest, OpensWithTheIdlePromptAndAnEmptyKeyPane) {
  const ControlTemplate label{-1, ControlKind::Static, "text", WS_VISIBLE, 0, 0, 50, 10, 0};
  const DialogTemplate t{151, "Plain", "Courier New", 8, 0, 100, 40, &label, 1};
  HStatusDialog plain(151);
  plain.UseTemplate(&t);
  plain.Create();
  ASSERT_TRUE(plain.HasStatusBar());
  EXPECT_EQ(plain.StatusText(0),
            "F1 for Help   F2 for Next Group   F3 for DCS Complement   F10 for Menus");
  EXPECT_EQ(plain.StatusText(1), "");
}

TEST_F(HDialogTest, TypedFieldRefusesAndCutsToItsLength) {
  screen.Create();
  // Refused characters change nothing and make no sound.
  screen.InputText("a-.");
  EXPECT_EQ(screen.code.GetWindowText(), "1234");
  EXPECT_TRUE(screen.code.IsIdle());
  // Enter starts an edit: cut to the maximum length, all selected.
  screen.InputKey(VK_RETURN);
  EXPECT_FALSE(screen.code.IsIdle());
  EXPECT_EQ(screen.code.GetWindowText(), "123");
  // The first accepted character replaces the selection; the length holds.
  screen.InputText("9876");
  EXPECT_EQ(screen.code.GetWindowText(), "987");
  screen.InputKey(VK_RETURN);
  EXPECT_TRUE(screen.code.IsIdle());
  EXPECT_EQ(screen.work.code, 987);
  EXPECT_FALSE(screen.code.IsChanged());  // the owner took the value
  EXPECT_TRUE(host.Beeps().empty());
  EXPECT_FALSE(screen.IsEnded());  // Enter in a field neither stores nor closes
  EXPECT_EQ(screen.stores, 0);
}

TEST_F(HDialogTest, EscapeDuringAnEditRestoresTheText) {
  screen.Create();
  screen.InputText("5");
  EXPECT_EQ(screen.code.GetWindowText(), "5");
  screen.InputKey(VK_ESCAPE);
  EXPECT_EQ(screen.code.GetWindowText(), "1234");
  EXPECT_EQ(screen.code.IsEscapeConsumed(), 1);
  EXPECT_FALSE(screen.code.IsChanged());
  // Esc then closes the screen as Cancel does: nothing stored.
  EXPECT_TRUE(screen.IsEnded());
  EXPECT_EQ(screen.Result(), IDCANCEL);
  EXPECT_EQ(screen.stores, 0);
  EXPECT_EQ(model.code, 1234);
}

TEST_F(HDialogTest, LeavingAnEditedFieldAppliesIt) {
  screen.Create();
  screen.InputText("42");
  screen.InputKey(VK_TAB);
  EXPECT_EQ(screen.work.code, 42);
  EXPECT_EQ(model.code, 1234);  // not stored before OK
}

TEST_F(HDialogTest, OkStoresOnlyWhenTheOkButtonHasTheFocus) {
  host.ExpectModal(kDlg, [](Window& w) {
    w.InputText("7");
    w.InputFocus(kList);
    w.InputKey(VK_RETURN);  // Enter opens the list instead of closing
    EXPECT_TRUE(w.Item(kList).GetDroppedState());
    w.InputKey(VK_DOWN);
    w.InputKey(VK_RETURN);
    EXPECT_FALSE(w.IsEnded());
    w.InputClick(kCheck);
    // The OK command with the focus elsewhere does nothing.
    w.NotifyParentCommand(IDOK, BN_CLICKED);
    EXPECT_FALSE(w.IsEnded());
    w.InputFocus(IDOK);
    w.InputKey(VK_RETURN);
  });
  EXPECT_EQ(screen.DoModal(), IDOK);
  EXPECT_EQ(screen.stores, 1);
  EXPECT_EQ(model.code, 7);
  EXPECT_EQ(model.choice, 2);
  EXPECT_EQ(model.flag, 1);
}

TEST_F(HDialogTest, ClickingOkStores) {
  host.ExpectModal(kDlg, [](Window& w) { w.InputClick(IDOK); });
  EXPECT_EQ(screen.DoModal(), IDOK);
  EXPECT_EQ(screen.stores, 1);
}

TEST_F(HDialogTest, CancelStoresNothing) {
  host.ExpectModal(kDlg, [](Window& w) {
    w.InputText("8");
    w.InputKey(VK_TAB);
    w.InputClick(kCheck);
    w.InputClick(IDCANCEL);
  });
  EXPECT_EQ(screen.DoModal(), IDCANCEL);
  EXPECT_EQ(screen.stores, 0);
  EXPECT_EQ(model.code, 1234);
  EXPECT_EQ(model.flag, 0);
}

TEST_F(HDialogTest, HelpContextOfControlElseOfTheDialog) {
  screen.Create();
  screen.InputKey(VK_F1);  // over the code field
  screen.InputFocus(kCheck);
  screen.InputKey(VK_F1);   // the check box has no help id
  screen.InputHelp(kList);  // WM_HELP over the list
  const unsigned dlg = static_cast<unsigned>(kDlg);
  EXPECT_EQ(host.HelpContexts(),
            (std::vector<unsigned>{0x80000000u + (dlg << 16) + kCode, 0x20000u + dlg,
                                   0x80000000u + (dlg << 16) + kList}));
}

TEST(HelpIdRule, MatchesTheWorkedExample) {
  const ControlTemplate ctl{2010, ControlKind::Combo, "", 0, 0, 0, 0, 0, KM_HELP};
  const DialogTemplate dlg{102, "", "", 8, 0, 0, 0, &ctl, 1};
  EXPECT_EQ(ControlHelpId(dlg, ctl), 0x806607DAu);
}

TEST(FormatPrintLine, PadsLabelAndValue) {
  HDialog d(0, nullptr);
  EXPECT_EQ(d.FormatPrintLine("Label", "On"), "     Label                  :On                  ");
}
}  // namespace

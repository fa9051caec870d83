#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "Inc/BindingTable.h"
#include "Inc/CTypedEdit.h"
#include "Inc/HDialog.h"
#include "TestDialog.h"
#include "platform/StringTable.h"

namespace {
namespace hdialog_test {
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
const DialogTemplate kTemplate = TestDialog(kDlg, "Test Screen", 140, 90, kControls);

// The screen's model: a code word, a choice and a flag at the start of an image.
struct Model {
  int code = 1234;
  int choice = 1;
  int flag = 0;
  void LoadFromImage(const std::uint8_t* img) {
    code = img[0] << 8 | img[1];
    choice = img[2];
    flag = img[3];
  }
  void StoreToImage(std::uint8_t* img) const {
    img[0] = static_cast<std::uint8_t>(code >> 8);
    img[1] = static_cast<std::uint8_t>(code);
    img[2] = static_cast<std::uint8_t>(choice);
    img[3] = static_cast<std::uint8_t>(flag);
  }
};

const char* const kModes[] = {"Off", "On", "Auto", nullptr};

// A screen written the way the settings screens are: model loaded on
// opening, its fields bound to the controls, stored only on OK.
class TestScreen : public HDialog {
 public:
  explicit TestScreen(std::uint8_t* image) : HDialog(kDlg, image) { UseTemplate(&kTemplate); }

  void LoadData() override { work.LoadFromImage(Image()); }
  bool InitStep1() override {
    Bind(fields);
    return true;
  }
  void ShowStep1() override {
    fields.ShowAll();
    Code().SetStateReadOnly();
  }
  void StoreData() override {
    work.StoreToImage(Image());
    ++stores;
  }
  CTypedEdit& Code() { return *fields.Entry(kCode); }

  Model work;
  BindingTable<Model> fields{
      work,
      {
          bind::Number(kCode, &Model::code, 0, 999).CharClass(CharClass::Digits),
          bind::Choice(kList, &Model::choice, kModes),
          bind::Check(kCheck, &Model::flag),
      }};
  int stores = 0;
};

class HDialogTest : public HeadlessTest {
 protected:
  ScopedStringOverride strings{{
      {kCode, "Enter the code(000-999)\n<ENTER>"},
      {kList, "Select the mode\n<SELECT>\nnot shown"},
      {kCheck, "Switch the flag"},
  }};
  std::uint8_t image[4] = {0x04, 0xD2, 1, 0};  // code 1234, choice 1, flag 0
  TestScreen screen{image};
  Model Stored() const {
    Model m;
    m.LoadFromImage(image);
    return m;
  }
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
  EXPECT_EQ(screen.Code().GetWindowText(), "1234");
  EXPECT_TRUE(screen.Code().IsIdle());
  // Enter starts an edit: cut to the maximum length, all selected.
  screen.InputKey(VK_RETURN);
  EXPECT_FALSE(screen.Code().IsIdle());
  EXPECT_EQ(screen.Code().GetWindowText(), "123");
  // The first accepted character replaces the selection; the length holds.
  screen.InputText("9876");
  EXPECT_EQ(screen.Code().GetWindowText(), "987");
  screen.InputKey(VK_RETURN);
  EXPECT_TRUE(screen.Code().IsIdle());
  EXPECT_EQ(screen.work.code, 987);
  EXPECT_FALSE(screen.Code().IsChanged());  // the owner took the value
  EXPECT_TRUE(host.Beeps().empty());
  EXPECT_FALSE(screen.IsEnded());  // Enter in a field neither stores nor closes
  EXPECT_EQ(screen.stores, 0);
}

TEST_F(HDialogTest, EscapeDuringAnEditRestoresTheText) {
  screen.Create();
  screen.InputText("5");
  EXPECT_EQ(screen.Code().GetWindowText(), "5");
  screen.InputKey(VK_ESCAPE);
  EXPECT_EQ(screen.Code().GetWindowText(), "1234");
  EXPECT_EQ(screen.Code().IsEscapeConsumed(), 1);
  EXPECT_FALSE(screen.Code().IsChanged());
  // Esc then closes the screen as Cancel does: nothing stored.
  EXPECT_TRUE(screen.IsEnded());
  EXPECT_EQ(screen.Result(), IDCANCEL);
  EXPECT_EQ(screen.stores, 0);
  EXPECT_EQ(Stored().code, 1234);
}

TEST_F(HDialogTest, LeavingAnEditedFieldAppliesIt) {
  screen.Create();
  screen.InputText("42");
  screen.InputKey(VK_TAB);
  EXPECT_EQ(screen.work.code, 42);
  EXPECT_EQ(Stored().code, 1234);  // not stored before OK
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
  EXPECT_EQ(Stored().code, 7);
  EXPECT_EQ(Stored().choice, 2);
  EXPECT_EQ(Stored().flag, 1);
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
  EXPECT_EQ(Stored().code, 1234);
  EXPECT_EQ(Stored().flag, 0);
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
}  // namespace hdialog_test
}  // namespace

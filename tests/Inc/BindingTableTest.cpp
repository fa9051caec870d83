#include <gtest/gtest.h>

#include <string>

#include "HeadlessTest.h"
#include "Inc/BindingTable.h"
#include "Inc/CPtSheetS.h"
#include "Inc/HStatusDialog.h"
#include "model/ModelGlobals.h"
#include "platform/PropertyPage.h"
#include "platform/StringTable.h"

namespace {
constexpr int kDlg = 152;
constexpr int kLevel = 2101, kDelay = 2102, kName = 2103, kMode = 2104, kBell = 2105;

const ControlTemplate kControls[] = {
    {kLevel, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, 10, 40, 12, KM_HELP},
    {kDelay, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, 26, 40, 12, KM_HELP},
    {kName, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, 42, 80, 12, KM_HELP},
    {kMode, ControlKind::Combo, "", WS_VISIBLE | WS_TABSTOP, 10, 58, 60, 80, KM_HELP},
    {kBell, ControlKind::Check, "Bell", WS_VISIBLE | WS_TABSTOP, 10, 74, 60, 12, KM_HELP},
    {IDOK, ControlKind::Button, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 90, 50, 14,
     0},
    {IDCANCEL, ControlKind::Button, "Cancel", WS_VISIBLE | WS_TABSTOP, 70, 90, 50, 14, 0},
};
const DialogTemplate kTemplate{kDlg, "Bound", "Courier New", 8, 0, 140, 110, kControls, 7};

struct Settings {
  std::uint8_t level = 5;  // 0-15, refused outside
  int delay = 30;          // 10-90, clamped
  std::string name = "BASE";
  int mode = 2;  // stored 1-3, shown as items 0-2
  int bell = 0;
};

const char* const kModes[] = {"Low", "Mid", "High", nullptr};

// A plain screen: its template, one table and one rule of its own (the
// bell is only available in mode 3).
class BoundScreen : public HStatusDialog {
 public:
  BoundScreen() : HStatusDialog(kDlg) { UseTemplate(&kTemplate); }
  bool OnInitDialog() override {
    HStatusDialog::OnInitDialog();
    Bind(fields);
    fields.ShowAll();
    EnableBell();
    return true;
  }
  bool OnCommand(int id, unsigned code) override {
    if (id == kMode && code == CBN_SELCHANGE) EnableBell();  // sees the applied value
    return HStatusDialog::OnCommand(id, code);
  }
  void OnOK() override {
    if (GetFocus() == IDOK) EndDialog(IDOK);  // Enter in a field never closes
  }
  void EnableBell() { EnableItem(kBell, model.mode == 3); }

  Settings model;
  BindingTable<Settings> fields{model,
                                {
                                    bind::Number(kLevel, &Settings::level, 0, 15),
                                    bind::Number(kDelay, &Settings::delay, 10, 90, Refusal::Clamp),
                                    bind::Text(kName, &Settings::name, 6),
                                    bind::Choice(kMode, &Settings::mode, kModes, 1),
                                    bind::Check(kBell, &Settings::bell),
                                }};
};

class BindingTableTest : public HeadlessTest {
 protected:
  void SetUp() override {
    DataModified = 0;
    screen.Create();
  }
  // Types text into field id and leaves it by Tab.
  void Enter(int id, const std::string& text) {
    screen.InputFocus(id);
    screen.InputText(text);
    screen.InputKey(VK_TAB);
  }
  ScopedStringOverride strings{{
      {kLevel, "Level(0-15)\n<ENTER>"},
      {kMode, "Select the mode\n<SELECT>"},
      {7000, "Out of range"},
  }};
  BoundScreen screen;
};

TEST_F(BindingTableTest, ControlsShowTheModelWhenTheScreenOpens) {
  EXPECT_EQ(screen.GetDlgItemText(kLevel), "5");
  EXPECT_EQ(screen.GetDlgItemText(kDelay), "30");
  EXPECT_EQ(screen.GetDlgItemText(kName), "BASE");
  EXPECT_EQ(screen.Item(kMode).GetCount(), 3);
  EXPECT_EQ(screen.Item(kMode).GetCurSel(), 1);
  EXPECT_EQ(screen.IsDlgButtonChecked(kBell), 0);
  EXPECT_EQ(screen.fields.Entry(kLevel)->MaxLength(), 2);
  EXPECT_EQ(screen.fields.Entry(kName)->CharClass(), 4);
}

TEST_F(BindingTableTest, FocusShowsThePromptOfTheControl) {
  screen.InputFocus(kMode);
  EXPECT_EQ(screen.StatusText(0), "Select the mode");
  EXPECT_EQ(screen.StatusText(1), "<SELECT>");
  screen.InputFocus(kLevel);
  EXPECT_EQ(screen.StatusText(0), "Level(0-15)");
}

struct EntryCase {
  const char* name;
  int id;
  const char* typed;
  const char* shown;  // the field after it was left
  bool beeps;
};

class BoundEntry : public BindingTableTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(BoundEntry, LeavingTheFieldAppliesParsesAndShowsTheStoredValue) {
  const EntryCase& c = GetParam();
  Enter(c.id, c.typed);
  EXPECT_EQ(screen.GetDlgItemText(c.id), c.shown);
  EXPECT_EQ(host.Beeps().size(), c.beeps ? 1u : 0u);
  EXPECT_EQ(DataModified, c.beeps ? 0 : 1);
  EXPECT_FALSE(screen.fields.Entry(c.id)->IsChanged());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BoundEntry,
    ::testing::Values(EntryCase{"InRange", kLevel, "12", "12", false},
                      EntryCase{"AboveRangeRefused", kLevel, "16", "5", true},
                      EntryCase{"BlankRefused", kLevel, " ", "5", true},
                      EntryCase{"BelowRangeClamped", kDelay, "5", "10", false},
                      EntryCase{"AboveRangeClamped", kDelay, "99", "90", false},
                      EntryCase{"TextCutToItsLength", kName, "ABCDEFGH", "ABCDEF", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BindingTableTest, EnterAppliesTheFieldAndLeavesTheScreenOpen) {
  screen.InputFocus(kLevel);
  screen.InputText("9");
  screen.InputKey(VK_RETURN);
  EXPECT_EQ(screen.model.level, 9);
  EXPECT_FALSE(screen.IsEnded());
}

TEST_F(BindingTableTest, DoubleClickAppliesAPendingChange) {
  screen.InputFocus(kDelay);
  screen.InputText("45");
  screen.InputDoubleClick(kDelay);
  EXPECT_EQ(screen.model.delay, 45);
}

TEST_F(BindingTableTest, SelectionAndClickReachTheModelBeforeTheScreensRule) {
  EXPECT_FALSE(screen.Item(kBell).IsWindowEnabled());
  screen.InputSelect(kMode, 2);
  EXPECT_EQ(screen.model.mode, 3);  // item 2 plus the offset
  EXPECT_TRUE(screen.Item(kBell).IsWindowEnabled());
  screen.InputClick(kBell);
  EXPECT_EQ(screen.model.bell, 1);
  EXPECT_EQ(DataModified, 1);
}

// The same screen whose level shows a message when refused.
class StrictScreen : public BoundScreen {
 public:
  bool OnInitDialog() override {
    HStatusDialog::OnInitDialog();
    Bind(strict);
    strict.ShowAll();
    return true;
  }
  BindingTable<Settings> strict{
      model, {bind::Number(kLevel, &Settings::level, 0, 15).RefusalMessage(7000)}};
};

TEST_F(BindingTableTest, RefusalMessageIsShownInsteadOfTheBeep) {
  host.ExpectMessageBox(IDOK, "Out of range");
  StrictScreen strict;
  strict.Create();
  strict.InputFocus(kLevel);
  strict.InputText("77");
  strict.InputKey(VK_RETURN);
  EXPECT_EQ(strict.model.level, 5);
  EXPECT_EQ(strict.GetDlgItemText(kLevel), "5");
  EXPECT_TRUE(host.Beeps().empty());
  EXPECT_EQ(host.MessageBoxes().size(), 1u);
}
// A page of a settings sheet hosts a table the same way.
const ControlTemplate kPageControls[] = {
    {kLevel, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, 10, 40, 12, KM_HELP},
    {kMode, ControlKind::Combo, "", WS_VISIBLE | WS_TABSTOP, 10, 30, 60, 80, KM_HELP},
};
const DialogTemplate kPageTemplate{153, "Page", "Courier New", 9, DS_CHILD,
                                   140, 60,     kPageControls, 2};

class BoundPage : public PropertyPage {
 public:
  BoundPage() : PropertyPage(153) { UseTemplate(&kPageTemplate); }
  bool OnInitDialog() override {
    PropertyPage::OnInitDialog();
    fields.Attach(*this);
    fields.ShowAll();
    return true;
  }
  Settings model;
  BindingTable<Settings> fields{model,
                                {
                                    bind::Number(kLevel, &Settings::level, 0, 15),
                                    bind::Choice(kMode, &Settings::mode, kModes, 1),
                                }};
};

TEST_F(BindingTableTest, PageOfASheetAppliesItsFields) {
  BoundPage page;
  CPtSheetS sheet("Sheet");
  sheet.AddPage(&page);
  sheet.Create();
  EXPECT_EQ(page.GetDlgItemText(kLevel), "5");
  page.InputFocus(kLevel);
  page.InputText("14");
  sheet.InputKey(VK_TAB);
  EXPECT_EQ(page.model.level, 14);
  page.InputSelect(kMode, 0);
  EXPECT_EQ(page.model.mode, 1);
}
}  // namespace

/*
 * Drives binding tables through simulated focus, typing, selection and clicks, and checks both
 * directions of the data path. Opening a screen binds its table to the window, and ShowAll then
 * fills the controls from the model; input travels back through the row's range or list into the
 * model, after which the enabling and showing conditions follow. The global DataModified tells
 * whether a change was accepted, and the host records beeps, message boxes and errors. The same
 * rows are tried on a plain dialog and on a page inside a sheet.
 */
#include <gtest/gtest.h>

#include <string>

#include "HeadlessTest.h"
#include "Inc/BindingTable.h"
#include "Inc/CPtSheetS.h"
#include "Inc/ComboLists.h"
#include "Inc/HSettingsPage.h"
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
// The closing 7 is the number of entries in kControls and has to change with the array.
const DialogTemplate kTemplate{kDlg, "Bound", "Courier New", 8, 0, 140, 110, kControls, 7};

// Tests rely on these defaults: level 5 comes back after a refusal, and mode 2 leaves the bell
// disabled.
struct Settings {
  std::uint8_t level = 5;  // 0-15, refused outside
  int delay = 30;          // 10-90, clamped
  std::string name = "BASE";
  int mode = 2;  // stored 1-3, shown as items 0-2
  int bell = 0;
};

// The null pointer ends the list, so the combo gets three items.
const char* const kModes[] = {"Low", "Mid", "High", nullptr};

// A plain screen: its template and one table (the bell is only available
// in mode 3).
class BoundScreen : public HStatusDialog {
 public:
  BoundScreen() : HStatusDialog(kDlg) { UseTemplate(&kTemplate); }
  bool OnInitDialog() override {
    HStatusDialog::OnInitDialog();
    Bind(fields);
    fields.ShowAll();
    return true;
  }
  void OnOK() override {
    if (GetFocus() == IDOK) EndDialog(IDOK);  // Enter in a field never closes
  }

  // Declared before the table that is constructed over it. A test may also change it between
  // construction and Create, and the controls then open with the changed values.
  Settings model;
  // The last argument of the mode row is the offset between item and stored value: item 0 stores
  // 1, item 2 stores 3. The level row names no refusal kind and so rejects values outside its
  // range, while the delay row moves them to the nearer bound.
  BindingTable<Settings> fields{
      model,
      {
          bind::Number(kLevel, &Settings::level, 0, 15),
          bind::Number(kDelay, &Settings::delay, 10, 90, Refusal::Clamp),
          bind::Text(kName, &Settings::name, 6),
          bind::Choice(kMode, &Settings::mode, kModes, 1),
          bind::Check(kBell, &Settings::bell).EnabledWhen([](const Settings& s) {
            // Compares the stored value, not the item index; 3 is "High", the last item.
            return s.mode == 3;
          }),
      }};
};

class BindingTableTest : public HeadlessTest {
 protected:
  void SetUp() override {
    // A global that would otherwise carry the result of an earlier test into this one.
    DataModified = 0;
    screen.Create();
  }
  // Types text into field id and leaves it by Tab.
  void Enter(int id, const std::string& text) {
    screen.InputFocus(id);
    screen.InputText(text);
    // Moving the focus on is what applies the typed text.
    screen.InputKey(VK_TAB);
  }
  // Declared before screen, so the strings are in place when it opens and outlive it. The newline
  // separates the prompt from the key hint; 7000 is the refusal message used by StrictScreen.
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
  // Stored mode 2 less the offset 1 gives item 1.
  EXPECT_EQ(screen.Item(kMode).GetCurSel(), 1);
  EXPECT_EQ(screen.IsDlgButtonChecked(kBell), 0);
  // The row sets no length itself; 2 matches the digits of its upper bound 15.
  EXPECT_EQ(screen.fields.Entry(kLevel)->MaxLength(), 2);
  EXPECT_EQ(screen.fields.Entry(kName)->CharClass(), CharClass::Printable);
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
  bool refused;
};

class BoundEntry : public BindingTableTest, public ::testing::WithParamInterface<EntryCase> {};

// Runs once for each row of the table below, on a fresh screen with the default model.
TEST_P(BoundEntry, LeavingTheFieldAppliesParsesAndShowsTheStoredValue) {
  const EntryCase& c = GetParam();
  Enter(c.id, c.typed);
  EXPECT_EQ(screen.GetDlgItemText(c.id), c.shown);
  EXPECT_TRUE(host.Beeps().empty()) << "a refusal is silent unless the row beeps";
  // A clamped value counts as a change although it differs from what was typed; a refused one
  // leaves the flag at 0.
  EXPECT_EQ(DataModified, c.refused ? 0 : 1);
  // The mark is cleared after a refusal as well as after an accepted value, so the field does not
  // stay pending.
  EXPECT_FALSE(screen.fields.Entry(c.id)->IsChanged());
}

// Both 16 and a blank leave level at its default 5. For delay, 5 is raised to 10 and 99 lowered to
// 90, and both are stored. The name keeps the first six of eight characters.
INSTANTIATE_TEST_SUITE_P(
    Rows, BoundEntry,
    ::testing::Values(EntryCase{"InRange", kLevel, "12", "12", false},
                      EntryCase{"AboveRangeRefused", kLevel, "16", "5", true},
                      EntryCase{"BlankRefused", kLevel, " ", "5", true},
                      EntryCase{"BelowRangeClamped", kDelay, "5", "10", false},
                      EntryCase{"AboveRangeClamped", kDelay, "99", "90", false},
                      EntryCase{"TextCutToItsLength", kName, "ABCDEFGH", "ABCDEF", false}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(BindingTableTest, EnterAppliesTheFieldAndLeavesTheScreenOpen) {
  screen.InputFocus(kLevel);
  screen.InputText("9");
  screen.InputKey(VK_RETURN);
  EXPECT_EQ(screen.model.level, 9);
  // OnOK ends the dialog only with the focus on the OK button, and here it is still in the level
  // field.
  EXPECT_FALSE(screen.IsEnded());
}

TEST_F(BindingTableTest, DoubleClickAppliesAPendingChange) {
  screen.InputFocus(kDelay);
  screen.InputText("45");
  // No Tab or Enter follows the typing, so the double click alone has to apply the 45.
  screen.InputDoubleClick(kDelay);
  EXPECT_EQ(screen.model.delay, 45);
}

// The order matters: the bell's condition reads the model, so it would still see mode 2 if it ran
// before the selection was stored.
TEST_F(BindingTableTest, SelectionAndClickReachTheModelBeforeTheScreensRule) {
  EXPECT_FALSE(screen.Item(kBell).IsWindowEnabled());
  screen.InputSelect(kMode, 2);
  EXPECT_EQ(screen.model.mode, 3);  // item 2 plus the offset
  EXPECT_TRUE(screen.Item(kBell).IsWindowEnabled());
  screen.InputClick(kBell);
  EXPECT_EQ(screen.model.bell, 1);
  // A flag and not a counter: two changes were applied and it is still 1.
  EXPECT_EQ(DataModified, 1);
}

// The same screen whose level shows a message when refused.
class StrictScreen : public BoundScreen {
 public:
  bool OnInitDialog() override {
    // Calls the grandparent and skips BoundScreen's version on purpose, because that one would
    // bind fields first and a window takes a single table.
    HStatusDialog::OnInitDialog();
    Bind(strict);
    strict.ShowAll();
    return true;
  }
  BindingTable<Settings> strict{
      model, {bind::Number(kLevel, &Settings::level, 0, 15).RefusalMessage(7000)}};
};

TEST_F(BindingTableTest, RefusalMessageIsShownInsteadOfTheBeep) {
  // Queued before the input, since the box comes up while the Enter key is being handled.
  host.ExpectMessageBox(IDOK, "Out of range");
  StrictScreen strict;
  strict.Create();
  strict.InputFocus(kLevel);
  // Two digits fit the field's length, so 77 gets as far as the range check and fails there.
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
// The closing 2 counts the entries of kPageControls.
const DialogTemplate kPageTemplate{153, "Page", "Courier New", 9, DS_CHILD,
                                   140, 60,     kPageControls, 2};

class BoundPage : public HSettingsPage {
 public:
  BoundPage() : HSettingsPage(153) { UseTemplate(&kPageTemplate); }
  bool OnInitDialog() override {
    HSettingsPage::OnInitDialog();
    Bind(fields);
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
  // Given to the sheet and not to the page, so this also covers the sheet passing the key on to
  // the field that has the focus.
  sheet.InputKey(VK_TAB);
  EXPECT_EQ(page.model.level, 14);
  page.InputSelect(kMode, 0);
  // Item 0 plus the offset 1.
  EXPECT_EQ(page.model.mode, 1);
}

TEST_F(BindingTableTest, EnterInAPageFieldAppliesItAndLeavesTheSheetOpen) {
  BoundPage page;
  CPtSheetS sheet("Sheet");
  sheet.AddPage(&page);
  sheet.Create();
  page.InputFocus(kLevel);
  EXPECT_EQ(sheet.StatusText(0), "Level(0-15)");
  // Enter has two roles in a field: this one starts the edit, and the one after the text applies
  // it.
  page.InputKey(VK_RETURN);
  page.InputText("11");
  page.InputKey(VK_RETURN);
  EXPECT_EQ(page.model.level, 11);
  // Esc that restores an edited field does not cancel the sheet.
  page.InputKey(VK_RETURN);
  page.InputText("3");
  page.InputKey(VK_ESCAPE);
  // The 3 was never applied, so Esc brings back 11, the last accepted value.
  EXPECT_EQ(page.GetDlgItemText(kLevel), "11");
  EXPECT_FALSE(sheet.IsEnded());
}

// A screen over the kinds of rows: refusals, lists by data, conditions.
struct Tuning {
  int level = 40;  // 0-99, beeps when refused
  int limit = 20;  // 10-30, clamped
  // The gaps between the values rule out a fixed offset, so the list has to carry a stored value
  // with each item.
  int band = 4;    // one of 2, 4, 9
  int shift = 0;   // the name field is shown only with a shift
};

// Reuses the template of BoundScreen with other meanings: the delay field edits limit, the bell
// box sets shift, and the name field is bound as a label, merely to show or hide it.
class KindsScreen : public HStatusDialog {
 public:
  KindsScreen() : HStatusDialog(kDlg) { UseTemplate(&kTemplate); }
  bool OnInitDialog() override {
    HStatusDialog::OnInitDialog();
    Bind(fields);
    fields.ShowAll();
    return true;
  }
  Tuning model;
  BindingTable<Tuning> fields{
      model,
      {
          bind::Number(kLevel, &Tuning::level, 0, 99).Beeps(),
          bind::Number(kDelay, &Tuning::limit, 10, 30, Refusal::Clamp),
          bind::List(kMode, &Tuning::band, DataList({{"Two", 2}, {"Four", 4}, {"Nine", 9}})),
          bind::Check(kBell, &Tuning::shift),
          bind::Label<Tuning>(kName).ShownWhen([](const Tuning& t) { return t.shift != 0; }),
      }};
};

TEST_F(BindingTableTest, ABeepingRowBeepsOnlyWhenItRefuses) {
  KindsScreen s;
  s.Create();
  s.InputFocus(kLevel);
  s.InputText(" ");
  s.InputKey(VK_RETURN);
  EXPECT_EQ(s.model.level, 40);
  // A blank holds no number, so the row refuses it, keeps 40 and beeps once.
  EXPECT_EQ(host.Beeps().size(), 1u);
  s.InputText("7");
  s.InputKey(VK_RETURN);
  EXPECT_EQ(s.model.level, 7);
  // Still the one beep from before; the accepted 7 added none.
  EXPECT_EQ(host.Beeps().size(), 1u);
}

TEST_F(BindingTableTest, AClampedRowReadsATextWithoutDigitsAsZero) {
  KindsScreen s;
  s.Create();
  s.InputFocus(kDelay);
  s.InputText(" ");
  s.InputKey(VK_TAB);
  // The blank counts as 0, which is then raised to the lower bound 10. A row without clamping
  // refuses the same text.
  EXPECT_EQ(s.model.limit, 10);
  EXPECT_EQ(s.GetDlgItemText(kDelay), "10");
  EXPECT_TRUE(host.Beeps().empty());
}

TEST_F(BindingTableTest, AListStoresTheItemDataAndSelectsByIt) {
  KindsScreen s;
  s.Create();
  EXPECT_EQ(s.Item(kMode).GetCount(), 3);
  // Band 4 is found by its item data at index 1.
  EXPECT_EQ(s.Item(kMode).GetCurSel(), 1);  // "Four"
  s.InputSelect(kMode, 2);
  EXPECT_EQ(s.model.band, 9);
}

// A list that shows its first item for a value none of its items holds,
// leaving the value as it is until the user picks one.
class FirstItemScreen : public HStatusDialog {
 public:
  FirstItemScreen() : HStatusDialog(kDlg) { UseTemplate(&kTemplate); }
  bool OnInitDialog() override {
    HStatusDialog::OnInitDialog();
    Bind(fields);
    fields.ShowAll();
    return true;
  }
  Tuning model;
  BindingTable<Tuning> fields{model,
                              {bind::List(kMode, &Tuning::band, DataList({{"Two", 2}, {"Four", 4}}))
                                   .FirstItemWhenAbsent()}};
};

TEST_F(BindingTableTest, AListCanShowItsFirstItemForAValueItLacks) {
  FirstItemScreen s;
  s.model.band = 9;
  s.Create();
  EXPECT_EQ(s.Item(kMode).GetCurSel(), 0);
  // Showing the model again must not write the displayed first item, 2, back over the 9.
  s.fields.ShowAll();
  EXPECT_EQ(s.model.band, 9);
  s.InputSelect(kMode, 1);
  EXPECT_EQ(s.model.band, 4);
  // The contrast without FirstItemWhenAbsent: 5 is not in the list, so nothing is selected.
  KindsScreen plain;
  plain.model.band = 5;
  plain.Create();
  EXPECT_EQ(plain.Item(kMode).GetCurSel(), -1);
}

// The second click shows that the condition works both ways and is not evaluated just once at
// opening.
TEST_F(BindingTableTest, ConditionsAreEvaluatedAfterEveryAppliedChange) {
  KindsScreen s;
  s.Create();
  EXPECT_FALSE(s.Item(kName).IsWindowVisible());
  s.InputClick(kBell);
  EXPECT_TRUE(s.Item(kName).IsWindowVisible());
  s.InputClick(kBell);
  EXPECT_FALSE(s.Item(kName).IsWindowVisible());
}

TEST(ComboListsTest, NumberAndVocabularyRunsCarryTheirStoredValues) {
  // Texts run from 5 to 20 in steps of 5 while the stored values count up from 1. The format pads
  // to two places, so 5 is followed by two blanks.
  const std::vector<ChoiceItem> numbers = NumberList(5, 20, 5, "%-2ld ms", 1)();
  EXPECT_EQ(numbers,
            (std::vector<ChoiceItem>{{"5  ms", 1}, {"10 ms", 2}, {"15 ms", 3}, {"20 ms", 4}}));
  const std::vector<ChoiceItem> sides = VocabList(VocabNormalInverted, -1, 1)();
  ASSERT_EQ(sides.size(), 2u);
  EXPECT_EQ(sides[1].text, "Inverted");
  // Index 1 plus the first value 1; the -1 yields both words of this vocabulary.
  EXPECT_EQ(sides[1].value, 2);
}

TEST_F(BindingTableTest, ASecondTableOnTheSameWindowIsReportedAsMisuse) {
  Settings other;
  BindingTable<Settings> second{other, {bind::Number(kLevel, &Settings::level, 0, 15)}};
  second.Attach(screen);
  // The table attached first keeps the window, and the attempt shows up as one error text.
  EXPECT_EQ(screen.GetControlObserver(), &screen.fields);
  const std::vector<std::string> errors = host.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("second binding table"), std::string::npos);
}
}  // namespace

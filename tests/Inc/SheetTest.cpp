/*
 * Drives property sheets through a headless host and checks their status panes, the life of their
 * pages and the path of the keys. A test adds counting pages to a sheet, then either creates it
 * directly or queues a handler with the host before DoModal, because the handler plays the user
 * while the modal call runs. The fixture owns two pages, which outlive the sheets made in the test
 * bodies; two tests also make local pages that go before their sheet.
 */
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "Inc/CPtSheetS.h"
#include "Inc/CPtSheetSal.h"
#include "TestDialog.h"
#include "platform/StringTable.h"

namespace {
constexpr int kPageA = 170, kPageB = 171, kField = 5651;
const ControlTemplate kControlsA[] = {
    {kField, ControlKind::Combo, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 60, 80, KM_HELP},
};
const ControlTemplate kControlsB[] = {
    {5652, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 60, 12, 0},
};
const DialogTemplate kTemplateA = TestDialog(kPageA, "Page A", 200, 100, kControlsA, DS_CHILD, 9);
const DialogTemplate kTemplateB = TestDialog(kPageB, "Page B", 200, 100, kControlsB, DS_CHILD, 9);

// Counts the calls the sheet makes to it. allowLeave is the answer to the sheet's question whether
// the page may be left, so a test can hold the sheet on this page.
class Page : public PropertyPage {
 public:
  Page(const DialogTemplate* t, int id) : PropertyPage(id) { UseTemplate(t); }
  bool OnInitDialog() override {
    ++inits;
    return PropertyPage::OnInitDialog();
  }
  bool OnKillActive() override { return allowLeave; }
  void OnOK() override { ++oks; }
  int inits = 0, oks = 0;
  bool allowLeave = true;
};

class SheetTest : public HeadlessTest {
 protected:
  // The part before the line break goes to status pane 0 and the part after it to pane 1; %1 takes
  // the number, the range or the text argument.
  ScopedStringOverride strings{{
      {5651, "Select ACC Group(Current Group/GROUP-%1)\n<SELECT>"},
      {5652, "Select ACC Channel No 0(Not Used/CH%1)\n<SELECT>"},
      {4063, "Call 1 Encode Code(ENC NO.%1)\n<SELECT>"},
      {5000, "Port %1 function\n<SELECT>"},
  }};
  Page a{&kTemplateA, kPageA};
  Page b{&kTemplateB, kPageB};
};

TEST_F(SheetTest, NewSheetShowsEmptyPromptAndKeyOperation) {
  CPtSheetS sheet("Sheet");
  sheet.AddPage(&a);
  sheet.Create();
  EXPECT_EQ(sheet.StatusText(0), "");
  EXPECT_EQ(sheet.StatusText(1), "[ Key Operation ]");
  EXPECT_EQ(sheet.FindControl(ID_APPLY_NOW), nullptr);
  EXPECT_EQ(sheet.FindControl(IDHELP), nullptr);
  EXPECT_EQ(a.GetFocus(), kField);  // the active page has the focus
}

TEST_F(SheetTest, NumberedPrompts) {
  CPtSheetS sheet("Sheet");
  sheet.AddPage(&a);
  sheet.Create();
  // The prompt number decides how a number is written: 5651 gives two digits (05), 5652 three
  // (001) and 4063 two places filled with a blank. A second number of 0 drops the range for 5651,
  // but 5652 still prints it as CH000.
  struct Case {
    unsigned id;
    int first, second;
    const char* prompt;
  } cases[] = {
      {5651, 1, 32, "Select ACC Group(Current Group/GROUP-01 - GROUP-32)"},
      {5651, 5, 0, "Select ACC Group(Current Group/GROUP-05)"},
      {5652, 1, 16, "Select ACC Channel No 0(Not Used/CH001 - CH016)"},
      {5652, 1, 0, "Select ACC Channel No 0(Not Used/CH001 - CH000)"},
      {4063, 3, 0, "Call 1 Encode Code(ENC NO. 3)"},
  };
  for (const auto& c : cases) {
    sheet.ShowPrompt(c.id, c.first, c.second);
    EXPECT_EQ(sheet.StatusText(0), c.prompt);
    EXPECT_EQ(sheet.StatusText(1), "<SELECT>");
  }
  // Prompt 0 writes one blank into both panes, whereas a number without a string, 60002 below,
  // leaves both empty.
  sheet.ShowPrompt(0);
  EXPECT_EQ(sheet.StatusText(0), " ");
  EXPECT_EQ(sheet.StatusText(1), " ");
  sheet.ShowPromptArg(5000, "3");
  EXPECT_EQ(sheet.StatusText(0), "Port 3 function");
  sheet.ShowPromptArg(60002, "3");
  EXPECT_EQ(sheet.StatusText(0), "");
  EXPECT_EQ(sheet.StatusText(1), "");
}

TEST_F(SheetTest, PagesInitialiseWhenFirstShownAndOkRunsEachShownPage) {
  CPtSheetS sheet("Sheet");
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  // Declared after the sheet, so it is destroyed before it.
  Page c{&kTemplateB, kPageB};
  sheet.AddPage(&c);
  host.ExpectModal(0, [&](Window& w) {
    EXPECT_EQ(a.inits, 1);
    EXPECT_EQ(b.inits, 0);
    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(b.inits, 1);
    // A page may refuse to be left.
    b.allowLeave = false;
    EXPECT_FALSE(sheet.SetActivePage(0));
    // OK has to ask the active page too: while b refuses to be left, the sheet stays open and no
    // page gets its OnOK, which is why b.oks is 1 and not 2 at the end.
    w.InputClick(IDOK);
    EXPECT_FALSE(w.IsEnded());
    b.allowLeave = true;
    w.InputClick(IDHELP);  // no Help button: nothing happens
    w.NotifyParentCommand(IDHELP, BN_CLICKED);
    w.InputClick(IDOK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(a.oks, 1);
  EXPECT_EQ(b.oks, 1);
  // Page c was added but not shown, so it gets neither an initialisation nor an OK.
  EXPECT_EQ(c.oks, 0);
  EXPECT_EQ(c.inits, 0);
  EXPECT_TRUE(host.HelpContexts().empty());
}

TEST_F(SheetTest, EnterInAPageFieldEndsTheSheetAsOk) {
  CPtSheetS sheet("Sheet");
  sheet.AddPage(&b);
  host.ExpectModal(0, [](Window& w) { w.InputKey(VK_RETURN); });
  EXPECT_EQ(sheet.DoModal(), IDOK);
}

// OK is hidden and Cancel is labelled Exit here, so Enter finds no default button and the result
// can only be IDCANCEL, with no OnOK for the page.
TEST_F(SheetTest, AlignmentSheetEndsOnlyByExit) {
  CPtSheetSal sheet("Alignment");
  sheet.AddPage(&a);
  host.ExpectModal(0, [](Window& w) {
    EXPECT_FALSE(w.Item(IDOK).IsWindowVisible());
    EXPECT_EQ(w.Item(IDCANCEL).GetWindowText(), "Exit");
    w.InputKey(VK_RETURN);  // the default button is gone
    w.InputKey(VK_F1);
    EXPECT_FALSE(w.IsEnded());
    w.SendMessage(WM_SETMESSAGESTRING, 5652);
    EXPECT_EQ(w.StatusText(1), "<SELECT>");
    w.InputClick(IDCANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_TRUE(host.HelpContexts().empty());
  EXPECT_EQ(a.oks, 0);
}
}  // namespace

namespace {
TEST_F(SheetTest, PagesThatGoFirstLeaveTheSheet) {
  CPtSheetS sheet("Hidden");
  {
    // The inner scope destroys the page while the sheet still exists. The page count must fall
    // from 1 to 0, or the sheet would hold a pointer to a dead page when its window is destroyed.
    Page local{&kTemplateB, kPageB};
    sheet.AddPage(&local);
    sheet.Create();  // hidden creation, as the report builds its sheets
    EXPECT_FALSE(sheet.IsWindowVisible());
    EXPECT_EQ(sheet.GetPageCount(), 1);
  }
  EXPECT_EQ(sheet.GetPageCount(), 0);
  sheet.DestroyWindow();
}
}  // namespace

namespace {
// Where the keys are: the page (or the sheet) and its control.
std::pair<Window*, int> Keys(PropertySheet& sheet) {
  Window* owner = sheet.FocusOwner();
  return {owner, owner ? owner->GetFocus() : 0};
}

TEST_F(SheetTest, TabGoesRoundTabsPageAndButtonsAndCtrlKeysChangePages) {
  CPtSheetS sheet("Sheet");
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  constexpr int kTabs = PropertySheet::kTabControlId;
  host.ExpectModal(0, [&](Window&) {
    using Stop = std::pair<Window*, int>;
    ASSERT_EQ(Keys(sheet), Stop(&a, kField));
    // The stops in Tab order, starting after the page field. The last stop is the field itself, so
    // the forward walk ends where it began.
    const std::vector<Stop> round = {
        {&sheet, IDOK}, {&sheet, IDCANCEL}, {&sheet, kTabs}, {&a, kField}};
    for (const Stop& stop : round) {
      sheet.InputKey(VK_TAB);
      EXPECT_EQ(Keys(sheet), stop);
    }
    // The keys already stand on the last stop, so the backward walk starts one before it: tabs,
    // Cancel, OK. One more Shift+Tab then closes the circle at the page field.
    for (auto it = round.rbegin() + 1; it != round.rend(); ++it) {
      sheet.InputKey(VK_TAB, MOD_SHIFT);
      EXPECT_EQ(Keys(sheet), *it);
    }
    sheet.InputKey(VK_TAB, MOD_SHIFT);
    EXPECT_EQ(Keys(sheet), Stop(&a, kField));

    // The page keys work from a field; the keys go into the next page.
    struct Step {
      unsigned vk, mods;
      int page;
    } steps[] = {{VK_TAB, MOD_CONTROL, 1},   {VK_TAB, MOD_CONTROL | MOD_SHIFT, 0},
                 {VK_NEXT, MOD_CONTROL, 1},  {VK_NEXT, MOD_CONTROL, 0},
                 {VK_PRIOR, MOD_CONTROL, 1}, {VK_TAB, MOD_CONTROL, 0}};
    // With two pages each step also shows the wrap: Ctrl+Page Down goes from 1 to 0 and Ctrl+Page
    // Up from 0 to 1. The last step must end on page 0, since the arrow test below starts there.
    for (const Step& s : steps) {
      sheet.InputKey(s.vk, s.mods);
      EXPECT_EQ(sheet.GetActiveIndex(), s.page);
      EXPECT_EQ(sheet.Item(kTabs).GetCurSel(), s.page);
      EXPECT_EQ(Keys(sheet).first, sheet.GetPage(s.page));
    }
    // On the tabs the arrows change pages and the keys stay there.
    sheet.InputKey(VK_TAB, MOD_SHIFT);
    ASSERT_EQ(Keys(sheet), Stop(&sheet, kTabs));
    sheet.InputKey(VK_RIGHT);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(Keys(sheet), Stop(&sheet, kTabs));
    // A page that refuses to be left keeps its tab.
    b.allowLeave = false;
    // Both ways of changing pages are refused. The tab selection is checked as well as the page
    // index, because the two could come apart when a change is turned down.
    sheet.InputKey(VK_LEFT);
    sheet.InputKey(VK_TAB, MOD_CONTROL);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.Item(kTabs).GetCurSel(), 1);
    b.allowLeave = true;
    sheet.InputKey(VK_TAB);
    EXPECT_EQ(Keys(sheet), Stop(&b, 5652));
    sheet.InputKey(VK_TAB);
    EXPECT_EQ(Keys(sheet), Stop(&sheet, IDOK));
    sheet.InputKey(VK_RETURN);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(a.oks, 1);
  EXPECT_EQ(b.oks, 1);
}

// A page field may keep Esc; on the tabs and the buttons it ends the sheet.
TEST_F(SheetTest, EscOnTheSheetsOwnControlsCancels) {
  CPtSheetS sheet("Sheet");
  sheet.AddPage(&a);
  host.ExpectModal(0, [&](Window&) {
    // One step back from the page field lands on the tabs, so Esc goes to the sheet and not to a
    // page field.
    sheet.InputKey(VK_TAB, MOD_SHIFT);
    ASSERT_EQ(Keys(sheet).second, PropertySheet::kTabControlId);
    sheet.InputKey(VK_ESCAPE);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}
}  // namespace

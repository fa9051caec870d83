#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Inc/CTypedEdit.h"
#include "Inc/GridPromptScreen.h"
#include "Inc/HDialog.h"
#include "Inc/HelpContextSource.h"
#include "Inc/SignalGrid.h"
#include "ScreenTest.h"
#include "app/AllScreens.h"
#include "platform/CMSFlexGrid.h"
#include "platform/PropertySheet.h"
#include "platform/StringTable.h"

// A kind prints as its name in test output.
void PrintTo(const ScreenKind& kind, std::ostream* os) { *os << kind.name; }

namespace {
// What every registered settings screen and sheet does alike: each kind
// registered by RegisterAllScreens is a case here. The screen's own tests
// hold only its table of edits and its rules.
class ScreenConformance : public ScreenTest, public ::testing::WithParamInterface<ScreenKind> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mainFrame.Create());  // its help routing, as in the program
    NewDocument(0, 0, 1);
    DeveloperMode = 1;  // every field usable
    run.frame = &mainFrame;
    run.document = &doc;
    run.commandId = GetParam().commandId;
  }

  void TearDown() override {
    screen.reset();
    mainFrame.DestroyWindow();
    ScreenTest::TearDown();
  }

  // Builds the kind's screen and runs it modally while script drives it.
  int Open(const std::function<void(Window&)>& script) {
    screen = GetParam().make(run);
    host.ExpectModal(screen->TemplateId(), script);
    return screen->DoModal();
  }

  // The windows that hold the fields: the screen, or each page of a sheet
  // (made active in turn).
  static std::vector<Window*> FieldWindows(Window& top) {
    auto* sheet = dynamic_cast<PropertySheet*>(&top);
    if (!sheet) return {&top};
    std::vector<Window*> pages;
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
      sheet->SetActivePage(i);
      pages.push_back(sheet->GetPage(i));
    }
    sheet->SetActivePage(0);
    return pages;
  }
  static void Activate(Window& top, Window& w) {
    if (auto* sheet = dynamic_cast<PropertySheet*>(&top))
      for (int i = 0; i < sheet->GetPageCount(); ++i)
        if (sheet->GetPage(i) == &w) sheet->SetActivePage(i);
  }
  static bool Usable(const ControlState& c) { return c.enabled && c.visible; }
  static bool IsField(const ControlState& c) {
    return c.kind == ControlKind::Edit || c.kind == ControlKind::Combo ||
           c.kind == ControlKind::ComboEdit;
  }
  // A field, or on a template dialog (HDialog) a check box, whose focus
  // shows its prompt.
  static bool ShowsPrompt(const Window& w, const ControlState& c) {
    return IsField(c) || (c.kind == ControlKind::Check && dynamic_cast<const HDialog*>(&w));
  }

  ScreenRun run;
  std::unique_ptr<Window> screen;
};

TEST_P(ScreenConformance, FocusOnAFieldShowsItsPrompt) {
  int shown = 0;
  Open([&shown](Window& top) {
    for (Window* w : FieldWindows(top)) {
      Activate(top, *w);
      for (const ControlState& c : w->Controls()) {
        const std::string prompt = LoadStr(static_cast<unsigned>(c.id));
        // Prompts with numbers or arguments are filled by the screen.
        if (!ShowsPrompt(*w, c) || !Usable(c) || prompt.empty() ||
            prompt.find('%') != std::string::npos)
          continue;
        w->InputFocus(c.id);
        EXPECT_EQ(top.StatusText(0), prompt.substr(0, prompt.find('\n'))) << "control " << c.id;
        ++shown;
      }
      // A grid shows the prompt of its current column with any key.
      if (auto* g = dynamic_cast<SignalGridScreen*>(w)) {
        SignalGrid& cells = g->Cells();
        w->InputFocus(cells.Layout().gridId);
        w->InputKey(VK_SHIFT);
        const std::string prompt = LoadStr(cells.PromptOf(cells.Grid().GetCol()));
        if (prompt.empty()) continue;
        EXPECT_EQ(top.StatusText(0), prompt.substr(0, prompt.find('\n'))) << "grid";
        ++shown;
      }
      if (auto* g = dynamic_cast<GridPromptScreen*>(w)) {
        w->InputFocus(g->PromptGridId());
        w->InputKey(VK_SHIFT);
        const std::string prompt = LoadStr(g->CurrentPrompt());
        EXPECT_EQ(top.StatusText(0), prompt.substr(0, prompt.find('\n'))) << "grid";
        ++shown;
      }
    }
    top.InputClick(IDCANCEL);
  });
  EXPECT_GT(shown, 0) << "no field with a prompt";
}

TEST_P(ScreenConformance, EnterInAFieldAppliesItAndKeepsTheScreenOpen) {
  Open([](Window& top) {
    for (Window* w : FieldWindows(top)) {
      Activate(top, *w);
      for (const ControlState& c : w->Controls()) {
        if (!IsField(c) || !Usable(c)) continue;
        w->InputFocus(c.id);
        w->InputKey(VK_RETURN);  // an entry starts its edit; a list opens
        w->InputKey(VK_RETURN);  // an entry applies; a list closes
        ASSERT_FALSE(top.IsEnded()) << "Enter in control " << c.id << " closed the screen";
        if (const ControlState* after = w->FindControl(c.id)) {
          if (auto* entry = dynamic_cast<CTypedEdit*>(after->handler)) {
            EXPECT_FALSE(entry->IsChanged()) << "Enter left control " << c.id << " unapplied";
          }
        }
      }
    }
    top.InputClick(IDCANCEL);
  });
}

TEST_P(ScreenConformance, EnterOnOkStoresAndCloses) {
  const int result = Open([](Window& top) {
    top.InputFocus(IDOK);
    top.InputKey(VK_RETURN);
    EXPECT_TRUE(top.IsEnded());
  });
  EXPECT_EQ(result, IDOK);
}

// One help request per F1: the control's topic, else the screen's (a page's
// own in a sheet, by the grid's position on a grid page; none where that
// position has no topic).
TEST_P(ScreenConformance, HelpOpensTheControlTopicOrTheScreenTopic) {
  Open([this](Window& top) {
    for (Window* w : FieldWindows(top)) {
      Activate(top, *w);
      const unsigned own = 0x20000u + static_cast<unsigned>(w->TemplateId());
      for (const ControlState& c : w->Controls()) {
        if (c.id <= 0) continue;
        host.ClearRecords();
        w->InputHelp(c.id);
        // A grid page's topic follows the grid's position.
        auto* source = dynamic_cast<HelpContextSource*>(w);
        const unsigned placed = source ? source->GetHelpContext() : own;
        // A grid position without a topic opens none.
        if (host.HelpContexts().empty() && source && placed == 0) continue;
        ASSERT_EQ(host.HelpContexts().size(), 1u) << "control " << c.id;
        const unsigned context = host.HelpContexts()[0];
        EXPECT_TRUE(context == own || context == placed || (c.helpId != 0 && context == c.helpId))
            << "control " << c.id << " opened " << std::hex << context;
      }
    }
    top.InputClick(IDCANCEL);
  });
}

// Every list moved to another item, every check box clicked, a digit typed
// into every entry field: Cancel stores none of it.
TEST_P(ScreenConformance, CancelLeavesTheImageAsItWas) {
  const auto before = Image();
  host.AnswerAllMessageBoxes(IDYES);
  const int result = Open([](Window& top) {
    for (Window* w : FieldWindows(top)) {
      Activate(top, *w);
      for (const ControlState& c : w->Controls()) {
        if (!Usable(c)) continue;
        if (c.kind == ControlKind::Combo || c.kind == ControlKind::ComboEdit) {
          const int n = w->Item(c.id).GetCount();
          if (n > 1) w->InputSelect(c.id, (w->Item(c.id).GetCurSel() + 1) % n);
        } else if (c.kind == ControlKind::Check) {
          w->InputClick(c.id);
        } else if (c.kind == ControlKind::Edit) {
          w->InputFocus(c.id);
          w->InputKey(VK_RETURN);
          w->InputText("1");
          w->InputKey(VK_RETURN);
        }
      }
    }
    top.InputClick(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(Image(), before);
}

INSTANTIATE_TEST_SUITE_P(Registered, ScreenConformance, ::testing::ValuesIn(SettingsScreenKinds()),
                         [](const auto& tp) { return tp.param.name; });
}  // namespace

/*
 * Creates settings screens over a default model, lets QtHost build their widgets, and reads back
 * the widgets and the status bar. The fixture holds the application, host, folder and document
 * that the screens need. Two tests compare known texts of the hardware and model screens. The
 * parameterised one walks through what SettingsScreenKinds() lists and takes its expected prompts
 * from the string table or from the grids themselves. In each test a screen must be created before
 * its view is looked up, and a field focused before its prompt is read.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "Inc/GridPromptScreen.h"
#include "Inc/HDialog.h"
#include "Inc/SignalGrid.h"
#include "QtTestApp.h"
#include "TempDir.h"
#include "app/AllScreens.h"
#include "app/CKM31Doc.h"
#include "common/CCmHardware.h"
#include "common/CCmModel.h"
#include "model/DataFolders.h"
#include "model/ModelGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/PropertySheet.h"
#include "platform/StringTable.h"
#include "qt/PaneBar.h"
#include "qt/QtHost.h"
#include "qt/WindowView.h"

namespace {
// The settings screens render from their templates, with the prompt of
// the focused control in the status bar.
class ScreenRender : public ::testing::Test {
 protected:
  ScreenRender() {
    DataFolders::SetProgramDirectory(dir.Path());
    doc.CreateDefaultModel(0, 0, 1);
  }
  // This body runs before the members are destroyed, so the document is still whole when its model
  // is freed.
  ~ScreenRender() override { doc.FreeModel(); }

  // Pending events are handled first, so that an update still queued reaches the bar before it is
  // read. The window must already have a view.
  QString Prompt(Window& w) {
    QCoreApplication::processEvents();
    return host.ViewOf(w)->StatusBar()->PaneText(0);
  }

  // Members are built in this order and destroyed in reverse: the application must exist before
  // any widget, and doc takes a reference to frame.
  QApplication& app = TestApp();
  QtHost host;
  TempDir dir;
  DocumentHost frame;
  CKM31Doc doc{frame};
};

TEST_F(ScreenRender, HardwareScreenShowsItsListsFieldsAndPrompt) {
  CCmHardware screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  WindowView* view = host.ViewOf(screen);
  ASSERT_NE(view, nullptr);
  auto* band = qobject_cast<QComboBox*>(view->WidgetFor(IDC_HW_BAND));
  ASSERT_NE(band, nullptr);
  // The four entries match the four bands named in the prompt checked below.
  EXPECT_EQ(band->count(), 4);
  EXPECT_EQ(band->currentText(), QStringLiteral("VHF"));
  auto* xtal = qobject_cast<QLineEdit*>(view->WidgetFor(IDC_HW_REF_XTAL));
  ASSERT_NE(xtal, nullptr);
  EXPECT_EQ(xtal->text(), QStringLiteral("16.80 MHz"));
  screen.InputFocus(IDC_HW_BAND);
  EXPECT_EQ(Prompt(screen), QStringLiteral("Frequency Band(VHF/UHF A/UHF H/UHF D)"));
  EXPECT_EQ(view->StatusBar()->PaneText(1), QStringLiteral("<SELECT>"));
  screen.DestroyWindow();
}

TEST_F(ScreenRender, ModelScreenShowsItsListsAndPrompt) {
  CCmModel screen;
  ASSERT_TRUE(screen.Create());
  WindowView* view = host.ViewOf(screen);
  ASSERT_NE(view, nullptr);
  auto* type = qobject_cast<QComboBox*>(view->WidgetFor(IDC_MODEL_PRODUCT_TYPE));
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->itemText(2), QStringLiteral("handheld(KT-Q430)"));
  screen.InputFocus(IDC_MODEL_LCD_TYPE);
  EXPECT_EQ(Prompt(screen), QStringLiteral("LCD Type(Non-LCD Type/Dot-LCD Type)"));
  screen.DestroyWindow();
}

// Every registered settings screen and sheet renders from its templates,
// every control of it (and of each page) with its widget, and the focused
// field's prompt in the status bar.
class RegisteredScreenRender : public ScreenRender,
                               public ::testing::WithParamInterface<ScreenKind> {};

TEST_P(RegisteredScreenRender, RendersEveryControlAndThePromptOfTheFocusedField) {
  DeveloperMode = 1;
  // Declared before the screen made from it, so it is destroyed after the screen.
  ScreenRun run;
  run.commandId = GetParam().commandId;
  run.document = &doc;
  std::unique_ptr<Window> screen = GetParam().make(run);
  ASSERT_TRUE(screen->Create());
  std::vector<Window*> windows{screen.get()};
  auto* sheet = dynamic_cast<PropertySheet*>(screen.get());
  // For a sheet the pages are checked in place of the sheet window. Each page is made active
  // before it is added to the list.
  if (sheet) windows.clear();
  for (int i = 0; sheet && i < sheet->GetPageCount(); ++i) {
    sheet->SetActivePage(i);
    windows.push_back(sheet->GetPage(i));
  }
  int prompts = 0;
  for (Window* w : windows) {
    WindowView* view = host.ViewOf(*w);
    ASSERT_NE(view, nullptr);
    for (const ControlState& c : w->Controls()) {
      if (c.visible) {
        EXPECT_NE(view->WidgetFor(c.id), nullptr) << "control " << c.id;
      }
    }
    for (const ControlState& c : w->Controls()) {
      // A control's prompt is the string stored under the control's own id.
      const std::string prompt = LoadStr(static_cast<unsigned>(c.id));
      // Template dialogs (HDialog) show the prompts of their check boxes too.
      const bool check = c.kind == ControlKind::Check && dynamic_cast<const HDialog*>(w);
      if (c.kind != ControlKind::Edit && c.kind != ControlKind::Combo && !check) continue;
      // Fields that are disabled, hidden or without a string are passed over, as are prompts
      // containing '%'.
      if (!c.enabled || !c.visible || prompt.empty() || prompt.find('%') != std::string::npos)
        continue;
      w->InputFocus(c.id);
      // Only the first line of the string is expected: "A\nB" gives "A". Without a newline, find
      // returns npos and substr keeps the whole text. The bar is read from the screen itself, also
      // when w is a page of a sheet.
      EXPECT_EQ(Prompt(*screen).toStdString(), prompt.substr(0, prompt.find('\n')));
      ++prompts;
      // One field per window is enough.
      break;
    }
    // A grid shows the prompt of its current column with any key.
    if (auto* g = dynamic_cast<SignalGridScreen*>(w)) {
      SignalGrid& cells = g->Cells();
      const std::string prompt = LoadStr(cells.PromptOf(cells.Grid().GetCol()));
      w->InputFocus(cells.Layout().gridId);
      w->InputKey(VK_SHIFT);
      EXPECT_EQ(Prompt(*screen).toStdString(), prompt.substr(0, prompt.find('\n')));
      ++prompts;
    }
    if (auto* g = dynamic_cast<GridPromptScreen*>(w)) {
      w->InputFocus(g->PromptGridId());
      w->InputKey(VK_SHIFT);
      // Asked for after the focus and the key, so it is the prompt that holds at the moment the
      // bar is read.
      const std::string prompt = LoadStr(g->CurrentPrompt());
      EXPECT_EQ(Prompt(*screen).toStdString(), prompt.substr(0, prompt.find('\n')));
      ++prompts;
    }
  }
  // Guards against a pass in which nothing was compared. The count covers all windows, so a single
  // page of a sheet may have no prompt.
  EXPECT_GT(prompts, 0) << "no field shows a prompt";
  screen->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Registered, RegisteredScreenRender,
                         ::testing::ValuesIn(SettingsScreenKinds()),
                         [](const auto& tp) { return tp.param.name; });
}  // namespace

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "QtTestApp.h"
#include "TempDir.h"
#include "app/CKM31Doc.h"
#include "common/CCmHardware.h"
#include "common/CCmModel.h"
#include "model/DataFolders.h"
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
  ~ScreenRender() override { doc.FreeModel(); }

  QString Prompt(Window& w) {
    QCoreApplication::processEvents();
    return host.ViewOf(w)->StatusBar()->PaneText(0);
  }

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
}  // namespace

#include <gtest/gtest.h>

#include <QClipboard>
#include <QMenuBar>
#include <QTest>

#include "RunningProgram.h"
#include "channel/CKM31View.h"
#include "qt/GridWidget.h"

namespace {
class Keyboard : public ::testing::Test {
 protected:
  RunningProgram run;
  GridWidget* Grid() { return run.Main()->findChild<GridWidget*>(); }
};
}  // namespace

TEST_F(Keyboard, Probe) {
  ASSERT_TRUE(run.Started());
  GridWidget* grid = Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->hasFocus()) << (QApplication::focusWidget()
                                        ? QApplication::focusWidget()->metaObject()->className()
                                        : "none");
  grid->setFocus();
  CKM31View* view = run.Program().View();
  const long row = view->Grid().GetRow();
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(view->Grid().GetRow(), row + 1);
  QGuiApplication::clipboard()->setText("x");
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), view->Grid().GetClip());
  for (int i = 0; i < 60; ++i) QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(view->Grid().GetCol(), 46);
  EXPECT_TRUE(RunningProgram::Warnings().isEmpty())
      << RunningProgram::Warnings().join("\n").toStdString();
}

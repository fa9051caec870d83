/*
 * Sends Ctrl+C and Ctrl+V to the tone table screen and checks both the system clipboard and the
 * screen's tables. Row 1 of a column stands for a whole table, the lower rows used here for single
 * tones. Select() has to place the cursor before each key.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "QtTestApp.h"
#include "Signal/CSg5ToneTable.h"
#include "TempDir.h"
#include "app/CKM31Doc.h"
#include "dialogs/600_signal.h"
#include "model/DataFolders.h"
#include "model/ModelGlobals.h"
#include "model/ToneGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "qt/QtHost.h"

namespace {
// The 5-Tone Table's copy and paste go through the system clipboard.
class FiveToneClipboard : public ::testing::Test {
 protected:
  FiveToneClipboard() {
    DataFolders::SetProgramDirectory(dir.Path());
    doc.CreateDefaultModel(0, 0, 1);
    SetSignallingFamilyOf(0);
  }
  ~FiveToneClipboard() override {
    SetSignallingFamilyOf(1);
    doc.FreeModel();
  }
  static void Select(CSg5ToneTable& s, long row, long col) {
    s.Grid().SetRow(row);
    s.Grid().SetCol(col);
  }

  QApplication& app = TestApp();
  QtHost host;
  TempDir dir;
  // Comes before doc, which is constructed from it.
  DocumentHost frame;
  CKM31Doc doc{frame};
};

TEST_F(FiveToneClipboard, ATableNameAndAToneMakeTheRoundTripAndMalformedTextIsRefused) {
  CSg5ToneTable screen;
  ASSERT_TRUE(screen.Create());
  screen.InputFocus(IDC_FIVE_TONE_TABLE_GRID);
  Select(screen, 1, 7);
  screen.InputKey('C', MOD_CONTROL);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("CCIR1"));
  Select(screen, 1, 12);
  screen.InputKey('V', MOD_CONTROL);
  // Column c shows tables[c - 1], so pasting the name from column 7 into column 12 copies the 16
  // values of tables[6] to tables[11].
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(screen.Tables()->tables[11].values[i], screen.Tables()->tables[6].values[i]);

  QGuiApplication::clipboard()->setText(QStringLiteral("1750"));
  Select(screen, 3, 12);
  screen.InputKey('V', MOD_CONTROL);
  // The pasted tone is shown padded to five characters, and copying it keeps the leading space.
  EXPECT_EQ(screen.Grid().GetTextMatrix(3, 12), " 1750");
  screen.InputKey('C', MOD_CONTROL);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" 1750"));

  // A copy by value, so the tables can be compared after the refused paste; row 4 belongs to
  // values[2].
  const ToneFreqTables before = *screen.Tables();
  QGuiApplication::clipboard()->setText(QStringLiteral("17;0"));
  Select(screen, 4, 12);
  screen.InputKey('V', MOD_CONTROL);
  EXPECT_EQ(screen.Tables()->tables[11].values[2], before.tables[11].values[2]);
  screen.DestroyWindow();
}
}  // namespace

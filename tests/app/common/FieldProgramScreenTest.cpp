/*
 * Tests a screen of check boxes, one for each item it switches on or off. The screen is given the
 * image to work on when it is constructed, clicks stay in the screen until OK, and Cancel drops
 * them. It can also be created without being shown, just to read its labels and values.
 */
#include <gtest/gtest.h>

#include "CommonScreenTest.h"
#include "common/CCmFieldProgram.h"
#include "model/FieldProgramItems.h"

namespace {
using F = FieldProgramItems;

class FieldProgramScreen : public ScreenTest {
 protected:
  void SetUp() override { NewDocument(0, 0, 1); }
};

TEST_F(FieldProgramScreen, OkStoresEveryBoxAtOnceAndClicksMarkNothing) {
  const auto before = Image();
  CCmFieldProgram screen(RadioImage);
  EXPECT_EQ(Run(screen,
                [](Window& w) {
                  Click(w, IDC_FPG_FIRST + 3);
                  Click(w, IDC_FPG_FIRST + 19);
                  EXPECT_EQ(DataModified, 0);
                  w.InputFocus(IDC_FPG_FIRST + 3);
                  // Enter commonly presses a dialog's default button; here it must leave the
                  // screen open for the OK that follows.
                  w.InputKey(VK_RETURN);
                  EXPECT_FALSE(w.IsEnded()) << "Enter on a check box";
                  PressOk(w);
                }),
            IDOK);
  const auto expected = WithModel<F>(before, [](F& f) {
    // Both items start as enabled, so one click turns each to 0.
    f.SetItem(3, 0);
    f.SetItem(19, 0);
  });
  EXPECT_NE(expected, before);
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
}

TEST_F(FieldProgramScreen, CancelStoresNothing) {
  const auto before = Image();
  CCmFieldProgram screen(RadioImage);
  Run(screen, [](Window& w) {
    Click(w, IDC_FPG_FIRST);
    PressCancel(w);
  });
  EXPECT_EQ(Image(), before);
}

TEST_F(FieldProgramScreen, FocusShowsTheItemsPrompt) {
  CCmFieldProgram screen(RadioImage);
  Run(screen, [](Window& w) {
    w.InputFocus(IDC_FPG_FIRST + 2);
    EXPECT_EQ(w.StatusText(0), "Tgging edit");
    PressCancel(w);
  });
}

// The report and the export read the items of a screen they never show.
TEST_F(FieldProgramScreen, AHiddenScreenGivesEachItemsLabelAndValue) {
  // Item 5 is off only in this copy, so a value of Disable proves that the screen reads the image
  // it was given. The copy is declared before the screen and so outlives it.
  auto image = WithModel<F>(Image(), [](F& f) { f.SetItem(5, 0); });
  CCmFieldProgram screen(image.data());
  ASSERT_TRUE(screen.Create());
  EXPECT_FALSE(screen.IsWindowVisible());
  EXPECT_EQ(screen.GetItemLabel(0), "Group location");
  // Values are padded to the seven characters of Disable.
  EXPECT_EQ(screen.GetItemValue(0), "Enable ");
  EXPECT_EQ(screen.GetPrintLine(0), "     Group location         :Enable              ");
  EXPECT_EQ(screen.GetItemLabel(5), "Decoder");
  EXPECT_EQ(screen.GetItemValue(5), "Disable");
  EXPECT_EQ(screen.GetItemLabel(19), "Channel Spacing");
  screen.DestroyWindow();
  EXPECT_EQ(DataModified, 0);
}
}  // namespace

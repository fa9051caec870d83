/*
 * Runs the group page inside its property sheet and checks what typed counts, tags and scan
 * choices do to the channel table and the image. Leaving a field commits it to the shared table at
 * once; OK moves the priorities and writes the image, while Cancel has to put the earlier table
 * back. The fields are filled from the model, so a test prepares the model before Open.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "HeadlessTest.h"
#include "Inc/CPtSheetS.h"
#include "SharedModelEnv.h"
#include "channel/CGroupSet.h"

namespace {
// The mnemonics must differ within a page of 16. Numbers 1 to 9 use their digit and 17 to 26 their
// second digit, which takes ten different values; 10 to 16 and 27 to 32 use letters.
TEST(GroupSetLabels, MnemonicsFollowTheGroupNumber) {
  const std::pair<int, const char*> cases[] = {
      {0, "Grp &1    "},  {8, "Grp &9    "},  {9, "Grp 10(&A)"},  {15, "Grp 16(&G)"},
      {16, "Grp 1&7   "}, {25, "Grp 2&6   "}, {26, "Grp 27(&A)"}, {31, "Grp 32(&F)"}};
  for (const auto& [group, label] : cases) EXPECT_EQ(CGroupSet::GroupLabel(group), label);
}

class GroupSetPage : public HeadlessTest {
 protected:
  void Open(int pageIndex = 0) {
    page.SetPageIndex(pageIndex);
    sheet.AddPage(&page);
    sheet.Create();
  }
  // Types text into a field of row and leaves it for the row's tag.
  void Type(int id, const std::string& text) {
    page.InputFocus(id);
    page.InputText(text);
    // The focus goes to the tag in the last row. Losing the focus is what makes the edited field
    // commit, so id must not be that tag itself.
    page.InputFocus(IDC_GROUP_TAG_FIRST + 15);
  }
  SharedModelEnv model;
  CPtSheetS sheet{"Channel Allocation/Group Tag"};
  CGroupSet page;
};

TEST_F(GroupSetPage, ShowsCountsTagsAndScanModes) {
  model.SetCounts({10, 20});
  model.table.groupTags[1] = "FIRE";
  Open();
  EXPECT_EQ(page.Title(), "Group 1-16");
  EXPECT_EQ(page.GetDlgItemText(IDC_GROUP_LABEL_FIRST + 1), "Grp &2    ");
  EXPECT_EQ(page.GetDlgItemText(IDC_GROUP_COUNT_FIRST), "010");
  EXPECT_EQ(page.GetDlgItemText(IDC_GROUP_COUNT_FIRST + 2), "000");
  EXPECT_EQ(page.GetDlgItemText(IDC_GROUP_TAG_FIRST + 1), "FIRE");
  EXPECT_FALSE(page.Item(IDC_GROUP_SCAN_FIRST + 2).IsWindowEnabled());  // no channels
  EXPECT_EQ(page.Item(IDC_GROUP_SCAN_FIRST).GetCount(), 2);             // None, SCAN
  EXPECT_EQ(page.Item(IDC_GROUP_SCAN_FIRST).GetLBText(1), "SCAN    ");
}

TEST_F(GroupSetPage, SecondPageEditsGroupsSeventeenOn) {
  model.SetCounts({10});
  Open(1);
  EXPECT_EQ(page.Title(), "Group 17-32");
  EXPECT_EQ(page.GetDlgItemText(IDC_GROUP_LABEL_FIRST), "Grp 1&7   ");
  // Row 3 of the second page is group 16 + 3 = 19.
  Type(IDC_GROUP_COUNT_FIRST + 3, "7");
  EXPECT_EQ(model.table.groupCounts[19], 7);
}

TEST_F(GroupSetPage, CountAboveTheMaxPerGroupIsStoredAsTheMax) {
  model.SetCounts({10});
  ASSERT_EQ(model.table.maxPerGroup, 255);
  Open();
  Type(IDC_GROUP_COUNT_FIRST + 2, "300");
  EXPECT_EQ(model.table.groupCounts[2], 255);
  EXPECT_EQ(page.GetDlgItemText(IDC_GROUP_COUNT_FIRST + 2), "255");
  EXPECT_EQ(DataModified, 1);
  EXPECT_TRUE(page.Item(IDC_GROUP_SCAN_FIRST + 2).IsWindowEnabled());
}

TEST_F(GroupSetPage, TooManyChannelsKeepsTheCountAndTheFocus) {
  model.SetCounts({255, 240});
  const int pool = model.table.pool;
  ASSERT_EQ(pool, model.table.totalChannels - 495);
  Open();
  // Queued before Type, because the box appears while the focus is leaving the field. The refused
  // field then takes the focus back.
  host.ExpectMessageBox(IDOK, "Too many channels");
  Type(IDC_GROUP_COUNT_FIRST + 2, "10");
  EXPECT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].flags & MB_ICONMASK, unsigned{MB_ICONSTOP});
  EXPECT_EQ(model.table.groupCounts[2], 0);
  EXPECT_EQ(model.table.pool, pool);
  EXPECT_EQ(page.GetFocus(), IDC_GROUP_COUNT_FIRST + 2);
}

TEST_F(GroupSetPage, EmptyingTheOnlyGroupLeavesItOneChannel) {
  model.SetCounts({12});
  Open();
  Type(IDC_GROUP_COUNT_FIRST, "0");
  EXPECT_EQ(model.table.groupCounts[0], 1);
  EXPECT_EQ(page.GetDlgItemText(IDC_GROUP_COUNT_FIRST), "001");
}

TEST_F(GroupSetPage, TagsTakeOnlyCharactersTheRadioStores) {
  model.SetCounts({10});
  Open();
  page.InputFocus(IDC_GROUP_TAG_FIRST);
  page.Item(IDC_GROUP_TAG_FIRST).SetSel(0, -1);
  // The literal is split because C is a hex digit and would be read as part of the escape before
  // it. The E9 byte is dropped on entry, while ~ is kept.
  page.InputText(
      "AB\xE9"
      "C~");
  page.InputFocus(IDC_GROUP_COUNT_FIRST);
  EXPECT_EQ(model.table.groupTags[0], "ABC~");
  sheet.InputClick(IDOK);
  ASSERT_TRUE(sheet.IsEnded());
  // The tag takes 12 bytes in the image and is filled up with blanks.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(RadioImage) + 1036, 12), "ABC~        ");
}

TEST_F(GroupSetPage, OkMovesPrioritiesWithTheirChannels) {
  model.SetCounts({10, 20});
  model.table.priority[1] = 1;
  for (int j = 0; j < 30; ++j) model.table.records[j].flags |= 1;
  // The round trip puts the prepared values into the image, so the sheet opens on a table that
  // matches it.
  StoreModelToImage();
  LoadModelFromImage();
  Open();
  Type(IDC_GROUP_COUNT_FIRST, "8");
  sheet.InputClick(IDOK);
  EXPECT_EQ(model.table.groupCounts[0], 8);
  // Group 1 now starts at record 8 instead of 10, so its first channel has become its third.
  EXPECT_EQ(model.table.priority[1], 3);
}

TEST_F(GroupSetPage, CancelLeavesTheImageByteIdenticalAndTheCurrentGroup) {
  model.SetCounts({10, 20, 5});
  model.table.currentGroup = 2;
  model.table.UpdateGroupWindow();
  const auto before = model.Bytes();
  Open();
  Type(IDC_GROUP_COUNT_FIRST, "40");
  Type(IDC_GROUP_TAG_FIRST + 1, "X");
  page.InputSelect(IDC_GROUP_SCAN_FIRST, 1);
  sheet.InputClick(IDCANCEL);
  EXPECT_EQ(model.Bytes(), before);
  EXPECT_EQ(model.table.groupCounts[0], 10);
  EXPECT_EQ(model.table.currentGroup, 2);
  // The window start is 1-based: 10 + 20 channels precede group 2, so it begins at 31. With the
  // typed 40 still in place it would be 61.
  EXPECT_EQ(model.table.groupWindowFirst, 31);
}

TEST_F(GroupSetPage, WithoutADisplayTagsAndLabelsAreUnavailable) {
  model.setup.lcdType = 0;
  Open();
  EXPECT_FALSE(page.Item(IDC_GROUP_TAG_FIRST).IsWindowEnabled());
  EXPECT_FALSE(page.Item(IDC_GROUP_LABEL_FIRST).IsWindowEnabled());
}

TEST_F(GroupSetPage, EscapeInACountFieldDoesNotCloseTheSheet) {
  model.SetCounts({10});
  Open();
  page.InputFocus(IDC_GROUP_COUNT_FIRST);
  page.InputText("5");
  // The edited field uses up this Escape and shows its stored count again.
  page.InputKey(VK_ESCAPE);
  EXPECT_FALSE(sheet.IsEnded());
  EXPECT_EQ(page.GetDlgItemText(IDC_GROUP_COUNT_FIRST), "010");
}
}  // namespace

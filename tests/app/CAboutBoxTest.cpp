/*
 * Checks the about box's version text from plain numbers and strings, then runs the box modally
 * against the test host. The lambda given to ExpectModal plays the user while DoModal runs, so its
 * clicks and keys are done before the opened addresses and help topics are read.
 */
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "app/CAboutBox.h"

namespace {
TEST(AboutVersion, FromTheFileVersionNumbers) {
  EXPECT_EQ(CAboutBox::FormatVersion(3, 12, 0), "3.12");
  // A third number of 0 is dropped, while 5 is padded to 05.
  EXPECT_EQ(CAboutBox::FormatVersion(3, 12, 5), "3.12.05");
  EXPECT_EQ(CAboutBox::VersionText("3.12.5", "3.10.00"), "3.12.05");
  EXPECT_EQ(CAboutBox::VersionText("", "3.10.00"), "3.10.00");
}

class AboutTest : public HeadlessTest {};

TEST_F(AboutTest, TitleLinkAndHelp) {
  CAboutBox about;
  host.ExpectModal(CAboutBox::kTemplateId, [](Window& w) {
    // The build's version 3.10.0 as the box shows it.
    EXPECT_EQ(w.GetDlgItemText(CAboutBox::kTitleId), "KM31 Ver.3.10");
    EXPECT_EQ(w.GetDlgItemText(CAboutBox::kLinkId), "https://www.korvan-lmr.example");
    EXPECT_FALSE(w.Item(1024).IsWindowVisible());
    EXPECT_TRUE(w.Item(1191).IsWindowVisible());
    EXPECT_TRUE(w.Item(6781).IsWindowVisible());
    EXPECT_EQ(w.FindControl(CAboutBox::kLinkId)->textColor, RGB(0, 0, 255));
    w.InputClick(CAboutBox::kLinkId);
    w.InputKey(VK_F1);
    w.InputKey(VK_RETURN);
  });
  EXPECT_EQ(about.DoModal(), IDOK);
  ASSERT_EQ(host.OpenedUrls().size(), 1u);
  EXPECT_EQ(host.OpenedUrls()[0], "https://www.korvan-lmr.example");
  EXPECT_EQ(host.HelpContexts(), std::vector<unsigned>{1242044});
}
}  // namespace

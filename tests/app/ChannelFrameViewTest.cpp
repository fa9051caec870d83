#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "app/ChannelFrameView.h"
#include "channel/CKM31View.h"
#include "platform/Host.h"

namespace {
// The frame with the real channel view in its middle.
class FrameWithView : public FrameTest {
 protected:
  void Open(int productType) {
    MakeModel(productType);
    mainFrame.Create();
    channelView.Create();
    mainFrame.SetView(&frameView);
  }
  ~FrameWithView() override {
    mainFrame.SetView(nullptr);
    channelView.DestroyWindow();
    ItemVisible[2] = 1;
  }
  CKM31View channelView{&mainFrame};
  ChannelFrameView frameView{channelView};
};
}  // namespace

TEST_F(FrameWithView, ItemCommandsToggleColumnsThroughTheView) {
  Open(2);
  ItemVisible[2] = 1;
  EXPECT_EQ(Update(32823).check, 1);
  mainFrame.OnCommand(32823, 0);
  EXPECT_EQ(ItemVisible[2], 0);
  EXPECT_EQ(Update(32823).check, 0);
  // The printed report is not built: the view keeps its commands disabled.
  EXPECT_FALSE(Update(57607).enabled);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(FrameWithView, CopyChosenFromTheGridsMenuReachesTheFrame) {
  Open(0);
  channelView.OnEditCopy();
  const std::string copied = GetClipboardText();
  ASSERT_FALSE(copied.empty());
  SetClipboardText("");

  host.ExpectPopupMenu(CKM31View::kEditCopy);
  channelView.InputContextMenu(CKM31View::kGridId, 30, 200);
  host.Pump();
  EXPECT_EQ(GetClipboardText(), copied);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(FrameWithView, VisibleAndColorOfLineAreTheFramesCommands) {
  Open(0);
  RegisterChannelScreens(mainFrame);
  EXPECT_TRUE(Update(32860).enabled);
  EXPECT_TRUE(Update(32873).enabled);
  host.ExpectModal(170, [](Window& dlg) { dlg.InputClick(IDCANCEL); });
  mainFrame.OnCommand(32860, 0);
  EXPECT_EQ(host.ErrorText(), "");
}

/*
 * Joins the main frame to the real channel view through ChannelFrameView and checks that commands
 * travel both ways, from the frame to the grid and from the grid's menu to the frame. Open builds
 * the model first, then creates both windows and links them.
 */
#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "app/ChannelFrameView.h"
#include "app/ChannelScreens.h"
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
    // The link is cut first, because frameView and channelView are destroyed before the base
    // class's mainFrame.
    mainFrame.SetView(nullptr);
    channelView.DestroyWindow();
    ItemVisible[2] = 1;
  }
  // Declared before frameView, which holds on to it.
  CKM31View channelView{&mainFrame};
  ChannelFrameView frameView{channelView};
};

TEST_F(FrameWithView, ItemCommandsToggleColumnsThroughTheView) {
  Open(2);
  ItemVisible[2] = 1;
  EXPECT_EQ(Update(ID_ITEM_TAG).check, 1);
  mainFrame.OnCommand(ID_ITEM_TAG, 0);
  EXPECT_EQ(ItemVisible[2], 0);
  EXPECT_EQ(Update(ID_ITEM_TAG).check, 0);
  // The printed report is not built: the view keeps its commands disabled.
  EXPECT_FALSE(Update(ID_FILE_PRINT).enabled);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(FrameWithView, CopyChosenFromTheGridsMenuReachesTheFrame) {
  Open(0);
  // A direct copy supplies the reference text. The clipboard is then emptied so that this text
  // can't satisfy the second check.
  channelView.OnEditCopy();
  const std::string copied = GetClipboardText();
  ASSERT_FALSE(copied.empty());
  SetClipboardText("");

  host.ExpectPopupMenu(CKM31View::kEditCopy);
  channelView.InputContextMenu(CKM31View::kGridId, 30, 200);
  // Lets the command chosen in the menu arrive before the clipboard is read.
  host.Pump();
  EXPECT_EQ(GetClipboardText(), copied);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(FrameWithView, VisibleAndColorOfLineAreTheFramesCommands) {
  Open(0);
  RegisterChannelScreens(mainFrame);
  EXPECT_TRUE(Update(ID_VISIBLE).enabled);
  EXPECT_TRUE(Update(ID_LINE_COLOR).enabled);
  host.ExpectModal(170, [](Window& dlg) { dlg.InputClick(IDCANCEL); });
  mainFrame.OnCommand(ID_VISIBLE, 0);
  EXPECT_EQ(host.ErrorText(), "");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "SkipClock.h"
#include "TransferFixture.h"
#include "serial/ByteIo.h"
#include "serial/CloneHandshake.h"

// A radio that announces itself at once ends the handshake before a read
// has waited in vain: the prompt to switch it off and on shows all the
// same, so it went out before the reads.
TEST_F(TransferTest, HandshakePromptIsPostedBeforeTheFirstRead) {
  SkipClock skip;  // no 1.5 s wait after the answer
  Start(0, 2, 0x50);
  skip.HoldWhile([this] { return radio->Behind(); });
  host.ExpectModal(IDD_ACCESS_GAUGE, [&](Window& w) {
    ASSERT_TRUE(OpenPort(BaudIndex));
    EXPECT_TRUE(RadioHandshake(w.Handle(), kModeUpload));
    host.Pump();
    const std::string status = w.GetDlgItemText(IDC_GAUGE_STATUS);
    EXPECT_TRUE(status.starts_with("Switch radio OFF")) << status;
    w.InputKey(VK_ESCAPE);
  });
  CAccessGaugeDlg dlg;
  EXPECT_EQ(dlg.Run(99), IDCANCEL);
}

/*
 * Drives the transfer progress dialog with the messages a worker would send and checks its result
 * and what it shows. Show() registers a script with the headless host, and Run() returns the value
 * that ended the dialog. Posted messages wait in the queue and are handled in order, while a sent
 * one has acted before the script's next line.
 */
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "dialogs/210_serial.h"
#include "platform/UiMessageQueue.h"
#include "serial/CAccessGaugeDlg.h"
#include "serial/TransferMessages.h"

class AccessGauge : public HeadlessTest {
 protected:
  // Shows the dialog for an operation without a worker; script plays the
  // worker's messages.
  int Show(std::function<void(Window&)> script) {
    host.ExpectModal(IDD_ACCESS_GAUGE, std::move(script));
    CAccessGaugeDlg dlg;
    return dlg.Run(99);
  }
};

TEST_F(AccessGauge, TheFirstEndingMessageDecidesTheResult) {
  EXPECT_EQ(Show([](Window& w) {
              PostMessage(w.Handle(), WM_GAUGE_FAILED);
              PostMessage(w.Handle(), WM_GAUGE_DONE);
            }),
            kGaugeFailed);
  EXPECT_EQ(Show([](Window& w) { PostMessage(w.Handle(), WM_GAUGE_DONE); }), IDOK);
  // Without a worker only Escape ends it.
  EXPECT_EQ(Show([](Window& w) { w.InputKey(VK_ESCAPE); }), IDCANCEL);
}

TEST_F(AccessGauge, ShowsTextsWithoutInsertsAndASixteenBitRange) {
  Show([&](Window& w) {
    SendMessage(w.Handle(), WM_GAUGE_STATUS, 38);
    EXPECT_EQ(w.GetDlgItemText(IDC_GAUGE_STATUS), "The data is changed! Overwrite? File Name = ");
    SendMessage(w.Handle(), WM_GAUGE_CAPTION, 90);
    EXPECT_EQ(w.GetWindowText(), "Upload Function");
    // Only the low 16 bits of the range count: 0x12345 becomes 0x2345, which is 9029, so position
    // 100 still fits.
    SendMessage(w.Handle(), WM_GAUGE_RANGE, 0x12345);
    ASSERT_NE(w.FindControl(IDC_GAUGE_PROGRESS), nullptr);
    SendMessage(w.Handle(), WM_GAUGE_POSITION, 100);
    EXPECT_EQ(w.Item(IDC_GAUGE_PROGRESS).GetPos(), 100);
    EXPECT_EQ(w.FindControl(IDC_GAUGE_PROGRESS)->rangeMax, 0x2345);
    w.InputKey(VK_ESCAPE);
  });
}

/*
 * Runs the password dialog modally with a handler queued beforehand as its user, and the busy
 * notice as a plain window. The length limit must be set before DoModal, and the result is read
 * after it returns.
 */
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "Inc/CBusyNoticeDlg.h"
#include "Inc/CPasswordDlg.h"
#include "platform/Host.h"

namespace {
class SmallDialogsTest : public HeadlessTest {};

TEST_F(SmallDialogsTest, PasswordOkKeepsOnlyTheMaximumLength) {
  CPasswordDlg dlg;
  dlg.m_entry.SetMaxLength(6);
  host.ExpectModal(CPasswordDlg::kTemplateId, [](Window& w) {
    EXPECT_TRUE(w.FindControl(CPasswordDlg::kEntryId)->style & ES_PASSWORD);
    // Eight characters against a limit of six: the last two are dropped, so "secret" remains.
    w.InputText("secret99");
    w.InputKey(VK_RETURN);  // ends the edit; the default button is OK
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_result, "secret");
}

TEST_F(SmallDialogsTest, PastedPasswordIsHeldToTheMaximumLength) {
  CPasswordDlg dlg;
  dlg.m_entry.SetMaxLength(6);
  SetClipboardText("abcdefghij");
  host.ExpectModal(CPasswordDlg::kTemplateId, [](Window& w) {
    // The pasted text must pass the same limit as typed text: ten characters become the first six.
    w.InputChar(0x16, MOD_CONTROL);  // Ctrl+V before any edit started
    w.InputClick(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_result, "abcdef");
}

TEST_F(SmallDialogsTest, PasswordCancelGivesNoResult) {
  CPasswordDlg dlg;
  dlg.m_entry.SetMaxLength(30);
  host.ExpectModal(CPasswordDlg::kTemplateId, [](Window& w) {
    w.InputText("abc");
    w.InputClick(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // The typed "abc" is thrown away on Cancel, so a caller cannot mistake it for an entry.
  EXPECT_EQ(dlg.m_result, "");
}

TEST_F(SmallDialogsTest, BusyNoticeIgnoresEnterAndEscape) {
  CBusyNoticeDlg notice;
  notice.Create();
  notice.ShowWindow(true);
  notice.SetWindowText("Update Channels");
  notice.SetDlgItemText(CBusyNoticeDlg::kTextId, "Now Channel Data Uploading...");
  // The notice has to stay up until its owner destroys it, so neither key may end or hide it.
  notice.InputKey(VK_RETURN);
  notice.InputKey(VK_ESCAPE);
  EXPECT_FALSE(notice.IsEnded());
  EXPECT_TRUE(notice.IsWindowVisible());
  notice.DestroyWindow();
}
}  // namespace

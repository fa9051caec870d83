/*
 * Edits one byte in the File Data grid, downloads, and compares the simulated radio's memory with
 * the typed value. The fixture turns DeveloperMode on, since without it the grid opens no editor
 * and the download button is hidden.
 */
#include <gtest/gtest.h>

#include "channel/CFileDataDlg.h"
#include "dialogs/406_filedata.h"
#include "platform/CMSFlexGrid.h"
#include "serial/TransferFixture.h"

namespace {
// The DOWNLOAD of the File Data dialog against a radio on a pseudo-terminal.
class FileDataRawWrite : public TransferTest {
 protected:
  void SetUp() override {
    Start(0);
    DeveloperMode = 1;
  }
  void TearDown() override {
    DeveloperMode = 0;
    AlignedDataChanged = 0;
    TransferTest::TearDown();
  }
};

TEST_F(FileDataRawWrite, TheEditedImageGoesToTheRadioAsItIs) {
  constexpr int kByte = 201;  // EEPROM word 100, written by the raw write
  // XOR with a nonzero mask gives a value the radio does not hold yet, so a byte that is never
  // written fails the test.
  const std::uint8_t value = static_cast<std::uint8_t>(radio->Memory()[kByte] ^ 0x3C);
  char typed[3];
  std::snprintf(typed, sizeof typed, "%02x", value);
  CFileDataDlg dlg;
  dlg.Create();
  dlg.InputFocus(IDC_FILE_DATA_GRID);
  // Byte 201 is in row 13, column 10.
  dlg.Grid().SetRow(kByte / 16 + 1);
  dlg.Grid().SetCol(kByte % 16 + 1);
  // Enter opens the editor here because the first hex digit may be a letter, and typing a letter
  // on the grid would not.
  dlg.InputKey(VK_RETURN);
  dlg.InputText(typed);
  dlg.InputKey(VK_RETURN);
  host.ExpectMessageBox(IDYES, "Do you start downloading?");
  host.ExpectModal(IDD_ACCESS_GAUGE, nullptr);
  host.ExpectMessageBox(IDOK, "Download is completed");
  dlg.InputClick(IDC_FILE_DATA_DOWNLOAD);
  EXPECT_EQ(radio->Memory()[kByte], value);
  EXPECT_EQ(RadioImage[kByte], value);
  EXPECT_EQ(BackupImage, nullptr);
  EXPECT_EQ(dlg.WorkingCopy()[kByte], value);
  EXPECT_FALSE(dlg.IsEnded());
}
}  // namespace

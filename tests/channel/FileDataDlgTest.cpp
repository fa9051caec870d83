/*
 * Drives the hex editor for the radio image and checks its row addresses, hex parsing, cell
 * editing and download. A committed cell changes the dialog's working copy and raises the change
 * flags; the radio image takes over the copy on OK or when a download is requested. DeveloperMode
 * decides whether cells can be edited, so the fixture sets it for each test and puts the globals
 * back afterwards.
 */
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "SharedModelEnv.h"
#include "VirtualRadio.h"
#include "channel/CFileDataDlg.h"
#include "dialogs/210_serial.h"
#include "dialogs/406_filedata.h"
#include "model/ShellGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "serial/CAccessGaugeDlg.h"
#include "serial/TransferGlobals.h"

namespace {
struct LabelCase {
  const char* name;
  int productType;
  int row;
  const char* label;
};

class FileDataLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(FileDataLabels, EepromWordsThenFlashAddresses) {
  EXPECT_EQ(CFileDataDlg::RowLabel(GetParam().row, GetParam().productType), GetParam().label);
}

// EEPROM rows are numbered in 16-bit words, so a row of 16 bytes advances by 8: row 31 is 30 * 8 =
// 240 = 000f0h. From 38000h on the address counts bytes, 16 to a row: row 2152 lies 2119 rows
// after row 33, and 2119 * 16 = 8470h. Product type 2 has 128 EEPROM rows instead of 32, which
// moves the flash start to row 129.
INSTANTIATE_TEST_SUITE_P(Rows, FileDataLabels,
                         ::testing::Values(LabelCase{"MobileFirst", 0, 1, "00000h"},
                                           LabelCase{"MobileBetween", 0, 2, ""},
                                           LabelCase{"MobileLastWord", 0, 31, "000f0h"},
                                           LabelCase{"MobileFlashStart", 0, 33, "38000h"},
                                           LabelCase{"MobileLastRow", 0, 2152, "40470h"},
                                           LabelCase{"HandheldLastWord", 2, 127, "003f0h"},
                                           LabelCase{"HandheldFlashStart", 2, 129, "38000h"},
                                           LabelCase{"HandheldLastRow", 2, 2152, "3fe70h"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A single digit is the low half of the byte, and an empty editor counts as zero.
TEST(FileDataBytes, EditorTextsGiveTheirByte) {
  const std::pair<const char*, int> cases[] = {{"07", 0x07}, {"7", 0x07}, {"ab", 0xAB},
                                               {"AB", 0xAB}, {"", 0x00},  {"f", 0x0F}};
  for (const auto& [text, value] : cases)
    EXPECT_EQ(CFileDataDlg::ParseHexByte(text), value) << text;
}

class FileDataDlg : public HeadlessTest {
 protected:
  // The saved values are member initialisers, so they are read before this body changes
  // DeveloperMode.
  explicit FileDataDlg(int developer = 1) { DeveloperMode = developer; }
  ~FileDataDlg() override {
    DeveloperMode = savedDeveloper;
    AlignedDataChanged = savedAligned;
  }
  void Open() {
    dlg.Create();
    dlg.InputFocus(IDC_FILE_DATA_GRID);
  }
  void GoTo(long row, long col) {
    dlg.Grid().SetRow(row);
    dlg.Grid().SetCol(col);
  }
  int savedDeveloper = DeveloperMode;
  int savedAligned = AlignedDataChanged;
  SharedModelEnv model;
  CFileDataDlg dlg;
};

TEST_F(FileDataDlg, ShowsEveryByteOfTheImage) {
  // Seven is odd, so 256 bytes in a row all differ and a shifted or swapped cell shows up.
  for (int i = 0; i < kImageSize; ++i) model.image[i] = static_cast<std::uint8_t>(i * 7 + 3);
  Open();
  CMSFlexGrid& g = dlg.Grid();
  EXPECT_EQ(dlg.DataRows(), 2152);
  EXPECT_EQ(g.GetRows(), 2153);
  EXPECT_EQ(g.GetCols(), 17);
  EXPECT_EQ(g.GetTextMatrix(0, 16), "0f");
  EXPECT_EQ(g.GetTextMatrix(33, 0), "38000h");
  char text[4];
  // Row 0 and column 0 hold the headings, hence the + 1: byte 18 sits in row 2, column 3. The
  // assert stops at the first wrong cell instead of reporting thousands.
  for (int i = 0; i < kImageSize; ++i) {
    std::snprintf(text, sizeof text, "%02x", model.image[i]);
    ASSERT_EQ(g.GetTextMatrix(i / 16 + 1, i % 16 + 1), text) << i;
  }
  EXPECT_TRUE(dlg.Item(IDC_FILE_DATA_DOWNLOAD).IsWindowVisible());
}

TEST_F(FileDataDlg, TypedDigitOpensTheEditorAndEnterStoresTheByte) {
  Open();
  GoTo(2, 3);  // image byte 18
  dlg.InputChar('a');
  EXPECT_EQ(dlg.GetFocus(), IDC_FILE_DATA_GRID);  // a letter opens nothing
  dlg.InputChar('7');
  EXPECT_EQ(dlg.GetFocus(), IDC_FILE_DATA_EDIT);
  dlg.InputKey(VK_RETURN);
  EXPECT_EQ(dlg.WorkingCopy()[18], 0x07);
  EXPECT_EQ(dlg.Grid().GetTextMatrix(2, 3), "07");
  EXPECT_EQ(AlignedDataChanged, 1);
  EXPECT_EQ(DataModified, 1);
  EXPECT_FALSE(dlg.IsEnded());
  dlg.InputKey(VK_RETURN);  // Enter on the grid opens the editor on the cell
  EXPECT_EQ(dlg.GetFocus(), IDC_FILE_DATA_EDIT);
  // Typing replaces the 07 already in the editor, and the z leaves no trace in the stored byte.
  dlg.InputText("abz");
  dlg.InputKey(VK_RETURN);
  EXPECT_EQ(dlg.WorkingCopy()[18], 0xAB);
  EXPECT_EQ(RadioImage[18], model.image[18]);
  EXPECT_FALSE(dlg.IsEnded());
}

TEST_F(FileDataDlg, OkCopiesTheEditsIntoTheImage) {
  Open();
  GoTo(1, 1);
  dlg.InputChar('5');
  // The 5 that opened the editor is already its first digit, so this one completes 55.
  dlg.InputText("5");
  dlg.InputKey(VK_RETURN);
  dlg.InputClick(IDOK);
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(RadioImage[0], 0x55);
}

TEST_F(FileDataDlg, EscapeAfterEditsLeavesTheImageByteIdentical) {
  const auto before = model.Bytes();
  Open();
  GoTo(5, 5);
  dlg.InputChar('1');
  dlg.InputKey(VK_RETURN);
  dlg.InputChar('2');
  // Escape in the open editor ends the whole dialog. The committed 1 is dropped with the working
  // copy, but DataModified stays set.
  dlg.InputKey(VK_ESCAPE);
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.Result(), IDCANCEL);
  EXPECT_EQ(model.Bytes(), before);
  EXPECT_EQ(DataModified, 1);
}

TEST_F(FileDataDlg, DownloadAnsweredNoKeepsTheEditsAndTheDialog) {
  Open();
  GoTo(1, 2);
  dlg.InputChar('9');
  dlg.InputKey(VK_RETURN);
  host.ExpectMessageBox(IDNO, "Do you start downloading?");
  dlg.InputClick(IDC_FILE_DATA_DOWNLOAD);
  // The edit reaches the image although the answer was No: requesting the download is what copies
  // it there.
  EXPECT_EQ(RadioImage[1], 0x09);
  EXPECT_FALSE(dlg.IsEnded());
}

TEST_F(FileDataDlg, DownloadRunsTheRawWriteAndKeepsTheEditedImage) {
  // A radio that never answers: the worker waits in its handshake, whatever
  // serial ports the machine has, until the Escape below.
  VirtualRadio radio;
  const std::string savedPort = ComPort;
  ComPort = radio.Path();
  Open();
  GoTo(1, 2);
  dlg.InputChar('9');
  dlg.InputKey(VK_RETURN);
  host.ExpectMessageBox(IDYES, "Do you start downloading?");
  // Stays -1 if the gauge never opens, which fails the check for 10 below.
  int operation = -1;
  // Runs while the gauge is open. BackupImage exists during the transfer and already carries the
  // edit; after the Escape has ended the wait it must be null again.
  host.ExpectModal(IDD_ACCESS_GAUGE, [&](Window& w) {
    operation = dynamic_cast<CAccessGaugeDlg&>(w).TransferOperation;
    ASSERT_NE(BackupImage, nullptr);
    EXPECT_EQ(BackupImage[1], 0x09);
    w.InputKey(VK_ESCAPE);
  });
  dlg.InputClick(IDC_FILE_DATA_DOWNLOAD);
  EXPECT_EQ(operation, 10);
  EXPECT_EQ(BackupImage, nullptr);
  EXPECT_EQ(RadioImage[1], 0x09);
  EXPECT_EQ(dlg.WorkingCopy()[1], 0x09);
  EXPECT_EQ(dlg.Grid().GetTextMatrix(1, 2), "09");
  EXPECT_FALSE(dlg.IsEnded());
  ComPort = savedPort;
}

class FileDataViewOnly : public FileDataDlg {
 protected:
  FileDataViewOnly() : FileDataDlg(0) {}
};

TEST_F(FileDataViewOnly, NothingCanBeEditedAndDownloadIsHidden) {
  const auto before = model.Bytes();
  Open();
  EXPECT_FALSE(dlg.Item(IDC_FILE_DATA_DOWNLOAD).IsWindowVisible());
  dlg.InputChar('7');
  dlg.InputKey(VK_RETURN);
  // The double click makes row 3 current without opening the editor, which is why Down ends on row
  // 4.
  dlg.Grid().InputCellDoubleClick(3, 3);
  EXPECT_EQ(dlg.GetFocus(), IDC_FILE_DATA_GRID);
  EXPECT_FALSE(dlg.IsEnded());
  dlg.InputKey(VK_DOWN);  // the grid's own keys still move
  EXPECT_EQ(dlg.Grid().GetRow(), 4);
  dlg.InputClick(IDOK);
  EXPECT_EQ(model.Bytes(), before);
}
}  // namespace

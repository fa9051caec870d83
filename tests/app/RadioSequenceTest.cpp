/*
 * Drives the radio menu commands through mainFrame.OnCommand and compares what they leave behind:
 * the steps recorded by the link, the image bytes, the file name and the view's calls. A test
 * builds a model with MakeModel, scripts the link's answers and hooks in radio, then sends the
 * command, which has run to its end when OnCommand returns. The model, RadioImage and
 * CurrentFilePath are shared globals, so the expected bytes are copied before the command runs.
 * The merge is also called directly, against the default file on disk.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "FrameFixture.h"
#include "menus/128_mainframe.h"
#include "model/ChannelSwitchTable.h"
#include "model/ChannelTable.h"
#include "model/DataFile.h"
#include "model/DataFolders.h"
#include "model/DefaultImage.h"
#include "model/DsubPorts.h"

namespace {
// One command's run over the recording link: the transfer results it gets
// and the steps it must take, in order.
struct SequenceRow {
  const char* name;
  int command;
  // May be shorter than the run: RecoverWithFlashBlock gives one result yet expects four
  // transfers, 6, 9, 11 and 0. A 1179 in second place, as in HardwareInitializeFlashWriteFails,
  // hits Transfer 11, so Transfer 0 is not made, but RestartRadio still is.
  std::vector<int> results;
  // Used by the recovery rows: 0x82 with recover set leads to Transfer 9, 11 and 0, while 1 with
  // recover clear goes from the sleep straight to RestartRadio.
  int classify;
  bool recover;
  // When false, EnterAlignment fails and the run goes straight to DeleteAlignEngine: no sheet, no
  // RestoreImage and no LeaveAlignment, since the mode was not entered.
  bool enter;
  // IDCANCEL adds one step to the IDOK run, EngineLoadFromImage, right after the sheet closes and
  // before AlignmentActive 0.
  int sheetResult;
  // Compared as a whole, arguments included, so a missing, extra or swapped step fails the row.
  std::vector<std::string> calls;
};

// Failing and cancelled rows clean up too: the align engine is deleted before the driver, the
// reverse of their creation. The names become test names, so they must be unique and hold no
// spaces.
const SequenceRow kSequences[] = {
    {"UploadDone",
     ID_UPLOAD,
     {IDOK},
     0,
     true,
     true,
     IDOK,
     {"CreateDriver 0", "Transfer 0", "DeleteDriver"}},
    {"BasicAlignmentOk",
     ID_BASIC_ALIGNMENT,
     {},
     0,
     true,
     true,
     IDOK,
     {"CreateDriver 50", "CreateAlignEngine", "EnterAlignment", "AlignmentActive 1",
      "AlignmentSheet", "AlignmentActive 0", "RestoreImage", "LeaveAlignment", "DeleteAlignEngine",
      "DeleteDriver"}},
    {"BasicAlignmentCancelReloadsTheEngine",
     ID_BASIC_ALIGNMENT,
     {},
     0,
     true,
     true,
     IDCANCEL,
     {"CreateDriver 50", "CreateAlignEngine", "EnterAlignment", "AlignmentActive 1",
      "AlignmentSheet", "EngineLoadFromImage", "AlignmentActive 0", "RestoreImage",
      "LeaveAlignment", "DeleteAlignEngine", "DeleteDriver"}},
    {"BasicAlignmentEnterFails",
     ID_BASIC_ALIGNMENT,
     {},
     0,
     true,
     false,
     IDOK,
     {"CreateDriver 50", "CreateAlignEngine", "EnterAlignment", "DeleteAlignEngine",
      "DeleteDriver"}},
    {"FineAlignmentOk",
     ID_FINE_ALIGNMENT,
     {IDOK, IDOK},
     0,
     true,
     true,
     IDOK,
     {"CreateDriver 50", "CreateAlignEngine", "Transfer 4", "ChangeMode 48", "AlignmentActive 1",
      "Sleep 1500", "FineAlignment", "ChangeMode 64", "AlignmentActive 0", "Sleep 1500",
      "Transfer 5", "AlignmentActive 0", "DeleteAlignEngine", "DeleteDriver"}},
    {"FineAlignmentReadFails",
     ID_FINE_ALIGNMENT,
     {1179},
     0,
     true,
     true,
     IDOK,
     {"CreateDriver 50", "CreateAlignEngine", "Transfer 4", "AlignmentActive 0",
      "DeleteAlignEngine", "DeleteDriver"}},
    {"RecoverWithFlashBlock",
     ID_ADJUSTMENT_RECOVER,
     {IDOK},
     0x82,
     true,
     true,
     IDOK,
     {"CreateDriver 0", "CreateAlignEngine", "Transfer 6", "AlignmentActive 0", "ChainedTransfer 1",
      "Sleep 100", "Transfer 9", "Transfer 11", "Transfer 0", "RestartRadio", "ChainedTransfer 0",
      "DeleteAlignEngine", "DeleteDriver", "FreeSecondImage"}},
    {"RecoverNothingToRecover",
     ID_ADJUSTMENT_RECOVER,
     {IDOK},
     1,
     false,
     true,
     IDOK,
     {"CreateDriver 0", "CreateAlignEngine", "Transfer 6", "AlignmentActive 0", "ChainedTransfer 1",
      "Sleep 100", "RestartRadio", "ChainedTransfer 0", "DeleteAlignEngine", "DeleteDriver",
      "FreeSecondImage"}},
    {"RecoverReadCancelled",
     ID_ADJUSTMENT_RECOVER,
     {IDCANCEL},
     0,
     true,
     true,
     IDOK,
     {"CreateDriver 0", "CreateAlignEngine", "Transfer 6", "ChainedTransfer 0", "DeleteAlignEngine",
      "DeleteDriver", "FreeSecondImage"}},
    {"HardwareInitialize",
     ID_HW_INIT,
     {IDOK, IDOK, IDOK},
     0,
     true,
     true,
     IDOK,
     {"CreateDriver 0", "CreateAlignEngine", "Transfer 12", "AlignmentActive 0",
      "ChainedTransfer 1", "Sleep 100", "Transfer 11", "Transfer 0", "RestartRadio",
      "ChainedTransfer 0", "DeleteAlignEngine", "DeleteDriver", "FreeSecondImage"}},
    {"HardwareInitializeFlashWriteFails",
     ID_HW_INIT,
     {IDOK, 1179},
     0,
     true,
     true,
     IDOK,
     {"CreateDriver 0", "CreateAlignEngine", "Transfer 12", "AlignmentActive 0",
      "ChainedTransfer 1", "Sleep 100", "Transfer 11", "RestartRadio", "ChainedTransfer 0",
      "DeleteAlignEngine", "DeleteDriver", "FreeSecondImage"}},
};

class RadioSequences : public FrameTest, public ::testing::WithParamInterface<SequenceRow> {};

TEST_P(RadioSequences, TakeTheirStepsInOrder) {
  const SequenceRow& row = GetParam();
  DeveloperMode = 1;
  MakeModel(2);
  radio.results = row.results;
  radio.classify = row.classify;
  radio.recover = row.recover;
  radio.enter = row.enter;
  radio.sheetResult = row.sheetResult;
  mainFrame.OnCommand(row.command, 0);
  EXPECT_EQ(radio.calls, row.calls);
  // Every command ends with the model decoded and the whole view rebuilt.
  ASSERT_FALSE(view.calls.empty());
  // The fatal check above has to come first, because back() on an empty vector is undefined.
  EXPECT_EQ(view.calls.back(), "RefreshAll");
}

INSTANTIATE_TEST_SUITE_P(RadioMenu, RadioSequences, ::testing::ValuesIn(kSequences),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(FrameTest, AlignmentRestoresTheBandValues) {
  MakeModel(2);
  const int low = BandLowLimit;
  // Stands in for a transfer that changes the band limit in mid-command. The hook stays set for
  // both commands below.
  radio.onTransfer = [](int) { BandLowLimit = 1; };
  // Sends the basic alignment down its early way out, so the limit must hold on that path too.
  radio.enter = false;
  mainFrame.OnCommand(ID_BASIC_ALIGNMENT, 0);
  EXPECT_EQ(BandLowLimit, low);
  mainFrame.OnCommand(ID_FINE_ALIGNMENT, 0);
  EXPECT_EQ(BandLowLimit, low);
}

TEST_F(FrameTest, FineAlignmentPutsThePreviousImageBackAndDropsTheFileName) {
  MakeModel(2);
  CurrentFilePath = "radio.K31h";
  const std::vector<std::uint8_t> before = CurrentImage();
  radio.onTransfer = [](int) { RadioImage[600] ^= 0xFF; };
  mainFrame.OnCommand(ID_FINE_ALIGNMENT, 0);
  EXPECT_EQ(CurrentImage(), before);
  // A download, by contrast, keeps the name whatever its result.
  EXPECT_EQ(CurrentFilePath, "<none>");
}

// The test body does not branch on the result: done, failed and cancelled must all end in the same
// state.
struct DownloadRow {
  const char* name;
  int result;
};
const DownloadRow kDownloadRows[] = {{"Done", IDOK}, {"Failed", 1179}, {"Cancelled", IDCANCEL}};
class DownloadEnd : public FrameTest, public ::testing::WithParamInterface<DownloadRow> {};

// The worker may mark the current image; only what it also wrote into the
// backup survives.
TEST_P(DownloadEnd, RestoresTheImageFromTheBackup) {
  MakeModel(2);
  CurrentFilePath = "radio.K31h";
  std::vector<std::uint8_t> before = CurrentImage();
  radio.results = {GetParam().result};
  radio.onTransfer = [this](int) {
    std::memset(RadioImage + 1000, 0xFF, 64);
    radio.backup[20] = 0x42;
  };
  // Has to be set up before the command, which asks the question while OnCommand runs.
  host.ExpectMessageBox(IDYES, "Do you start downloading?");
  mainFrame.OnCommand(ID_TOOL_DOWNLOAD, 0);  // the toolbar button
  // Only byte 20 may differ from the old image. Bytes 1000 to 1063, which the hook set to 0xFF in
  // the current image alone, must be back at their old values.
  before[20] = 0x42;
  EXPECT_EQ(CurrentImage(), before);
  EXPECT_EQ(CurrentFilePath, "radio.K31h");
  EXPECT_EQ(radio.calls, (std::vector<std::string>{"CreateDriver 0", "Transfer 1",
                                                   "FreeBackupImage", "DeleteDriver"}));
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}

INSTANTIATE_TEST_SUITE_P(Download, DownloadEnd, ::testing::ValuesIn(kDownloadRows),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(FrameTest, ARefusedDownloadQuestionCreatesNothing) {
  MakeModel(2);
  host.ExpectMessageBox(IDNO, "Do you start downloading?");
  mainFrame.OnCommand(ID_DOWNLOAD, 0);
  // The question comes before any work, so a No leaves no driver to delete and no view to rebuild.
  EXPECT_TRUE(radio.calls.empty());
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(FrameTest, AFailedUploadKeepsTheImageAndTheFileName) {
  MakeModel(2);
  CurrentFilePath = "radio.K31h";
  // Moved off 0 so that the check below can see the command reset it, even though the transfer
  // failed.
  TheChannelTable->currentGroup = 1;
  const std::vector<std::uint8_t> before = CurrentImage();
  radio.results = {1179};
  mainFrame.OnCommand(ID_UPLOAD, 0);
  EXPECT_EQ(CurrentImage(), before);
  EXPECT_EQ(CurrentFilePath, "radio.K31h");
  EXPECT_EQ(TheChannelTable->currentGroup, 0);
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}

// A radio image of the current kind with count channels allotted and each
// byte outside the set-up marked, so the merge's sources show.
std::vector<std::uint8_t> RadioWithChannels(int count, bool mark = true) {
  // Clears the other groups so that group 0 alone decides how many channels are allotted.
  for (int g = 0; g < kGroups; ++g) TheChannelTable->groupCounts[g] = 0;
  TheChannelTable->groupCounts[0] = static_cast<std::uint8_t>(count);
  TheChannelTable->groupTags[0] = "UPLOADED";
  // Overwrites the global RadioImage as well; the marks below go only into the returned copy.
  StoreModelToImage();
  std::vector<std::uint8_t> radio(RadioImage, RadioImage + kImageSize);
  // The mark follows the offset, so neighbouring bytes get different ones: 29184 is XORed with
  // 0x5A, 29185 with 0x5B. Pass mark as false when the image has to be decoded afterwards, since
  // marks would garble the records.
  for (int i = 4 * kPageSize; mark && i < kImageSize; ++i)
    radio[static_cast<size_t>(i)] ^= static_cast<std::uint8_t>(0x5A + i);
  return radio;
}

TEST_F(FrameTest, MergeLaysTheAllottedRecordsAndTheTailOverTheDefaultFile) {
  MakeModel(2);  // writes the handheld band-0 default file
  ImageBytes defaults;
  DataFileTrailer trailer;
  const std::string defaultPath = DataFolders::WritablePath(DefaultFileName(kKindHandheld, 0));
  ASSERT_TRUE(ReadDataFile(defaultPath, defaults.data(), trailer));

  const std::vector<std::uint8_t> uploadedImage = RadioWithChannels(37);
  std::memcpy(RadioImage, uploadedImage.data(), kImageSize);
  mainFrame.MergeUploadedImage();

  // The radio's part ends on a page boundary, 42 pages in, and so reaches past the 37 allotted
  // records.
  const int radioEnd = kPageSize * (26 + 16);  // records 0 to 41
  for (int i = 0; i < kImageSize; ++i) {
    // The tail taken from the radio is the 5120 bytes from 29184 up to, but not including, 34304.
    // The bytes between radioEnd and 29184 must come from the default file.
    const bool fromRadio = i < radioEnd || (i >= 29184 && i < 34304);
    const std::uint8_t expected = fromRadio ? uploadedImage[static_cast<size_t>(i)] : defaults[i];
    // Fatal, so a wrong range reports its first byte instead of thousands.
    ASSERT_EQ(RadioImage[i], expected) << "byte " << i;
  }
}

TEST_F(FrameTest, AnUploadWithoutADefaultFileWritesItAsTheDefault) {
  MakeModel(2);
  const std::string defaultPath = DataFolders::WritablePath(DefaultFileName(kKindHandheld, 0));
  // Must follow MakeModel, which writes this very file.
  std::remove(defaultPath.c_str());
  const std::vector<std::uint8_t> uploaded = RadioWithChannels(37, false);
  radio.onTransfer = [&uploaded](int) { std::memcpy(RadioImage, uploaded.data(), kImageSize); };
  mainFrame.OnCommand(ID_UPLOAD, 0);

  ImageBytes written;
  DataFileTrailer trailer;
  ASSERT_TRUE(ReadDataFile(defaultPath, written.data(), trailer));
  // Decoded into a table of its own, so the checks read what the file holds and not the model in
  // memory.
  ChannelTable fromFile;
  fromFile.LoadFromImage(written.data());
  EXPECT_EQ(fromFile.groupCounts[0], 37);
  // Only the tag's eight letters count; whatever follows them in the stored field is ignored.
  EXPECT_EQ(fromFile.groupTags[0].substr(0, 8), "UPLOADED");
  EXPECT_EQ(CurrentFilePath, "<none>");
  EXPECT_EQ(ImageFromRadio, 1);
  EXPECT_EQ(UseDefaultFile, 0);
}

// A DSUB-15 input that switches channels keeps the switch table's group.
TEST_F(FrameTest, UploadKeepsTheChannelSwitchGroupOnlyWithASwitchingInput) {
  const struct {
    int inputFunction;
    // The accGroup expected after the upload: functions 8, 9 and 11 keep the 1 set below, while 12
    // and 0 bring it back to 0.
    int group;
  } rows[] = {{9, 1}, {8, 1}, {11, 1}, {12, 0}, {0, 0}};
  for (auto r : rows) {
    MakeModel(0);
    DsubPorts ports;
    ports.LoadFromImage(RadioImage);
    // With the other inputs at 0, input 2 alone decides the outcome.
    for (auto& f : ports.inputs) f = 0;
    ports.inputs[2] = static_cast<std::uint8_t>(r.inputFunction);
    ports.StoreToImage(RadioImage);
    ChannelSwitchTable table;
    table.LoadFromImage(RadioImage);
    // Starts at 1, because a group already at 0 could not show a reset.
    table.accGroup = 1;
    table.StoreToImage(RadioImage);
    mainFrame.OnCommand(ID_UPLOAD, 0);
    // Needs a fresh load, as the table still holds the values from before the upload.
    table.LoadFromImage(RadioImage);
    EXPECT_EQ(table.accGroup, r.group) << "input function " << r.inputFunction;
  }
}

}  // namespace

/*
 * Checks the page arithmetic of PagePlan and then runs the service transfers against a virtual
 * radio. The transfers work on global images, so the fixture starts the radio first and then
 * points SecondImage at a zeroed buffer of its own. Results are judged by the radio's memory, by
 * the message boxes and by the recorded commands, where 0xF1 writes a word, 0xF2 reads a flash
 * block and 0xF3 writes one.
 */
#include <gtest/gtest.h>

#include "TransferFixture.h"
#include "serial/AlignmentEntry.h"
#include "serial/BlockTransfers.h"
#include "serial/ByteIo.h"
#include "serial/PagePlan.h"

struct HeadCase {
  const char* name;
  bool handheld;
  int used;
  int head;
  int headFine;
};

class HeadEnds : public ::testing::TestWithParam<HeadCase> {};

TEST_P(HeadEnds, FollowTheAllottedChannels) {
  const HeadCase& c = GetParam();
  PagePlan p;
  p.handheld = c.handheld;
  p.used = c.used;
  EXPECT_EQ(p.HeadEnd(), c.head);
  EXPECT_EQ(p.HeadEndFine(), c.headFine);
}

// The plain head end moves in coarser steps than the fine one: six mobile channels give 18 and 17,
// eight give 18 for both. A handheld without channels still ends at 25.
INSTANTIATE_TEST_SUITE_P(Plans, HeadEnds,
                         ::testing::Values(HeadCase{"MobileFive", false, 5, 16, 16},
                                           HeadCase{"MobileSix", false, 6, 18, 17},
                                           HeadCase{"MobileEight", false, 8, 18, 18},
                                           HeadCase{"MobileFull", false, 501, 216, 215},
                                           HeadCase{"HandheldNone", true, 0, 25, 25},
                                           HeadCase{"HandheldSeven", true, 7, 29, 28}),
                         [](const auto& tp) { return std::string(tp.param.name); });

class ServiceTransfer : public TransferTest {
 protected:
  void SetUp() override {
    Start(0);
    second.assign(kImageSize, 0);
    SecondImage = second.data();
  }
  void TearDown() override {
    // Cleared first, so that the global does not point into the vector once the fixture is gone.
    SecondImage = nullptr;
    TransferTest::TearDown();
  }
  std::vector<int> WordsWritten() const {
    std::vector<int> words;
    for (const auto& f : radio->Commands())
      if (f.command == 0xF1) words.push_back(f.data[0]);
    return words;
  }
  std::vector<std::uint8_t> second;
};

TEST_F(ServiceTransfer, HardwareDataIsTheRadiosEepromWords) {
  EXPECT_EQ(Run(kTransferHardwareDataRead), IDOK);
  // 512 bytes are 256 words of two bytes.
  EXPECT_EQ(std::memcmp(second.data(), radio->Memory().data(), 512), 0);
  EXPECT_EQ(radio->CountCommands(0xF2), 0);
}

TEST_F(ServiceTransfer, ARecoveryReadsAndWritesBackOnTheSamePort) {
  ASSERT_EQ(Run(kTransferRecoverRead), IDOK);
  const PagePlan plan = PagePlan::Current(second.data());
  EXPECT_TRUE(PageEquals(second.data(), radio->Memory().data(), plan.BackupFirst()));
  EXPECT_TRUE(PageEquals(second.data(), radio->Memory().data(), plan.ChannelStart()));
  // Word 10 starts at byte 20. Flipping all its bits makes sure the value differs from what the
  // radio holds.
  second[2 * 10] ^= 0xFF;  // an adjustment word the engine changed
  ASSERT_EQ(Run(kTransferRecoverWrite0), IDOK);
  EXPECT_EQ(radio->Memory()[20], second[20]);
  const std::vector<int> words = WordsWritten();
  // The write back starts at word 2 and must leave out words 0 and 250.
  EXPECT_EQ(words.front(), 2);
  EXPECT_EQ(std::count(words.begin(), words.end(), 250), 0);
  EXPECT_EQ(std::count(words.begin(), words.end(), 0), 0);
}

TEST_F(ServiceTransfer, AnErasedHeaderOfNoKnownKindStopsTheRecovery) {
  radio->Memory()[39] = 0xFF;
  radio->Memory()[250 * 128 + 28] = 5;
  host.ExpectMessageBox(IDOK, "Adjustment data has benn defected.");
  EXPECT_EQ(Run(kTransferRecoverRead), kGaugeFailed);
}

TEST_F(ServiceTransfer, ARefusedFlashBlock0WriteFails) {
  std::memcpy(second.data(), RadioImage, kImageSize);
  radio->InjectFault({VirtualRadio::FaultKind::Nak, 0xF3, 0, 1000, 0});
  // The port and the radio's mode are those the command's previous step left.
  ASSERT_TRUE(OpenPort(2));
  radio->EnterCloneMode();
  host.ExpectMessageBox(IDOK, "Problem with COM port");
  EXPECT_EQ(Run(kTransferFlashBlock0), kGaugeFailed);
  // The refused block is sent ten times before the transfer gives up.
  EXPECT_EQ(radio->CountCommands(0xF3), 10);
}

TEST_F(ServiceTransfer, TheRawWriteNeverWritesWord255) {
  radio->PowerOn(0x40);
  host.ExpectMessageBox(IDOK, "Download is completed");
  EXPECT_EQ(Run(kTransferRawWrite), IDOK);
  const std::vector<int> words = WordsWritten();
  // 255 writes fit words 0 to 254 once each, with the last of the 256 words left alone.
  EXPECT_EQ(words.size(), 255u);
  EXPECT_EQ(std::count(words.begin(), words.end(), 255), 0);
  EXPECT_EQ(GetBE(radio->Memory().data(), 4, 2), WordSum16(RadioImage + 6, 17));
}

TEST_F(ServiceTransfer, TheFineAlignmentReadTakesTheChannelPagesUpToTheHeadEnd) {
  ASSERT_EQ(Run(kTransferChFineRead), IDOK);
  std::vector<int> blocks;
  for (const auto& f : radio->Commands())
    if (f.command == 0xF2) blocks.push_back(f.data[0]);
  // Twelve channels: pages 14 to 20 (blocks 10 to 16).
  EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 16), 1);
  EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 17), 0);
  EXPECT_TRUE(PageEquals(RadioImage, radio->Memory().data(), 20));
}

TEST_F(ServiceTransfer, AnAlignmentStartWithoutItsReferenceFileEndsWithoutStarting) {
  AlignmentStarted = 0;
  host.ExpectMessageBox(IDOK, "File for alignment is not found!");
  // The result is IDOK even though nothing was started, so a caller has to look at
  // AlignmentStarted.
  EXPECT_EQ(Run(kTransferAlignStart), IDOK);
  EXPECT_EQ(AlignmentStarted, 0);
}

TEST_F(ServiceTransfer, EnteringAlignmentStartsTheEngineThenChangesTheMode) {
  int started = 0;
  // Returns true for the first call only, so a second start of the engine would report failure.
  SetAlignStartFunction([&](std::string&) { return ++started == 1; });
  std::vector<int> modes;
  host.ExpectModal(IDD_ACCESS_GAUGE, nullptr);
  EXPECT_TRUE(EnterAlignment([&](int mode) { modes.push_back(mode); }));
  // The function refers to the local counter and must not stay registered after this test.
  SetAlignStartFunction(nullptr);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(AlignmentStarted, 1);
  EXPECT_EQ(modes, std::vector<int>{kModeAlignmentTest});
  std::vector<int> blocks;
  for (const auto& f : radio->Commands())
    if (f.command == 0xF3) blocks.push_back(f.data[0]);
  // Flash blocks 1 and 3, then the channel pages 14 to 27.
  ASSERT_EQ(blocks.size(), 16u);
  EXPECT_EQ(blocks[0], 1);
  EXPECT_EQ(blocks[1], 3);
  // A block number is four less than its page number, so page 27 is block 23. Blocks 1 and 3 and
  // the 14 channel pages make the 16 writes.
  EXPECT_EQ(blocks.back(), 23);
}

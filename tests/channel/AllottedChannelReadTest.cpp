#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "HeadlessTest.h"
#include "Inc/CPtSheetS.h"
#include "SharedModelEnv.h"
#include "VirtualRadio.h"
#include "channel/AllottedChannelRead.h"
#include "channel/CGroupSet.h"
#include "model/ShellGlobals.h"
#include "platform/ManualClock.h"

namespace {
constexpr std::uint8_t kFlashRead = 0xF2;
constexpr int kMarkedTot = 0;  // the built-in records have 1

// A radio in clone mode whose memory is the model's image, with the
// channels 10 to 29 marked by their time-out timer.
class AllottedReadTest : public HeadlessTest {
 protected:
  AllottedReadTest() {
    model.SetCounts({10});
    for (int k = 10; k < 30; ++k) EXPECT_NE(model.table.records[k].tot, kMarkedTot);
    radio.Memory().assign(model.image.begin(), model.image.end());
    ChannelTable marked;
    marked.LoadFromImage(model.image.data());
    for (int k = 10; k < 30; ++k) {
      marked.records[k].tot = kMarkedTot;
      marked.records[k].flags |= 1;
      marked.EncodeChannel(k, radio.Memory().data() + kChannelAreaMobile + ChannelBlockOffset(k),
                           model.image.data());
    }
    ComPort = radio.Path();
    radio.PowerOn(0x50);  // announces until answered: no timing to miss
  }
  ~AllottedReadTest() override { ComPort = savedPort; }
  int FlashReads() const { return radio.CountCommands(kFlashRead); }
  // The radio takes the restart after its echo has gone back, however late
  // a loaded machine lets its thread run.
  int Restarts() {
    for (int i = 0; i < 12000 && radio.Restarts() == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return radio.Restarts();
  }

  ManualClock clock;  // the protocol's pauses take no real time
  SharedModelEnv model;
  VirtualRadio radio;
  std::string savedPort = ComPort;
};

TEST_F(AllottedReadTest, GrowingFromTenToThirteenReadsBlocksFourteenAndFifteen) {
  EXPECT_EQ(ReadAllottedChannels(model.table, 10, 13, nullptr), AllottedRead::Read);
  std::vector<int> blocks;
  for (const auto& f : radio.Commands())
    if (f.command == kFlashRead) blocks.push_back(f.data.at(0));
  EXPECT_EQ(blocks, (std::vector<int>{14, 15}));
  for (int k = 10; k < 13; ++k) EXPECT_EQ(model.table.records[k].tot, kMarkedTot) << k;
  EXPECT_NE(model.table.records[13].tot, kMarkedTot);
  EXPECT_EQ(Restarts(), 1);
}

TEST_F(AllottedReadTest, AnotherBandReadsNothing) {
  radio.Memory()[39] ^= 0x08;
  host.ExpectMessageBoxId(IDOK, 86);  // "Product type mismatched!"
  EXPECT_EQ(ReadAllottedChannels(model.table, 10, 13, nullptr), AllottedRead::NoRadio);
  EXPECT_EQ(FlashReads(), 0);
  EXPECT_NE(model.table.records[10].tot, kMarkedTot);
}

TEST_F(AllottedReadTest, TheSixthFailedBlockReadEndsTheReading) {
  radio.InjectFault({VirtualRadio::FaultKind::Nak, kFlashRead, 1, 1000, 0});
  host.ExpectMessageBoxId(IDOK, 82);  // "Communication Error!"
  EXPECT_EQ(ReadAllottedChannels(model.table, 10, 13, nullptr), AllottedRead::Interrupted);
  // Block 14 came: channels 10 and 11 lie wholly in it; 12 reaches into 15.
  EXPECT_EQ(model.table.records[10].tot, kMarkedTot);
  EXPECT_EQ(model.table.records[11].tot, kMarkedTot);
  EXPECT_NE(model.table.records[12].tot, kMarkedTot);
  EXPECT_EQ(Restarts(), 1);
}

// What kept the channels from being read is said with the program's own
// message, once the busy notice has gone.
TEST_F(AllottedReadTest, NothingReadIsSaid) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    unsigned message;
  } cases[] = {
      {"another band", [this] { radio.Memory()[39] ^= 0x20; }, 85},
      {"no port", [] { ComPort = "/dev/no-such-port"; }, 80},
  };
  for (const Case& c : cases) {
    c.spoil();
    host.ExpectMessageBoxId(IDOK, c.message);
    EXPECT_EQ(ReadAllottedChannels(model.table, 10, 13, nullptr), AllottedRead::NoRadio) << c.name;
    EXPECT_NE(model.table.records[10].tot, kMarkedTot) << c.name;
  }
}

TEST_F(AllottedReadTest, OkOfTheAllocationPageReadsTheAddedChannelsIntoTheImage) {
  CPtSheetS sheet("Channel Allocation/Group Tag");
  CGroupSet page;
  page.SetPageIndex(0);
  sheet.AddPage(&page);
  sheet.Create();
  page.InputFocus(IDC_GROUP_COUNT_FIRST);
  page.InputText("13");
  page.InputFocus(IDC_GROUP_TAG_FIRST);
  sheet.InputClick(IDOK);
  ASSERT_TRUE(sheet.IsEnded());
  EXPECT_EQ(model.table.groupCounts[0], 13);
  EXPECT_EQ(model.table.records[12].tot, kMarkedTot);
  ChannelTable stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(stored.records[12].tot, kMarkedTot);
}
}  // namespace

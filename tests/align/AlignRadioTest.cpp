#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AlignTestEnv.h"
#include "SkipClock.h"
#include "TestModeRadio.h"
#include "align/AlignServicePort.h"
#include "align/CAlignEngine.h"
#include "model/AlignDataAccessors.h"
#include "model/ShellGlobals.h"
#include "serial/ByteIo.h"
#include "serial/SerialGlobals.h"

namespace {
// The engine on the serial link to a radio in test mode (38400 bit/s
// configured; a read time-out that a loaded machine keeps to), test
// channels every 1 MHz from 154 MHz.
class AlignOnRadio : public ::testing::Test {
 protected:
  void Open(int readTimeoutMs = 200) {
    savedPort = ComPort;
    savedBaud = BaudIndex;
    ComPort = radio.Path();
    BaudIndex = 2;
    driver = std::make_unique<RsDrv>();
    driver->SetReadTimeout(readTimeoutMs);
    SerialDriver = driver.get();
    ASSERT_TRUE(OpenPort(2));
    for (int t = 0; t < kAlignChannels; ++t) {
      env.Test(t).flags |= 1;
      env.Test(t).rxFreq = env.Test(t).txFreq = 15400000 + 100000 * t;
    }
    env.engine->LoadFromImage(env.Img());
    env.engine->currentChannel = &env.Test(0);
  }
  void SetUp() override { Open(); }
  void TearDown() override {
    SerialDriver = nullptr;
    driver.reset();
    ComPort = savedPort;
    BaudIndex = savedBaud;
  }
  CAlignEngine& e() { return *env.engine; }

  SkipClock clock;
  AlignEnv env;
  TestModeRadio radio;
  std::unique_ptr<RsDrv> driver;
  std::string savedPort;
  int savedBaud = 0;
};

TEST_F(AlignOnRadio, VcoSearchConvergesOnTheLockingValue) {
  radio.SetVcoLockAt(102);
  EXPECT_EQ(e().MeasureVcoPoint(0, 1), 0);
  // Upwards from 70 it crosses at 102, downwards from 180 at 100.
  EXPECT_EQ(e().vcoPoints[0][1], 101);
  // Between two steps of the sweep: the middle of the two crossings.
  radio.SetVcoLockAt(143);
  EXPECT_EQ(e().MeasureVcoPoint(1, 2), 0);
  EXPECT_EQ(e().vcoPoints[1][2], (146 + 141) / 2);
}

TEST_F(AlignOnRadio, RxTunePeakSearchFindsThePeak) {
  radio.SetRxPeakAt(120);
  EXPECT_EQ(e().MeasureRxTunePoint(2), 0);
  EXPECT_EQ(e().rxTunePoints[2], 120);
  EXPECT_EQ(radio.FirstDa(), 123);  // stopped 12 below the peak
}

TEST_F(AlignOnRadio, AStoreReachesTheRadioAndRestartsItsTestMode) {
  radio.SetRestart(0x50, 30);
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 10, "77"));
  EXPECT_EQ(radio.Memory()[18], 77);
  EXPECT_EQ(GetBE(radio.Memory().data(), 4, 2),
            static_cast<unsigned>(ComputeAdjustChecksum(env.Img())));
  EXPECT_EQ(radio.Restarts(), 1);
  ASSERT_EQ(radio.ModeBytes().size(), 1u);
  EXPECT_EQ(radio.ModeBytes()[0], kTestMode);
  EXPECT_TRUE(radio.InTestMode());
}

TEST_F(AlignOnRadio, LiveValuesAndReadingsOfTheMeasuringDialogs) {
  env.Test(1).txVcv = 140;
  EXPECT_EQ(e().SendLiveValue(kAlignPageTxPwr, 0, 77), 0);
  EXPECT_EQ(radio.FirstDa(), 77);
  EXPECT_EQ(radio.VcoDa(), 140);
  radio.SetNoiseReading(33);
  radio.SetBatteryReading(104);
  EXPECT_TRUE(e().PrepareSquelchItem(0));
  EXPECT_EQ(SerialServicePort().ReadNoiseLevel(), 33);
  EXPECT_TRUE(e().PrepareBatteryItem());
  EXPECT_EQ(SerialServicePort().ReadBatteryLevel(), 104);
}

TEST_F(AlignOnRadio, ModeChangeToTestModeAndBack) {
  radio.SetRestart(0x50, 60);
  e().ChangeMode(kTestMode);
  EXPECT_EQ(radio.Baud(), 9600u);
  EXPECT_TRUE(radio.InTestMode());
  e().ChangeMode(kCloneMode);
  EXPECT_EQ(radio.Baud(), 38400u);
  EXPECT_TRUE(radio.InCloneMode());
  const std::vector<std::uint8_t> expected{kTestMode, kCloneMode};
  EXPECT_EQ(radio.ModeBytes(), expected);
}

// A radio that drops an incomplete frame after 300 ms of silence, on reads
// shorter than that (the alignment's own are shorter still).
class AlignOnAFaultyLine : public AlignOnRadio {
 protected:
  void SetUp() override {
    Open();
    radio.SetFrameSilenceMs(300);
    env.Test(1).txVcv = 140;
  }
};

TEST_F(AlignOnAFaultyLine, ALostByteCostsOnlyItsOwnCommand) {
  radio.InjectFault({FaultKind::LoseSentByte, 0x32, 0, 1, 3});
  EXPECT_EQ(e().SendLiveValue(kAlignPageTxPwr, 0, 77), 1);
  EXPECT_EQ(e().SendLiveValue(kAlignPageTxPwr, 0, 78), 0);
  EXPECT_EQ(radio.FirstDa(), 78);
}

// Every answer comes later than the read waits for it.
TEST_F(AlignOnAFaultyLine, ASlowRadioIsWaitedFor) {
  radio.InjectFault({FaultKind::Pause, 0x32, 0, 1000, 0, 250});
  EXPECT_EQ(e().SendLiveValue(kAlignPageTxPwr, 0, 77), 0);
  EXPECT_EQ(radio.FirstDa(), 77);
  EXPECT_EQ(radio.CountCommands(0x32), 1);
}

TEST_F(AlignOnAFaultyLine, AStatusReplyThatPausesIsReadWhole) {
  radio.SetBatteryReading(104);
  radio.InjectFault({FaultKind::Pause, 0x31, 0, 1, 4, 150});
  EXPECT_EQ(SerialServicePort().ReadBatteryLevel(), 104);
  EXPECT_EQ(radio.CountCommands(0x31), 1);
}

class QuickTimeouts : public AlignOnRadio {
 protected:
  void SetUp() override { Open(5); }
};

TEST_F(QuickTimeouts, ARadioThatNeverAnnouncesItselfIsLeftAlone) {
  radio.SetRestart(0x50, 1000000);
  e().ChangeMode(kTestMode);
  EXPECT_TRUE(radio.ModeBytes().empty());
  EXPECT_EQ(env.host.ErrorText(), "");
}

TEST_F(QuickTimeouts, ARadioThatStopsAnsweringEndsTheStepAndKeepsThePoints) {
  e().vcoPoints[0][0] = 55;
  e().rxTunePoints[1] = 66;
  radio.SetDeaf(0x31);
  EXPECT_EQ(e().MeasureRxTunePoint(1), 1);
  EXPECT_EQ(e().rxTunePoints[1], 66);
  radio.SetSilent(true);
  EXPECT_EQ(e().MeasureVcoPoint(0, 0), 1);
  EXPECT_EQ(e().vcoPoints[0][0], 55);
}

TEST_F(QuickTimeouts, TheUsersChannelsAreBackAfterAFailedRun) {
  env.Test(0).rxFreq = env.Test(0).txFreq = 15500000;
  env.Test(0).tag = "HOME";
  StoreModelToImage();
  LoadModelFromImage();
  std::vector<bool> used;
  for (int j = 0; j < ChannelTable::LayoutRecords(); ++j) used.push_back(env.table->IsUsed(j));
  env.WriteReferenceFile(
      CAlignEngine::ReferenceFileName(env.setup.productType, env.setup.band, env.setup.txPowerMid));
  ASSERT_TRUE(e().Start());
  e().LoadFromImage(env.Img());
  radio.SetSilent(true);
  EXPECT_EQ(e().MeasureVcoPoint(0, 1), 1);
  EXPECT_FALSE(e().StoreItemText(kAlignPageTxPwr, 0, "100"));
  e().RestoreImage();
  EXPECT_EQ(env.table->records[0].rxFreq, 15500000);
  EXPECT_EQ(env.table->records[0].tag.substr(0, 4), "HOME");
  for (int j = 0; j < ChannelTable::LayoutRecords(); ++j)
    EXPECT_EQ(env.table->IsUsed(j), used[j]) << j;
}
}  // namespace

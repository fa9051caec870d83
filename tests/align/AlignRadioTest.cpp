#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AlignTestEnv.h"
#include "SkipClock.h"
#include "TestModeRadio.h"
#include "align/AlignServicePort.h"
#include "align/AlignmentSheet.h"
#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"
#include "model/AlignDataAccessors.h"
#include "model/ShellGlobals.h"
#include "platform/PropertySheet.h"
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
// The sheet's START buttons against the radio: each runs its dialogs to the
// end and the page shows what the radio measured.
class SheetOnRadio : public AlignOnRadio {
 protected:
  // Opens the sheet on page and clicks START id; dialogs scripts the
  // dialogs it opens.
  void Start(int page, int id, const std::function<void()>& dialogs) {
    auto sheet = MakeAlignmentSheet();
    env.host.ExpectModal(0, [&](Window& top) {
      dialogs();
      auto& s = dynamic_cast<PropertySheet&>(top);
      s.SetActivePage(page);
      s.GetPage(page)->InputClick(id);
      shown = s.GetPage(page);
      read = [this](int valueId) { return shown->GetDlgItemText(valueId); };
      values.clear();
      for (int v : valueIds) values.push_back(read(v));
      top.InputClick(IDCANCEL);
    });
    sheet->DoModal();
  }
  bool Pump(const std::function<bool()>& done) { return env.host.PumpUntil(done, 60000); }
  static bool Enabled(Window& w, int id) { return w.FindControl(id)->enabled; }

  Window* shown = nullptr;
  std::function<std::string(int)> read;
  std::vector<int> valueIds;
  std::vector<std::string> values;
};

TEST_F(SheetOnRadio, VcoStartFindsTheLockOfEachPoint) {
  radio.SetVcoLockAt(102);
  radio.SetRestart(0x50, 30);
  auto dialogs = [this] {
    env.host.ExpectModal(IDD_ALIGN_VCO, [this](Window& w) {
      w.InputClick(IDOK);
      ASSERT_TRUE(Pump([&] { return Enabled(w, IDOK) || w.IsEnded(); }));
      env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
      w.InputClick(IDOK);
    });
  };
  valueIds = {IDC_ALIGN1_VALUE + 1};
  Start(0, IDC_ALIGN1_START + 0, dialogs);
  EXPECT_EQ(e().vcoPoints[0][1], 101);
  EXPECT_EQ(values, std::vector<std::string>{std::to_string(e().vcoPoints[0][1])});
  EXPECT_EQ(radio.Restarts(), 1);
}

TEST_F(SheetOnRadio, SquelchStartStoresTheAveragedNoiseLevel) {
  radio.SetNoiseReading(60);
  auto dialogs = [this] {
    env.host.ExpectModal(IDD_ALIGN_SQL_SETTING, [](Window& w) { w.InputClick(IDOK); });
    env.host.ExpectModal(IDD_ALIGN_SQL_MEASURE, [this](Window& w) {
      ASSERT_TRUE(Pump([&] { return Enabled(w, IDOK); }));
      EXPECT_EQ(w.GetDlgItemText(IDC_SQL_READING), "60");
      w.InputClick(IDOK);
    });
  };
  valueIds = {IDC_ALIGN1_VALUE + 16 + 2};
  Start(0, IDC_ALIGN1_START + 6 + 2, dialogs);
  std::string t;
  e().GetSqlText(2, t);
  EXPECT_NE(t.find("60"), std::string::npos);
  EXPECT_EQ(values, std::vector<std::string>{t});
}

TEST_F(SheetOnRadio, RxTuneStartRunsThreePointsAndSavesTheLine) {
  radio.SetRxPeakAt(120);
  radio.SetRestart(0x50, 30);
  auto dialogs = [this] {
    for (int p = 0; p < 3; ++p)
      env.host.ExpectModal(IDD_ALIGN_RX_SENS, [this](Window& w) {
        w.InputClick(IDOK);
        ASSERT_TRUE(Pump([&] { return w.IsEnded(); }));
      });
    env.host.ExpectModal(IDD_ALIGN_RX_SENS_RESULT, [this](Window& w) {
      EXPECT_EQ(w.GetDlgItemText(IDC_RX_RESULT_POINT + 1), "120");
      env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
      w.InputClick(IDOK);
    });
  };
  valueIds = {IDC_ALIGN1_VALUE + 10, IDC_ALIGN1_VALUE + 12};
  Start(0, IDC_ALIGN1_START + 4, dialogs);
  EXPECT_EQ(values, (std::vector<std::string>{"120", "120"}));
}

TEST_F(SheetOnRadio, BatteryStartWritesTheWarningLevel) {
  radio.SetBatteryReading(99);
  auto dialogs = [this] {
    env.host.ExpectModal(IDD_ALIGN_BATT_SETTING, [](Window& w) { w.InputClick(IDOK); });
    env.host.ExpectModal(IDD_ALIGN_BATT_MEASURE, [this](Window& w) {
      ASSERT_TRUE(Pump([&] { return Enabled(w, IDOK); }));
      w.InputClick(IDOK);
    });
  };
  Start(1, IDC_ALIGN2_START + 19, dialogs);
  EXPECT_EQ(e().work[30], 99);
  EXPECT_EQ(radio.Memory()[30], 99);
}

TEST_F(SheetOnRadio, TxPowerSliderSendsLiveAndStoresOnYes) {
  radio.SetRestart(0x50, 30);
  auto dialogs = [this] {
    env.host.ExpectModal(IDD_ALIGN_SLIDER, [this](Window& w) {
      EXPECT_EQ(w.GetWindowText(), "TxPower(Hi) Alignment");
      w.InputScroll(IDC_SLIDER_TRACK, SB_THUMBPOSITION, 140);
      env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
      w.InputClick(IDOK);
    });
  };
  valueIds = {IDC_ALIGN2_VALUE + 0};
  Start(1, IDC_ALIGN2_START + 0, dialogs);
  EXPECT_EQ(values, std::vector<std::string>{"140"});
  EXPECT_EQ(e().work[17], 140);
}
}  // namespace

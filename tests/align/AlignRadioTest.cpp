/*
 * Runs the alignment engine and its screens through the serial driver against a simulated radio,
 * and checks both ends: the values kept or shown by the program, and the memory, commands and
 * restarts seen by the radio. Open points the global port settings and driver at the radio, and
 * TearDown puts them back. The first tests call the engine directly, with further fixtures adding
 * lost bytes, pauses and silence. The later ones open the sheet or the fine alignment screen,
 * script the dialogs before the click that opens them, and read the shown values while the window
 * still exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AlignTestEnv.h"
#include "QuickLine.h"
#include "SkipClock.h"
#include "TestModeRadio.h"
#include "align/AlignServicePort.h"
#include "align/AlignmentSheet.h"
#include "align/CAlignChFine.h"
#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"
#include "model/AlignDataAccessors.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"
#include "model/SubBandUnit.h"
#include "platform/PropertySheet.h"
#include "serial/ByteIo.h"
#include "serial/SerialGlobals.h"

namespace {
// The engine on the serial link to a radio in test mode (38400 bit/s
// configured; a short read time-out, whose clock holds while the radio's
// thread lags), test channels every 1 MHz from 154 MHz.
class AlignOnRadio : public ::testing::Test {
 protected:
  // Saves the global port settings before replacing them, and publishes the driver in SerialDriver
  // before the port is opened. The engine loads the image only after the test channels are filled.
  // Derived fixtures call this from their own SetUp to choose the time-out or to add faults
  // afterwards.
  void Open(int readTimeoutMs = 200) {
    savedPort = ComPort;
    savedBaud = BaudIndex;
    ComPort = radio.Path();
    // Index 2 is the 38400 bit/s setting, the rate to which a change back to clone mode must
    // return.
    BaudIndex = 2;
    driver = std::make_unique<RsDrv>();
    driver->SetReadTimeout(readTimeoutMs);
    SerialDriver = driver.get();
    clock.HoldWhile([this] { return radio.Behind(); });
    ASSERT_TRUE(OpenPort(2));
    for (int t = 0; t < kAlignChannels; ++t) {
      env.Test(t).flags |= 1;
      env.Test(t).rxFreq = env.Test(t).txFreq = 15400000 + 100000 * t;
    }
    env.engine->LoadFromImage(env.Img());
    env.engine->currentChannel = &env.Test(0);
  }
  void SetUp() override { Open(); }
  // The order matters. The clock's callback uses the radio through this fixture, so it goes first;
  // SerialDriver is cleared before the driver is destroyed, so the global does not point at a dead
  // object.
  void TearDown() override {
    clock.HoldWhile(nullptr);
    SerialDriver = nullptr;
    driver.reset();
    ComPort = savedPort;
    BaudIndex = savedBaud;
  }
  CAlignEngine& e() { return *env.engine; }

  // Members are destroyed in reverse order, so the clock outlives the environment, the radio and
  // the driver.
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
  // The sum is 287 and the integer division drops the half, giving 143.
  EXPECT_EQ(e().vcoPoints[1][2], (146 + 141) / 2);
}

TEST_F(AlignOnRadio, RxTunePeakSearchFindsThePeak) {
  radio.SetRxPeakAt(120);
  EXPECT_EQ(e().MeasureRxTunePoint(2), 0);
  // The stored point is the peak itself, not the last value the sweep sent to the radio.
  EXPECT_EQ(e().rxTunePoints[2], 120);
  EXPECT_EQ(radio.FirstDa(), 123);  // stopped 12 below the peak
}

TEST_F(AlignOnRadio, AStoreReachesTheRadioAndRestartsItsTestMode) {
  radio.SetRestart(0x50, 30);
  // Item 10 of this page is byte 18 of the radio's memory.
  EXPECT_TRUE(e().StoreItemText(kAlignPageTxPwr, 10, "77"));
  EXPECT_EQ(radio.Memory()[18], 77);
  // The two checksum bytes at address 4 must match the image as well, so a store has to send more
  // than the changed byte.
  EXPECT_EQ(GetBE(radio.Memory().data(), 4, 2),
            static_cast<unsigned>(ComputeAdjustChecksum(env.Img())));
  EXPECT_EQ(radio.Restarts(), 1);
  // Asserted, since the next line reads the first element.
  ASSERT_EQ(radio.ModeBytes().size(), 1u);
  EXPECT_EQ(radio.ModeBytes()[0], kTestMode);
  EXPECT_TRUE(radio.InTestMode());
}

TEST_F(AlignOnRadio, LiveValuesAndReadingsOfTheMeasuringDialogs) {
  // Live values of item 0 are sent on test channel 1: its txVcv must arrive as the VCO value,
  // beside the 77 being tried.
  env.Test(1).txVcv = 140;
  EXPECT_EQ(e().SendLiveValue(kAlignPageTxPwr, 0, 77), 0);
  EXPECT_EQ(radio.FirstDa(), 77);
  EXPECT_EQ(radio.VcoDa(), 140);
  // The two readings differ, so a noise level returned as the battery level, or the reverse, would
  // be noticed.
  radio.SetNoiseReading(33);
  radio.SetBatteryReading(104);
  EXPECT_TRUE(e().PrepareSquelchItem(0));
  EXPECT_EQ(SerialServicePort().ReadNoiseLevel(), 33);
  EXPECT_TRUE(e().PrepareBatteryItem());
  EXPECT_EQ(SerialServicePort().ReadBatteryLevel(), 104);
}

TEST_F(AlignOnRadio, ModeChangeToTestModeAndBack) {
  radio.SetRestart(0x50, 60);
  // Test mode runs at 9600 bit/s and clone mode at 38400, so each change has to switch the line's
  // rate as well as send its mode byte.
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
    // A 200 ms read gives up while the radio still holds the incomplete frame. A command sent
    // right then would be taken as the rest of that frame, so the program has to let the silence
    // pass first.
    radio.SetFrameSilenceMs(300);
    env.Test(1).txVcv = 140;
  }
};

TEST_F(AlignOnAFaultyLine, ALostByteCostsOnlyItsOwnCommand) {
  radio.InjectFault({FaultKind::LoseSentByte, 0x32, 0, 1, 3});
  // The damaged command reports failure with 1 and is not hidden; the next one must succeed and
  // take effect.
  EXPECT_EQ(e().SendLiveValue(kAlignPageTxPwr, 0, 77), 1);
  EXPECT_EQ(e().SendLiveValue(kAlignPageTxPwr, 0, 78), 0);
  EXPECT_EQ(radio.FirstDa(), 78);
}

// Every answer comes later than the read waits for it.
TEST_F(AlignOnAFaultyLine, ASlowRadioIsWaitedFor) {
  // The pause of 250 ms is longer than the 200 ms read time-out, so one expired read must not
  // count as a failure.
  radio.InjectFault({FaultKind::Pause, 0x32, 0, 1000, 0, 250});
  EXPECT_EQ(e().SendLiveValue(kAlignPageTxPwr, 0, 77), 0);
  EXPECT_EQ(radio.FirstDa(), 77);
  // Exactly one command shows that the program waited for the late answer and did not send again.
  EXPECT_EQ(radio.CountCommands(0x32), 1);
}

TEST_F(AlignOnAFaultyLine, AStatusReplyThatPausesIsReadWhole) {
  radio.SetBatteryReading(104);
  // Here the pause of 150 ms falls inside the reply and stays below the read time-out. The parts
  // must be joined without asking the radio again.
  radio.InjectFault({FaultKind::Pause, 0x31, 0, 1, 4, 150});
  EXPECT_EQ(SerialServicePort().ReadBatteryLevel(), 104);
  EXPECT_EQ(radio.CountCommands(0x31), 1);
}

class QuickTimeouts : public AlignOnRadio {
 protected:
  void SetUp() override {
    // These tests wait for answers that never come, so short time-outs keep the failing runs
    // brief.
    Open(5);
    MakeLineQuick(*driver);
  }
};

TEST_F(QuickTimeouts, ARadioThatNeverAnnouncesItselfIsLeftAlone) {
  // With 1000000 in place of the 30 or 60 used elsewhere, the announcement does not arrive in
  // time. ChangeMode must then send no mode byte and show no error.
  radio.SetRestart(0x50, 1000000);
  e().ChangeMode(kTestMode);
  EXPECT_TRUE(radio.ModeBytes().empty());
  EXPECT_EQ(env.host.ErrorText(), "");
}

TEST_F(QuickTimeouts, ARadioThatStopsAnsweringEndsTheStepAndKeepsThePoints) {
  // Recognisable old values: a failed measurement returns 1 and must leave them as they were, not
  // store a partial result.
  e().vcoPoints[0][0] = 55;
  e().rxTunePoints[1] = 66;
  // Only the status command goes unanswered here, so the RX search fails on its readings. The
  // later SetSilent stops the radio's answers altogether.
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
  // The trip through the image puts the changed channel there and leaves the model as it reads
  // back from it. The used flags are recorded after this, so they describe the state that
  // RestoreImage has to bring back.
  StoreModelToImage();
  LoadModelFromImage();
  std::vector<bool> used;
  for (int j = 0; j < ChannelTable::LayoutRecords(); ++j) used.push_back(env.table->IsUsed(j));
  // The file is written before Start under the name the engine forms from product type, band and
  // middle power.
  env.WriteReferenceFile(
      CAlignEngine::ReferenceFileName(env.setup.productType, env.setup.band, env.setup.txPowerMid));
  ASSERT_TRUE(e().Start());
  e().LoadFromImage(env.Img());
  radio.SetSilent(true);
  EXPECT_EQ(e().MeasureVcoPoint(0, 1), 1);
  // The store has to report the failure too, and the restore below must still work after it.
  EXPECT_FALSE(e().StoreItemText(kAlignPageTxPwr, 0, "100"));
  e().RestoreImage();
  EXPECT_EQ(env.table->records[0].rxFreq, 15500000);
  // Only the first four characters are compared, so whatever follows the text in the tag does not
  // matter.
  EXPECT_EQ(env.table->records[0].tag.substr(0, 4), "HOME");
  // All records are compared, so a test channel left behind in a slot the user had empty would be
  // found.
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
    // This lambda runs inside DoModal below. It queues the dialogs first, since InputClick returns
    // only when they have ended, and then copies the shown texts into values before Cancel closes
    // the sheet.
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
  // Two runs of the sheet that read the radio's status many times.
  void VcoStartFindsTheLockOfEachPoint() {
    radio.SetVcoLockAt(102);
    radio.SetRestart(0x50, 30);
    auto dialogs = [this] {
      env.host.ExpectModal(IDD_ALIGN_VCO, [this](Window& w) {
        w.InputClick(IDOK);
        // A dialog that ends early also stops the wait, so a failed run does not use up the whole
        // time limit.
        ASSERT_TRUE(Pump([&] { return Enabled(w, IDOK) || w.IsEnded(); }));
        env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
        w.InputClick(IDOK);
      });
    };
    valueIds = {IDC_ALIGN1_VALUE + 1};
    Start(0, IDC_ALIGN1_START + 0, dialogs);
    EXPECT_EQ(e().vcoPoints[0][1], 101);
    EXPECT_EQ(values, std::vector<std::string>{std::to_string(e().vcoPoints[0][1])});
    // The measured points are saved together, with a single restart of the radio.
    EXPECT_EQ(radio.Restarts(), 1);
  }
  void RxTuneStartRunsThreePointsAndSavesTheLine() {
    radio.SetRxPeakAt(120);
    radio.SetRestart(0x50, 30);
    auto dialogs = [this] {
      // One dialog per point, each closing by itself when its measurement is done; the result
      // dialog then asks about saving.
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
    // These are the two ends of the line. All three points peak at 120, so the line is flat and
    // both ends read 120.
    valueIds = {IDC_ALIGN1_VALUE + 10, IDC_ALIGN1_VALUE + 12};
    Start(0, IDC_ALIGN1_START + 4, dialogs);
    EXPECT_EQ(values, (std::vector<std::string>{"120", "120"}));
  }

  // The limit is generous because the radio runs on its own thread; a wait ends as soon as its
  // condition holds.
  bool Pump(const std::function<bool()>& done) { return env.host.PumpUntil(done, 60000); }
  static bool Enabled(Window& w, int id) { return w.FindControl(id)->enabled; }

  // Points into the sheet that is local to Start, so this and read are of no use after Start
  // returns. Tests look at values instead.
  Window* shown = nullptr;
  std::function<std::string(int)> read;
  // Set before Start is called. If left empty, as in the battery test, no texts are collected.
  std::vector<int> valueIds;
  std::vector<std::string> values;
};

TEST_F(SheetOnRadio, VcoStartFindsTheLockOfEachPoint) { VcoStartFindsTheLockOfEachPoint(); }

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
  // Squelch item 2: value 16 + 2 and Start 6 + 2.
  valueIds = {IDC_ALIGN1_VALUE + 16 + 2};
  Start(0, IDC_ALIGN1_START + 6 + 2, dialogs);
  std::string t;
  e().GetSqlText(2, t);
  EXPECT_NE(t.find("60"), std::string::npos);
  EXPECT_EQ(values, std::vector<std::string>{t});
}

TEST_F(SheetOnRadio, RxTuneStartRunsThreePointsAndSavesTheLine) {
  RxTuneStartRunsThreePointsAndSavesTheLine();
}

// A radio that stops for 300 ms in the middle of status replies, longer
// than a read waits, as a busy machine can make it: the program reads on,
// and the runs end as on a quick radio.
class SheetOnAPausingRadio : public SheetOnRadio {
 protected:
  void SetUp() override {
    Open();
    radio.SetFrameSilenceMs(300);
    radio.InjectFault({FaultKind::Pause, 0x31, 2, 2, 4, 300});
  }
  void TearDown() override {
    // The runs met the pauses.
    EXPECT_GE(radio.CountCommands(0x31), 4);
    SheetOnRadio::TearDown();
  }
};

TEST_F(SheetOnAPausingRadio, VcoStartFindsTheLockOfEachPoint) { VcoStartFindsTheLockOfEachPoint(); }

TEST_F(SheetOnAPausingRadio, RxTuneStartRunsThreePointsAndSavesTheLine) {
  RxTuneStartRunsThreePointsAndSavesTheLine();
}

TEST_F(SheetOnRadio, BatteryStartWritesTheWarningLevel) {
  radio.SetBatteryReading(99);
  auto dialogs = [this] {
    // No save question is scripted in this test: OK in the measuring dialog writes the level
    // directly.
    env.host.ExpectModal(IDD_ALIGN_BATT_SETTING, [](Window& w) { w.InputClick(IDOK); });
    env.host.ExpectModal(IDD_ALIGN_BATT_MEASURE, [this](Window& w) {
      ASSERT_TRUE(Pump([&] { return Enabled(w, IDOK); }));
      w.InputClick(IDOK);
    });
  };
  Start(1, IDC_ALIGN2_START + 19, dialogs);
  // The level has the same index, 30, in the engine's working copy and in the radio's memory.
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

TEST_F(SheetOnRadio, DeviationSliderSendsLiveAndStoresOnYes) {
  radio.SetRestart(0x50, 30);
  auto dialogs = [this] {
    env.host.ExpectModal(IDD_ALIGN_SLIDER, [this](Window& w) {
      EXPECT_EQ(w.GetWindowText(), "Vco Deviation(Wide) Alignment");
      w.InputScroll(IDC_SLIDER_TRACK, SB_THUMBPOSITION, 77);
      // Taken before OK is clicked, so the last command can only come from moving the slider, not
      // from the store.
      const std::vector<CommandFrame> sent = radio.Commands();
      ASSERT_FALSE(sent.empty());
      EXPECT_EQ(sent.back().command, 0x33);  // the deviation D/A, live
      EXPECT_EQ(sent.back().data.at(0), 77);
      env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
      w.InputClick(IDOK);
    });
  };
  valueIds = {IDC_ALIGN2_VALUE + 10};
  Start(1, IDC_ALIGN2_START + 10, dialogs);
  EXPECT_EQ(values, std::vector<std::string>{"77"});
  // The deviation value lands in byte 18, the same byte as a direct store of item 10.
  EXPECT_EQ(radio.Memory()[18], 77);
}

// A deviation store rebuilds the deviation tables from the new line: each
// entry keeps the side of the centre value its old entry had.
struct DeviationSide {
  const char* name;
  int sign;  // of the old entries below the centre frequency
};

class DeviationStoreOnRadio : public SheetOnRadio,
                              public ::testing::WithParamInterface<DeviationSide> {};

TEST_P(DeviationStoreOnRadio, RebuiltTablesKeepTheSideOfEachEntry) {
  ChannelTable& t = *env.table;
  // Centre 155 MHz at point 8; the deviation line flat at 10.
  for (int i = 0; i < kAlignPoints; ++i) t.alignPoints[i] = 1470 + 10 * i;
  int old[6][kAlignPoints];
  // The old entries change sign at the centre: with sign -1, point 0 holds -8, point 8 holds 0 and
  // point 9 holds 1. Sign 1 mirrors this.
  for (int k = 0; k < 6; ++k)
    for (int i = 0; i < kAlignPoints; ++i)
      old[k][i] = t.alignTable[AlignMaxDevWide + k][i] = GetParam().sign * (8 - i);
  // The line starts with its test frequency, followed by the constant 10 and zeros, which makes it
  // flat.
  const int line[4] = {e().testFreq[0], 10, 0, 0};
  std::copy(line, line + 4, e().lines[4]);
  // Run once the old tables and the line are in place, and before the store replaces the line.
  for (int i = 0; i < kAlignPoints; ++i) e().ComputeDeviationRatios(i);
  radio.SetRestart(0x50, 30);
  auto dialogs = [this] {
    env.host.ExpectModal(IDD_ALIGN_SLIDER, [this](Window& w) {
      // Twice the old level of 10, so the store really changes the line the tables are built from.
      w.InputScroll(IDC_SLIDER_TRACK, SB_THUMBPOSITION, 20);
      env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
      w.InputClick(IDOK);
    });
  };
  Start(1, IDC_ALIGN2_START + 10, dialogs);
  ASSERT_EQ(radio.Memory()[18], 20);
  for (int k = 0; k < 6; ++k) {
    const int* rebuilt = t.alignTable[AlignMaxDevWide + k];
    EXPECT_EQ(rebuilt[8], 0) << k;
    // Tables of nothing but zeros would pass the sign check below, so the first entry must differ
    // from 0.
    EXPECT_NE(rebuilt[0], 0) << k;
    // The product is negative only if an entry changed sides: old -8 and new -16 give 128, but old
    // -8 and new 16 give -128. Zero on either side passes.
    for (int i = 0; i < kAlignPoints; ++i)
      EXPECT_GE(rebuilt[i] * old[k][i], 0) << "table " << k << " point " << i << ": " << rebuilt[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, DeviationStoreOnRadio,
                         ::testing::Values(DeviationSide{"NegativeBelowTheCentre", -1},
                                           DeviationSide{"PositiveBelowTheCentre", 1}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The "Sub Band" page's Starts against the radio (a mobile set with the
// sub-band unit on band 0: the 450-512 MHz unit, set 0, test channels 28-30).
class SubBandOnRadio : public SheetOnRadio {
 protected:
  void SetUp() override {
    Open();
    // Set after Open and before a test makes its sheet, which has the third page only when the
    // unit is present.
    fsetSubBandUnit(env.Img(), 1);
  }
  static constexpr int kPage = 2;
};

TEST_F(SubBandOnRadio, VcoStartFindsTheLockOfEachPoint) {
  radio.SetVcoLockAt(102);
  radio.SetRestart(0x50, 30);
  auto dialogs = [this] {
    env.host.ExpectModal(IDD_ALIGN_SUB_VCO, [this](Window& w) {
      w.InputClick(IDOK);
      ASSERT_TRUE(Pump([&] { return Enabled(w, IDOK) || w.IsEnded(); }));
      env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
      w.InputClick(IDOK);
    });
  };
  valueIds = {IDC_SUB_BAND_VCO + 0, IDC_SUB_BAND_VCO + 1, IDC_SUB_BAND_VCO + 2};
  Start(kPage, IDC_SUB_BAND_VCO_START, dialogs);
  EXPECT_EQ(e().subVcoPoints[0][1], 101);
  std::vector<std::string> expected;
  // Only the centre point has a known result, 101; the other two are compared with what the engine
  // stored.
  for (int p = 0; p < 3; ++p) expected.push_back(std::to_string(e().subVcoPoints[0][p]));
  EXPECT_EQ(values, expected);
  EXPECT_EQ(radio.Restarts(), 1);
  EXPECT_EQ(radio.Commands().back().command, 0x35);  // the transmitter off
}

TEST_F(SubBandOnRadio, RxTuneStartRunsThreePointsAndSavesTheLine) {
  radio.SetRxPeakAt(120);
  radio.SetRestart(0x50, 30);
  auto dialogs = [this] {
    // The lambdas run after this loop has ended, so each keeps its own copy of p. The dialogs must
    // come in the order of channels 28, 29 and 30.
    for (int p = 0; p < 3; ++p)
      env.host.ExpectModal(IDD_ALIGN_SUB_RX_SENS, [this, p](Window& w) {
        std::string freq;
        e().GetTestChannelFreqText(28 + p, freq);
        EXPECT_EQ(w.GetDlgItemText(IDC_SUB_RX_SENS_FREQ), freq);
        w.InputClick(IDOK);
        ASSERT_TRUE(Pump([&] { return w.IsEnded(); }));
      });
    env.host.ExpectModal(IDD_ALIGN_SUB_RX_SENS_RESULT, [this](Window& w) {
      EXPECT_EQ(w.GetDlgItemText(IDC_SUB_RX_RESULT_POINT + 1), "120");
      env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
      w.InputClick(IDOK);
    });
  };
  valueIds = {IDC_SUB_BAND_RX_TUNE + 0, IDC_SUB_BAND_RX_TUNE + 2};
  Start(kPage, IDC_SUB_BAND_RX_START, dialogs);
  EXPECT_EQ(values, (std::vector<std::string>{"120", "120"}));
  EXPECT_EQ(radio.Restarts(), 1);
}

// "CH Fine Alignment" against the radio: the screen changes only the
// channel's record in the image; OK leaves the writing to the command,
// Cancel restarts the radio.
class ChFineOnRadio : public AlignOnRadio {
 protected:
  void SetUp() override {
    Open();
    ChannelTable& t = *env.table;
    t.groupCount = 1;
    std::memset(t.groupCounts, 0, sizeof t.groupCounts);
    // One group of three channels, made current; the window is updated only after the counts are
    // in place.
    t.groupCounts[0] = 3;
    t.currentGroup = 0;
    t.UpdateGroupWindow();
    // Both copies are taken after the setup, so any difference found later was made by the screen.
    memoryBefore = radio.Memory();
    imageBefore.assign(RadioImage, RadioImage + kImageSize);
  }
  // Runs the screen: the RX tune of the first channel moved to 140 and kept
  // (keep) or not, then the screen ends with button end.
  int Run(bool keep, int end) {
    CAlignChFine screen;
    env.host.ExpectModal(IDD_ALIGN_CH_FINE, [&](Window& w) {
      auto& s = dynamic_cast<CAlignChFine&>(w);
      // Input waits until the screen is no longer busy, here before the first click and again
      // before the value is read and the screen is ended.
      ASSERT_TRUE(env.host.PumpUntil([&] { return !s.Busy(); }, 60000));
      env.host.ExpectModal(IDD_ALIGN_FINE_SLIDER, [&](Window& slider) {
        slider.InputScroll(IDC_FINE_SLIDER_TRACK, SB_THUMBPOSITION, 140);
        env.host.ExpectMessageBoxId(keep ? IDYES : IDNO, IDS_SAVE_ALIGNED_DATA);
        slider.InputClick(IDOK);
      });
      s.InputClick(IDC_FINE_START + 0);
      ASSERT_TRUE(env.host.PumpUntil([&] { return !s.Busy(); }, 60000));
      shownValue = s.GetDlgItemText(IDC_FINE_VALUE + 0);
      s.InputClick(end);
    });
    return screen.DoModal();
  }
  bool ImageChanged() const {
    return !std::equal(imageBefore.begin(), imageBefore.end(), RadioImage);
  }

  std::vector<std::uint8_t> memoryBefore, imageBefore;
  std::string shownValue;
};

TEST_F(ChFineOnRadio, OkKeepsTheValueInTheChannelAndWritesNothingItself) {
  DataModified = 0;
  EXPECT_EQ(Run(true, IDOK), IDOK);
  EXPECT_EQ(shownValue, "140");
  EXPECT_EQ(radio.FirstDa(), 140);
  // The value is in the model and the image, while the radio has only received it live: its memory
  // must still equal the earlier copy.
  EXPECT_EQ(env.Test(0).rxTune, 140);
  EXPECT_TRUE(ImageChanged());
  EXPECT_EQ(radio.Memory(), memoryBefore);
  // 0x38 is the restart command that Cancel sends; OK must not send it.
  EXPECT_EQ(radio.CountCommands(0x38), 0);
}

TEST_F(ChFineOnRadio, CancelRestartsTheRadioAndWritesNothing) {
  EXPECT_EQ(Run(false, IDCANCEL), IDCANCEL);
  // Answering No discards the slider's 140, so the field must not show it and the image must stay
  // as it was.
  EXPECT_NE(shownValue, "140");
  EXPECT_FALSE(ImageChanged());
  // The restart has no answer: the radio may read it after the screen ends.
  EXPECT_TRUE(env.host.PumpUntil([&] { return radio.CountCommands(0x38) >= 1; }, 60000));
  // The wait above accepts one or more; this makes sure that the restart is sent just once.
  EXPECT_EQ(radio.CountCommands(0x38), 1);
  EXPECT_EQ(radio.Memory(), memoryBefore);
}
}  // namespace

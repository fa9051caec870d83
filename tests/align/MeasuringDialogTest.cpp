#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "AlignScreenTest.h"
#include "align/AlignMessages.h"
#include "align/CAlignBatt2.h"
#include "align/CAlignNoiseSql2.h"
#include "align/CAlignRxSens1.h"
#include "align/CAlignVco.h"
#include "align/MeasureState.h"
#include "dialogs/700_align.h"
#include "platform/UiMessageQueue.h"

namespace {
using Measuring = AlignScreenTest;

TEST_F(Measuring, VcoAdjustmentMeasuresThreePointsAndSavesOnYes) {
  CAlignVco dlg(1);
  const int result = Run(dlg, [this](Window& w) {
    EXPECT_EQ(w.GetWindowText(), "TX VCO Adjustment");
    EXPECT_FALSE(Visible(w, IDC_VCO_SAVE));
    w.InputClick(IDOK);  // "Start"
    EXPECT_EQ(w.GetDlgItemText(IDOK), "OK");
    EXPECT_FALSE(Enabled(w, IDCANCEL));
    ASSERT_TRUE(PumpUntil([&] { return Enabled(w, IDOK); }));
    EXPECT_TRUE(Visible(w, IDC_VCO_SAVE));
    env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
    w.InputClick(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(port.Count("TransmitOn"), 3);  // the TX side transmits at each point
  EXPECT_EQ(dlg.GetDlgItemText(IDC_VCO_POINT + 2), std::to_string(env.engine->vcoPoints[1][2]));
  EXPECT_GT(port.Count("FlashWriteBlock"), 0);
}

TEST_F(Measuring, AFailedPointEndsWithTheAlignmentErrorAndStoresNothing) {
  port.failing.insert("SelectTestChannel");
  CAlignVco dlg(0);
  env.host.ExpectMessageBoxId(IDOK, IDS_ALIGNMENT_ERROR);
  EXPECT_EQ(Run(dlg, [](Window& w) { w.InputClick(IDOK); }), IDCANCEL);
  EXPECT_EQ(port.Count("EepromWrite"), 0);
}

// The close box while the next point is posted: the point never runs.
TEST_F(Measuring, AVcoDialogClosedWhileAStepIsPostedRunsNoStepAfterwards) {
  CAlignVco dlg(0);
  const int result = Run(dlg, [](Window& w) {
    w.InputClick(IDOK);  // posts the first point
    w.InputClose();
  });
  EXPECT_EQ(result, IDCANCEL);
  env.host.Pump();  // what was posted reaches the dialog now
  dlg.PostMessage(WM_VCO_STEP + 1, WM_VCO_STEP + 1);
  env.host.Pump();
  EXPECT_EQ(port.Count("SelectTestChannel"), 0);
  EXPECT_EQ(port.Count("SetVcoDac"), 0);
}

// A port whose VCO D/A command waits until the test lets it go: a sweep
// that is still running.
class HeldPort : public FakeServicePort {
 public:
  bool SetVcoDac(int v) override {
    std::unique_lock lock(mutex);
    entered = true;
    cv.notify_all();
    cv.wait(lock, [this] { return released; });
    return FakeServicePort::SetVcoDac(v);
  }
  void WaitEntered() {
    std::unique_lock lock(mutex);
    cv.wait(lock, [this] { return entered; });
  }
  void Release() {
    std::lock_guard lock(mutex);
    released = true;
    cv.notify_all();
  }
  std::mutex mutex;
  std::condition_variable cv;
  bool entered = false, released = false;
};

// While a sweep runs the dialog keeps handling its messages; closing it
// then ends it when the sweep returns, and nothing is saved.
TEST_F(Measuring, TheDialogStaysResponsiveDuringASweepAndClosesAfterIt) {
  HeldPort held;
  env.engine->SetServicePort(&held);
  CAlignVco dlg(0);
  std::atomic<bool> handled{false};
  const int result = Run(dlg, [&](Window& w) {
    w.InputClick(IDOK);
    env.host.Pump();  // the first point starts
    held.WaitEntered();
    ::PostMessage(w.Handle(), WM_NULL, 0, 0);
    EXPECT_GE(env.host.Pump(), 1);  // delivered while the sweep still runs
    handled = true;
    w.InputClose();
    EXPECT_FALSE(w.IsEnded());
    held.Release();
  });
  EXPECT_TRUE(handled);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(held.Count("SelectTestChannel"), 1);  // no second point
  EXPECT_EQ(held.Count("EepromWrite"), 0);
}

TEST_F(Measuring, RxSensitivityPointShowsTheGeneratorSettingAndMeasures) {
  SgLevelUnit = 4;
  CAlignRxSens1 dlg(2);
  EXPECT_EQ(Run(dlg,
                [this](Window& w) {
                  EXPECT_EQ(w.GetDlgItemText(IDC_RX_SENS_LEVEL), "-103dBm");
                  w.InputClick(IDOK);
                  ASSERT_TRUE(PumpUntil([&] { return w.IsEnded(); }));
                }),
            IDOK);
  EXPECT_GT(port.Count("SetDacValue"), 0);
}

// A squelch item measured on its timer: 20 samples, the buttons free
// afterwards, OK stores the shown average.
TEST_F(Measuring, SquelchMeasurementAveragesTwentySamplesAndStoresOnOk) {
  port.noise = 40;
  CAlignNoiseSql2 dlg(2);
  const int result = Run(dlg, [this](Window& w) {
    EXPECT_EQ(w.GetWindowText(), "Noise SQL Threshold(Wide)");
    EXPECT_FALSE(Enabled(w, IDOK));
    ASSERT_TRUE(PumpUntil([&] { return Enabled(w, IDOK); }));
    EXPECT_EQ(w.GetDlgItemText(IDC_SQL_READING), "40");
    EXPECT_TRUE(Visible(w, IDC_SQL_SAVE));
    w.InputClick(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(port.Count("Status"), 20);
  EXPECT_FALSE(dlg.Measurement().IsRunning());
  EXPECT_GT(port.Count("EepromWrite"), 0);
}

TEST_F(Measuring, AMeasurementClosedMidwayLeavesNoTimerAndTakesNoMoreSamples) {
  CAlignBatt2 dlg;
  const int result = Run(dlg, [this](Window& w) {
    ASSERT_TRUE(PumpUntil([&] { return port.Count("Status") >= 3; }));
    w.InputClose();
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_FALSE(dlg.Measurement().IsRunning());
  const int taken = port.Count("Status");
  // Ticks posted before the close arrive stale.
  ::PostMessage(dlg.Handle(), WM_ALIGN_SAMPLE, 1, 0);
  env.host.Pump();
  EXPECT_EQ(port.Count("Status"), taken);
  EXPECT_EQ(port.Count("EepromWrite"), 0);
}

struct AverageCase {
  const char* name;
  std::vector<int> samples;
  int average;
};

class MeasureAverage : public ::testing::TestWithParam<AverageCase> {};

// The 21st tick ends the run: the sum without the smallest and largest
// sample, divided by 18.
TEST_P(MeasureAverage, DropsTheExtremesAndDividesByEighteen) {
  MeasureState m;
  m.messageParameter = 7;  // a run without a timer
  for (int s : GetParam().samples) {
    ASSERT_EQ(m.OnTick(7), MeasureState::Tick::TakeSample);
    m.AddSample(s);
  }
  EXPECT_EQ(m.OnTick(6), MeasureState::Tick::Stale);
  ASSERT_EQ(m.OnTick(7), MeasureState::Tick::Done);
  EXPECT_EQ(m.result, GetParam().average);
  EXPECT_EQ(m.OnTick(7), MeasureState::Tick::Stale);
}

std::vector<int> Samples(int n, int v, std::vector<int> tail = {}) {
  std::vector<int> s(static_cast<std::size_t>(n), v);
  s.insert(s.end(), tail.begin(), tail.end());
  return s;
}

INSTANTIATE_TEST_SUITE_P(Cases, MeasureAverage,
                         ::testing::Values(AverageCase{"OneHighOutlier", Samples(19, 10, {250}),
                                                       10},
                                           AverageCase{"NoAnswer", Samples(20, 0), 0},
                                           AverageCase{"Truncates", Samples(17, 5, {6, 6, 0}), 5}),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace

/*
 * Drives the alignment property sheet as a user would and compares what its pages show with the
 * engine's own texts. Each test builds a sheet and hands Run a lambda that works the open sheet
 * and closes it with Cancel. Dialogs that a click opens are scripted beforehand through env.host,
 * because the click returns only after they end. The calls that reach the radio's side are
 * collected in port, where the tests check their names and order. Settings in the image are
 * changed before the sheet is made, so that the pages open with them.
 */
#include <gtest/gtest.h>

#include <string>

#include "AlignScreenTest.h"
#include "align/AlignmentSheet.h"
#include "align/CAlignSlider.h"
#include "dialogs/700_align.h"
#include "model/DtmfAccessors.h"
#include "model/RadioImage.h"
#include "model/SetupAccessors.h"
#include "model/SubBandUnit.h"
#include "platform/PropertySheet.h"

namespace {
using AlignPages = AlignScreenTest;

// Activates the page before returning it, so a test works on the page a user would see. A window
// that is not a PropertySheet makes the reference cast throw, which fails the test.
Window& Page(Window& sheet, int i) {
  auto& s = dynamic_cast<PropertySheet&>(sheet);
  s.SetActivePage(i);
  return *s.GetPage(i);
}

TEST_F(AlignPages, ValuesAreReadOnlyAndAReturnDoesNotCloseTheSheet) {
  auto sheet = MakeAlignmentSheet();
  Run(*sheet, [](Window& top) {
    Window& p = Page(top, 0);
    // GetRxTuneText delivers through its second argument, so a lambda called on the spot turns it
    // into a value to compare with. Value 10 is the first RX tune value.
    EXPECT_EQ(p.GetDlgItemText(IDC_ALIGN1_VALUE + 10), [] {
      std::string t;
      AlignEngine->GetRxTuneText(0, t);
      return t;
    }());
    EXPECT_TRUE(p.FindControl(IDC_ALIGN1_VALUE + 10)->readOnly);
    p.InputFocus(IDC_ALIGN1_VALUE + 10);
    p.InputKey(VK_RETURN);
    EXPECT_FALSE(top.IsEnded());
    top.InputClick(IDCANCEL);
  });
}

TEST_F(AlignPages, TheChosenLevelUnitIsCheckedAgainOnReopening) {
  // Only the first round clicks. The second round has a new sheet, so its check mark can come only
  // from state that outlives the sheet, and that state must survive closing with Cancel.
  for (int round = 0; round < 2; ++round) {
    auto sheet = MakeAlignmentSheet();
    Run(*sheet, [round](Window& top) {
      Window& p = Page(top, 0);
      if (round == 0) p.InputClick(IDC_ALIGN1_UNIT + 4);
      EXPECT_EQ(p.IsDlgButtonChecked(IDC_ALIGN1_UNIT + 4), 1);
      EXPECT_EQ(p.IsDlgButtonChecked(IDC_ALIGN1_UNIT + 0), 0);
      top.InputClick(IDCANCEL);
    });
  }
  // The global holds the button's offset from IDC_ALIGN1_UNIT, here 4.
  EXPECT_EQ(SgLevelUnit, 4);
}

// START of the RX VCO: the measuring dialog runs, and on its OK the page
// shows the three new values; the transmitter goes off afterwards.
TEST_F(AlignPages, VcoStartRefreshesTheSidesValues) {
  auto sheet = MakeAlignmentSheet();
  Run(*sheet, [this](Window& top) {
    Window& p = Page(top, 0);
    env.host.ExpectModal(IDD_ALIGN_VCO, [this](Window& w) {
      // The first OK starts the measurement and the second accepts it. OK becoming enabled marks
      // the end of the measurement, so the second click must wait for it; the answer to the save
      // question is queued before that click asks it.
      w.InputClick(IDOK);
      ASSERT_TRUE(PumpUntil([&] { return Enabled(w, IDOK); }));
      env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
      w.InputClick(IDOK);
    });
    p.InputClick(IDC_ALIGN1_START + 0);
    std::string t;
    AlignEngine->GetVcoText(0, 1, t);
    EXPECT_EQ(p.GetDlgItemText(IDC_ALIGN1_VALUE + 1), t);
    EXPECT_EQ(port.Last(), "TransmitOff");
    top.InputClick(IDCANCEL);
  });
}

// A squelch START: the preparation, the generator setting, the measurement.
TEST_F(AlignPages, SquelchStartMeasuresAndShowsTheItem) {
  // A constant reading makes the result 77 however many readings are taken.
  port.rssi = [](int) { return 77; };
  auto sheet = MakeAlignmentSheet();
  Run(*sheet, [this](Window& top) {
    Window& p = Page(top, 0);
    env.host.ExpectModal(IDD_ALIGN_SQL_SETTING, [](Window& w) {
      EXPECT_EQ(w.GetWindowText(), "RSSI SQL Threshold(Narrow)");
      w.InputClick(IDOK);
    });
    env.host.ExpectModal(IDD_ALIGN_SQL_MEASURE, [this](Window& w) {
      ASSERT_TRUE(PumpUntil([&] { return Enabled(w, IDOK); }));
      w.InputClick(IDOK);
    });
    // Squelch items start at offset 6 among the Start buttons and at 16 among the values, so item
    // 4 is Start 10 and value 20.
    p.InputClick(IDC_ALIGN1_START + 6 + 4);
    std::string t;
    AlignEngine->GetSqlText(4, t);
    EXPECT_EQ(p.GetDlgItemText(IDC_ALIGN1_VALUE + 16 + 4), t);
    // Page and engine could agree on an old text; finding 77 in it shows that the measurement
    // arrived.
    EXPECT_NE(t.find("77"), std::string::npos);
    top.InputClick(IDCANCEL);
  });
}

// Leaving "Tx Pwr/MOD / Others" is never refused while nothing is pending,
// however often it is left, and leaves nothing pending behind.
TEST_F(AlignPages, TheSecondPageCanBeLeftEveryTime) {
  auto sheet = MakeAlignmentSheet();
  Run(*sheet, [](Window& top) {
    auto& s = dynamic_cast<PropertySheet&>(top);
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(s.SetActivePage(1));
      ASSERT_TRUE(s.SetActivePage(0)) << "round " << round;
      EXPECT_EQ(s.GetActiveIndex(), 0);
    }
    EXPECT_EQ(AlignEngine->pendingItem, 0);
    top.InputClick(IDCANCEL);
  });
}

// The check box shows the inverse of the model variant (byte 39 bit 2);
// unchecking it stores variant 1 and clears the separate DTMF keypad
// option (byte 769 bit 5); the variant is kept across a reopening.
class HandheldPages : public AlignScreenTest {
 protected:
  HandheldPages() : AlignScreenTest(2) {}
};

TEST_F(HandheldPages, TheDtmfKeypadBoxKeepsTheChosenVariant) {
  // The option is set first, since finding it 0 at the end would otherwise prove nothing.
  fsetDtmfKeypad(env.Img(), 1);
  auto sheet = MakeAlignmentSheet();
  Run(*sheet, [](Window& top) {
    Window& p = Page(top, 1);
    ASSERT_EQ(p.IsDlgButtonChecked(IDC_ALIGN2_DTMF_KEYPAD), 1);
    p.InputClick(IDC_ALIGN2_DTMF_KEYPAD);
    EXPECT_EQ(p.IsDlgButtonChecked(IDC_ALIGN2_DTMF_KEYPAD), 0);
    top.InputClick(IDCANCEL);
  });
  // The sheet was closed with Cancel, yet the variant, the cleared option and the write remain:
  // the click itself stores them.
  EXPECT_EQ(fgetModelVariant(env.Img()), 1u);
  EXPECT_EQ(fgetDtmfKeypad(env.Img()), 0u);
  EXPECT_GT(port.Count("EepromWrite"), 0);
  auto again = MakeAlignmentSheet();
  Run(*again, [](Window& top) {
    EXPECT_EQ(Page(top, 1).IsDlgButtonChecked(IDC_ALIGN2_DTMF_KEYPAD), 0);
    EXPECT_EQ(AlignEngine->modelVariant, 1);
    top.InputClick(IDCANCEL);
  });
}

TEST_F(AlignPages, AHiddenModBalLevelStartOnlyTurnsTheTransmitterOff) {
  auto sheet = MakeAlignmentSheet();
  Run(*sheet, [this](Window& top) {
    // The page is activated after the log is cleared, so the comparison below also demands that
    // activating it logs nothing.
    port.log.clear();
    // The command goes straight to the page as a message, so the button need not be visible for
    // its handler to run.
    Page(top, 1).SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALIGN2_START + 8, BN_CLICKED), 0);
    EXPECT_EQ(port.log, std::vector<std::string>{"TransmitOff"});
    top.InputClick(IDCANCEL);
  });
}

// What the radio kind changes on the two pages.
struct KindCase {
  const char* name;
  int productType;
  // Must agree with productType: 0 is the mobile set and 2 the handheld in these tests.
  bool handheld;
};

class AlignPagesByKind : public AlignScreenTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  AlignPagesByKind() : AlignScreenTest(GetParam().productType) {}
};

TEST_P(AlignPagesByKind, EnableTheRowsOfTheRadioKind) {
  const bool handheld = GetParam().handheld;
  // Set before the sheet is made, so the Mic Gain check does not depend on a value left by another
  // test.
  DeveloperMode = 0;
  auto sheet = MakeAlignmentSheet();
  Run(*sheet, [handheld](Window& top) {
    Window& p1 = Page(top, 0);
    // Values 17 and 21 with Starts 7 and 11 are squelch items 1 and 5 (16 + item, 6 + item); value
    // 9 belongs with Start 3. These rows are enabled on a handheld only.
    for (int id : {IDC_ALIGN1_VALUE + 17, IDC_ALIGN1_START + 7, IDC_ALIGN1_VALUE + 21,
                   IDC_ALIGN1_START + 11, IDC_ALIGN1_VALUE + 9, IDC_ALIGN1_START + 3})
      EXPECT_EQ(Enabled(p1, id), handheld) << id;
    Window& p2 = Page(top, 1);
    EXPECT_EQ(p2.GetDlgItemText(IDC_ALIGN2_BATTERY_LABEL),
              handheld ? "BATTERY WARNING LEVEL" : "Low Battery Level");
    // The opposite case: this Start is enabled on a mobile set only.
    EXPECT_EQ(Enabled(p2, IDC_ALIGN2_START + 20), !handheld);
    EXPECT_EQ(Enabled(p2, IDC_ALIGN2_DTMF_KEYPAD), handheld);
    EXPECT_FALSE(Visible(p2, IDC_ALIGN2_START + 17));  // Mic Gain outside developer mode
    top.InputClick(IDCANCEL);
  });
}

// The DCS deviation slider stops at 51 on a handheld, 255 on a mobile set.
TEST_P(AlignPagesByKind, DcsSliderRangeFollowsTheRadioKind) {
  auto sheet = MakeAlignmentSheet();
  Run(*sheet, [this](Window& top) {
    Window& p = Page(top, 1);
    env.host.ExpectModal(IDD_ALIGN_SLIDER, [this](Window& w) {
      EXPECT_EQ(w.GetWindowText(), "DCS Deviation(Wide) Alignment");
      EXPECT_EQ(w.FindControl(IDC_SLIDER_TRACK)->rangeMax, GetParam().handheld ? 51 : 255);
      w.InputClick(IDCANCEL);
    });
    port.log.clear();
    p.InputClick(IDC_ALIGN2_START + 15);
    // Cancelling the slider must still end the modulation, with the transmitter turned off as the
    // last call.
    EXPECT_TRUE(port.Has("DcsModulationOff"));
    EXPECT_EQ(port.Last(), "TransmitOff");
    top.InputClick(IDCANCEL);
  });
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, AlignPagesByKind,
                         ::testing::Values(KindCase{"Mobile", 0, false},
                                           KindCase{"Handheld", 2, true}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The "Sub Band" page follows the main band and the unit's kind; it is
// there only for a radio with the unit.
struct SubBandCase {
  const char* name;
  int productType;
  int band;
  unsigned unitKind;
  const char* subBand;
  int set;
  // First of three consecutive test channels: low edge, centre and high edge. Set 0 starts at 28
  // and set 1 at 31.
  int lowChannel;
  bool vcoUsable;
};

class SubBandPage : public AlignScreenTest, public ::testing::WithParamInterface<SubBandCase> {
 protected:
  SubBandPage() : AlignScreenTest(GetParam().productType, GetParam().band) {
    // Each channel gets its own frequency, so a page reading the wrong one shows a wrong text. The
    // unit is 10 Hz: channel 28 gets 47800000, or 478 MHz, and channel 31 gets 481 MHz.
    for (int t = 28; t < kAlignChannels; ++t) env.Test(t).rxFreq = 45000000 + 100000 * t;
    fsetSubBandUnitKind(env.Img(), GetParam().unitKind);
  }
};

TEST_P(SubBandPage, ShowsTheUnitsBandEdgesAndValues) {
  const SubBandCase& c = GetParam();
  // Different values in the centre and high channels show that each field reads its own channel
  // and its own member.
  env.Test(c.lowChannel + 1).rxVcv = 77;
  env.Test(c.lowChannel + 2).rxTune = 88;
  auto sheet = MakeAlignmentSheet();
  Run(*sheet, [&c](Window& top) {
    // An assertion, because the lines below fetch the third page and cannot go on without it.
    ASSERT_EQ(dynamic_cast<PropertySheet&>(top).GetPageCount(), 3);
    Window& p = Page(top, 2);
    EXPECT_EQ(p.GetDlgItemText(IDC_SUB_BAND_NAME), c.subBand);
    std::string low, high, centre;
    AlignEngine->GetTestChannelFreqText(c.lowChannel, low);
    AlignEngine->GetTestChannelFreqText(c.lowChannel + 1, centre);
    AlignEngine->GetTestChannelFreqText(c.lowChannel + 2, high);
    EXPECT_EQ(p.GetDlgItemText(IDC_SUB_BAND_LOW_EDGE), low);
    EXPECT_EQ(p.GetDlgItemText(IDC_SUB_BAND_CENTER), centre);
    EXPECT_EQ(p.GetDlgItemText(IDC_SUB_BAND_HIGH_EDGE), high);
    EXPECT_EQ(p.GetDlgItemText(IDC_SUB_BAND_VCO + 1), "77");
    EXPECT_EQ(p.GetDlgItemText(IDC_SUB_BAND_RX_TUNE + 2), "88");
    EXPECT_TRUE(p.FindControl(IDC_SUB_BAND_VCO + 0)->readOnly);
    // Only the VCO Start depends on the case; the RX Start is enabled in each of them.
    EXPECT_EQ(Enabled(p, IDC_SUB_BAND_VCO_START), c.vcoUsable);
    EXPECT_TRUE(Enabled(p, IDC_SUB_BAND_RX_START));
    EXPECT_FALSE(Visible(p, IDC_SUB_BAND_COMBO));
    // Enter on a focused Start starts nothing (no dialog opens).
    p.InputFocus(IDC_SUB_BAND_RX_START);
    p.InputKey(VK_RETURN);
    EXPECT_FALSE(top.IsEnded());
    top.InputClick(IDCANCEL);
  });
}

// On band 1 the page shows the VHF unit although the unit kind is 1. On band 0 the kind decides: 1
// gives 450-512 MHz from channel 28, and 2 gives 380-450 MHz from channel 31.
INSTANTIATE_TEST_SUITE_P(
    Units, SubBandPage,
    ::testing::Values(SubBandCase{"VhfWhateverTheUnit", 0, 1, 1, "VHF 134-174MHz", 0, 28, true},
                      SubBandCase{"Uhf450Mobile", 0, 0, 1, "UHF 450-512MHz", 0, 28, true},
                      SubBandCase{"Uhf380Handheld", 2, 0, 2, "UHF 380-450MHz", 1, 31, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(AlignPages, NoSubBandPageWithoutTheUnit) {
  // Without the unit the third page is left out altogether, not just disabled.
  fsetSubBandUnit(env.Img(), 0);
  auto sheet = MakeAlignmentSheet();
  Run(*sheet, [](Window& top) {
    EXPECT_EQ(dynamic_cast<PropertySheet&>(top).GetPageCount(), 2);
    top.InputClick(IDCANCEL);
  });
}
}  // namespace

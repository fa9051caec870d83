/*
 * Drives the CAlignChFine screen with scripted input and checks its texts, the commands logged by
 * the port, the model records and DataModified. Each test sets up its records, then passes a
 * script to Open, which runs it once the first channel change has ended. An input that sends radio
 * commands leaves the screen busy, so a script waits with Idle before it reads results. A dialog a
 * row will open has to be expected before the click or key that opens it.
 */
#include <gtest/gtest.h>

#include <string>

#include "AlignScreenTest.h"
#include "align/CAlignChFine.h"
#include "dialogs/700_align.h"
#include "model/RadioImage.h"

namespace {
std::vector<std::string> Items(Window& w, int id) {
  std::vector<std::string> texts;
  for (int i = 0; i < w.Item(id).GetCount(); ++i) texts.push_back(w.Item(id).GetLBText(i));
  return texts;
}

// The two groups are programmed before the screen exists, because it fills its lists from the
// table on opening. Group 1 holds channels 1, 3 and 4, group 2 holds 5, 6 and 7. The RX tune value
// tells the channels apart: channel 1 shows 100, channel 4 shows 103 and channel 5 shows 104.
class ChFine : public AlignScreenTest {
 protected:
  explicit ChFine(int productType = 0) : AlignScreenTest(productType) {
    ProgrammeTwoGroups(*env.table);
  }
  // Opens the screen; script runs once its first channel change has ended.
  int Open(const std::function<void(CAlignChFine&)>& script) {
    CAlignChFine screen;
    return Run(screen, [&](Window& w) {
      auto& s = dynamic_cast<CAlignChFine&>(w);
      // ASSERT_TRUE needs a function that returns void, which this lambda is and Open is not. If
      // the wait fails, the lambda returns and script is skipped.
      ASSERT_TRUE(PumpUntil([&] { return !s.Busy(); }));
      script(s);
    });
  }
  bool Idle(CAlignChFine& s) {
    return PumpUntil([&] { return !s.Busy(); });
  }
};

TEST_F(ChFine, ListsTheProgrammedChannelsOfTheGroupAndShowsTheFirst) {
  Open([this](CAlignChFine& s) {
    EXPECT_EQ(Items(s, IDC_FINE_GROUP), (std::vector<std::string>{"  1", "  2"}));
    // Channel 2 is not programmed, so list positions and channel numbers differ: position 1 is
    // channel 3 and position 2 is channel 4.
    EXPECT_EQ(Items(s, IDC_FINE_CHANNEL), (std::vector<std::string>{"  1", "  3", "  4"}));
    EXPECT_EQ(s.GetDlgItemText(IDC_FINE_RX_FREQ), "150.000000");
    EXPECT_EQ(s.GetDlgItemText(IDC_FINE_VALUE + 0), "100");
    EXPECT_TRUE(port.Has("SelectTestChannel 0 0"));
    EXPECT_FALSE(Visible(s, IDC_FINE_TEST_TONE));
    s.InputHelp(IDC_FINE_CHANNEL);
    ASSERT_FALSE(env.host.HelpContexts().empty());
    EXPECT_EQ(env.host.HelpContexts().back(), 0x200C7u);
    s.InputClick(IDCANCEL);
  });
  EXPECT_EQ(port.Last(), "RestartRadio");
}

// The fault: the engine and the screen both reported a failed channel
// change. The user sees one message, an error under the screen's caption.
TEST_F(ChFine, AFailedChannelChangeShowsOneMessage) {
  Open([this](CAlignChFine& s) {
    // Set only after the first channel change has ended, so the selection below is the one that
    // fails.
    port.failing = {"SelectTestChannel"};
    env.host.ExpectMessageBox(IDOK, "Change Channel Error.");
    s.InputSelect(IDC_FINE_CHANNEL, 1);
    ASSERT_TRUE(Idle(s));
    ASSERT_EQ(env.host.MessageBoxes().size(), 1u);
    EXPECT_EQ(env.host.MessageBoxes()[0].caption, "Alignment");
    EXPECT_EQ(env.host.MessageBoxes()[0].flags & MB_ICONMASK, MB_ICONSTOP);
    port.failing.clear();
    s.InputClick(IDCANCEL);
  });
}

TEST_F(ChFine, OnlyAChannelChangeMarksTheDataModified) {
  DataModified = 0;
  Open([this](CAlignChFine& s) {
    // Choosing a group also moves the screen to that group's first channel, here 5 with value 104,
    // and this must not count as a channel change.
    s.InputSelect(IDC_FINE_GROUP, 1);
    ASSERT_TRUE(Idle(s));
    EXPECT_EQ(Items(s, IDC_FINE_CHANNEL), (std::vector<std::string>{"  5", "  6", "  7"}));
    EXPECT_EQ(s.GetDlgItemText(IDC_FINE_VALUE + 0), "104");
    s.InputClick(IDOK);
  });
  EXPECT_EQ(DataModified, 0);
  env.table->currentGroup = 0;  // as the command opens the screen
  env.table->UpdateGroupWindow();
  EXPECT_EQ(Open([this](CAlignChFine& s) {
              s.InputSelect(IDC_FINE_CHANNEL, 2);
              ASSERT_TRUE(Idle(s));
              EXPECT_EQ(s.GetDlgItemText(IDC_FINE_VALUE + 0), "103");
              s.InputClick(IDOK);
            }),
            IDOK);
  // The first run also ended with OK and left 0, so it is the channel selection, not the OK, that
  // sets the flag.
  EXPECT_EQ(DataModified, 1);
}

// A slider moved and cancelled leaves the channel's record as it was; the
// radio leaves the row's test state.
TEST_F(ChFine, ACancelledSliderKeepsTheValue) {
  std::vector<std::uint8_t> before(RadioImage, RadioImage + kImageSize);
  Open([this](CAlignChFine& s) {
    env.host.ExpectModal(IDD_ALIGN_FINE_SLIDER, [](Window& w) {
      // The position reaches the radio at once as SetDacValue 140, paired with the channel's
      // rxVcv, though Cancel follows. The command is looked for after the screen has closed.
      w.InputScroll(IDC_FINE_SLIDER_TRACK, SB_THUMBPOSITION, 140);
      w.InputClick(IDCANCEL);
    });
    s.InputClick(IDC_FINE_START + 0);
    ASSERT_TRUE(Idle(s));
    EXPECT_EQ(s.GetDlgItemText(IDC_FINE_VALUE + 0), "100");
    EXPECT_EQ(s.GetFocus(), IDC_FINE_START + 0);
    s.InputClick(IDOK);
  });
  EXPECT_TRUE(port.Has("SetDacValue 140 " + std::to_string(env.Test(0).rxVcv)));
  // TransmitOff is still the last command after the screen closed with OK, whereas Cancel in the
  // first test ends with RestartRadio.
  EXPECT_EQ(port.Last(), "TransmitOff");
  EXPECT_EQ(env.Test(0).rxTune, 100);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), RadioImage));
}

// The radio's commands of a row's test state run off the user-interface
// thread: the click returns at once, with the screen's controls disabled
// until they have ended.
TEST_F(ChFine, AStartReturnsBeforeTheRadioIsAsked) {
  Open([this](CAlignChFine& s) {
    // Queued before the click because the slider opens only later, while Idle pumps.
    env.host.ExpectModal(IDD_ALIGN_FINE_SLIDER, [](Window& w) { w.InputClick(IDCANCEL); });
    s.InputClick(IDC_FINE_START + 4);
    EXPECT_TRUE(s.Busy());
    // The int{} wrappers give the braced list one element type whatever the constants are declared
    // as.
    for (int id : {int{IDOK}, int{IDCANCEL}, int{IDC_FINE_CHANNEL}, int{IDC_FINE_START + 4}})
      EXPECT_FALSE(Enabled(s, id)) << id;
    ASSERT_TRUE(Idle(s));
    EXPECT_TRUE(Enabled(s, IDOK));
    EXPECT_TRUE(port.Has("TransmitOn"));
    s.InputClick(IDCANCEL);
  });
}

TEST_F(ChFine, RowsSixAndSevenOnlyShowTheirValues) {
  env.Test(0).rxVcv = 33;
  Open([this](CAlignChFine& s) {
    EXPECT_EQ(s.GetDlgItemText(IDC_FINE_VALUE + 6), "33");
    for (int row : {6, 7}) EXPECT_FALSE(Enabled(s, IDC_FINE_START + row)) << row;
    // Clears the commands of opening, so the empty log below speaks for the double click alone.
    port.log.clear();
    s.InputDoubleClick(IDC_FINE_VALUE + 6);  // no slider opens
    EXPECT_TRUE(port.log.empty());
    s.InputClick(IDCANCEL);
  });
}

// What the current channel changes on the rows.
struct RowCase {
  const char* name;
  int productType;
  int txToneKind;
  int powerSelect;
  const char* subAudioLabel;
  bool subAudioUsable;
  bool highPowerUsable;
  int subAudioMaximum;  // of row 5's slider, when usable
};

// The product type must reach the base constructor, so it comes from the parameter here. The tone
// and power fields belong to the record and are set in the test body, before Open reads them.
class ChFineRows : public ChFine, public ::testing::WithParamInterface<RowCase> {
 protected:
  ChFineRows() : ChFine(GetParam().productType) {}
};

TEST_P(ChFineRows, FollowTheChannel) {
  const RowCase& c = GetParam();
  env.Test(0).txToneKind = c.txToneKind;
  env.Test(0).powerSelect = c.powerSelect;
  env.Test(0).lowPowerLevel = 1;
  Open([this, &c](CAlignChFine& s) {
    EXPECT_EQ(s.GetDlgItemText(IDC_FINE_LABEL + 5), c.subAudioLabel);
    // Low power level 1 is labelled "Low2 ", with the trailing space as part of the text.
    EXPECT_EQ(s.GetDlgItemText(IDC_FINE_LABEL + 2), "Low2 ");
    EXPECT_EQ(Enabled(s, IDC_FINE_START + 5), c.subAudioUsable);
    EXPECT_EQ(Enabled(s, IDC_FINE_START + 1), c.highPowerUsable);
    if (c.subAudioUsable) {
      env.host.ExpectModal(IDD_ALIGN_FINE_SLIDER, [&c](Window& w) {
        // The range depends on tone kind and product type: CTCSS on type 0 ends at 51, DCS on type
        // 0 at 255, and DCS on type 2 at 51 again.
        EXPECT_EQ(w.FindControl(IDC_FINE_SLIDER_TRACK)->rangeMax, c.subAudioMaximum);
        EXPECT_FALSE(Visible(w, IDC_FINE_SLIDER_RSSI));
        w.InputClick(IDCANCEL);
      });
      port.log.clear();
      s.InputFocus(IDC_FINE_START + 5);
      // Enter on the focused START must do the same as a click.
      s.InputKey(VK_RETURN);
      ASSERT_TRUE(Idle(s));
      // Holds in both directions: tone kind 2 must switch its DCS modulation off, and kind 1 must
      // not send that command.
      EXPECT_EQ(port.Has("DcsModulationOff"), c.txToneKind == 2);
      EXPECT_EQ(port.Last(), "TransmitOff");
    }
    s.InputClick(IDCANCEL);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Channels, ChFineRows,
    ::testing::Values(RowCase{"NoToneOnLowPower", 0, 0, 1, "        ", false, false, 0},
                      RowCase{"CtcssMobile", 0, 1, 0, "CTCSS Dev", true, true, 51},
                      RowCase{"DcsMobile", 0, 2, 0, "DCS Dev", true, true, 255},
                      RowCase{"DcsHandheld", 2, 2, 0, "DCS Dev", true, true, 51}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The modulation balance ends with command 0x39 before the transmitter goes
// off; a DCS channel also stops its DCS modulation.
TEST_F(ChFine, ModBalEndsWithCommand39ThenTransmitterOff) {
  env.Test(0).txToneKind = 2;
  Open([this](CAlignChFine& s) {
    env.host.ExpectModal(IDD_ALIGN_FINE_SLIDER, [](Window& w) { w.InputClick(IDCANCEL); });
    port.log.clear();
    s.InputClick(IDC_FINE_START + 3);
    ASSERT_TRUE(Idle(s));
    // The last three entries are compared as a sequence because Has would prove only that each was
    // sent, not their order.
    const std::vector<std::string> tail(port.log.end() - 3, port.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"SendCmd39On", "DcsModulationOff", "TransmitOff"}));
    s.InputClick(IDCANCEL);
  });
}
}  // namespace

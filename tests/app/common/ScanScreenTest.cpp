/*
 * Tests the scan settings screen against an image in which two channels of two groups are in use.
 * Table entries change one control and compare the image after OK with a changed copy, or with the
 * untouched copy after Cancel. A second suite types home channels that exist, are unused or are
 * out of range, and follows both the text shown and the value stored. The remaining tests check
 * list texts, prompts and the menu command that opens the screen.
 */
#include <gtest/gtest.h>

#include "ScreenSteps.h"
#include "common/CCmScan.h"
#include "menus/128_mainframe.h"
#include "model/ChannelTable.h"
#include "model/ScanData.h"

namespace {
// One step and its effect on the scan data. A typed home channel changes two fields, since the
// group follows from the channel.
struct ScanCase {
  const char* name;
  Step step;
  std::function<void(ScanData&)> change;
};

class ScanScreen : public StepScreenTest {
 protected:
  // Group 1 holds channels 1-16 (only 1 in use), group 2 channels 17-20
  // (18 in use).
  void SetUp() override {
    NewDocument(0, 0, 1);
    // Table indexes start at 0: groupCounts[1] is group 2 and records[17] is channel 18, whose
    // lowest flag bit marks it as in use.
    TheChannelTable->groupCounts[1] = 4;
    TheChannelTable->records[17].flags |= 1;
    // Storing and loading again puts the new channels into the image and rebuilds the model from
    // it, so both agree before a screen opens.
    StoreModelToImage();
    LoadModelFromImage();
  }
  // The field's text holds the channel and its group, for example "18  (Group 2 )".
  static std::string Shown(Window& w) { return w.GetDlgItemText(IDC_SCAN_HOME_CHANNEL); }
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ScanEdit : public ScanScreen, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanEdit, OkStoresExactlyTheEditedField) {
  const ScanCase& c = GetParam();
  const auto before = Image();
  CCmScan screen;
  EXPECT_EQ(RunSteps(screen, {c.step}, true), IDOK);
  const auto expected = With<ScanData>(before, c.change);
  // Catches a case whose value the new document already has; such a case would prove nothing about
  // storing.
  EXPECT_NE(expected, before) << "the step must change something";
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

TEST_P(ScanEdit, CancelStoresNothing) {
  const auto before = Image();
  CCmScan screen;
  EXPECT_EQ(RunSteps(screen, {GetParam().step}, false), IDCANCEL);
  EXPECT_EQ(Image(), before);
}

// The item index is the stored value: item 10 of the dual watch list reads "3000 msecs" and is
// stored as 10. Most switches are turned to item 0 because the step has to differ from what the
// new document holds.
const ScanCase kScanEdits[] = {
    {"DualWatch3000", Pick(IDC_SCAN_DUAL_WATCH, 10), [](ScanData& s) { s.priCheckInterval = 10; }},
    {"ResumeRxQuarter", Pick(IDC_SCAN_RESUME_RX, 0), [](ScanData& s) { s.resumeTimeRx = 0; }},
    {"ResumeTx15", Pick(IDC_SCAN_RESUME_TX, 9), [](ScanData& s) { s.resumeTimeTx = 9; }},
    {"HomeScanOff", Pick(IDC_SCAN_HOME_SCAN, 0), [](ScanData& s) { s.homeChannelScan = 0; }},
    {"TalkBackOff", Pick(IDC_SCAN_TALK_BACK, 0), [](ScanData& s) { s.talkBack = 0; }},
    {"RevertStart", Pick(IDC_SCAN_REVERT, 0), [](ScanData& s) { s.revertChannel = 0; }},
    {"ScanEditOff", Pick(IDC_SCAN_EDIT, 0), [](ScanData& s) { s.manualScanSelect = 0; }},
    {"ScanBeepOff", Pick(IDC_SCAN_BEEP, 0), [](ScanData& s) { s.scanBeep = 0; }},
    {"PriBeepOff", Pick(IDC_SCAN_PRI_BEEP, 0), [](ScanData& s) { s.priBeep = 0; }},
    {"UserList", Pick(IDC_SCAN_LIST, 1), [](ScanData& s) { s.scanList = 1; }},
    {"DisplayRevert", Pick(IDC_SCAN_DISPLAY, 0), [](ScanData& s) { s.scanDisplay = 0; }},
    // Channel 18 is the second of group 2 (see SetUp).
    {"HomeChannel18", Enter(IDC_SCAN_HOME_CHANNEL, "18"),
     [](ScanData& s) {
       // Channel and group are both stored counting from 1 here.
       s.homeChannel = 18;
       s.homeGroup = 2;
     }},
};
INSTANTIATE_TEST_SUITE_P(Lists, ScanEdit, ::testing::ValuesIn(kScanEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace

namespace {
// A channel that is not there or not in use changes nothing, yet counts as
// an edit; the field shows the home channel again.
struct HomeCase {
  // The entries in typed are made one after the other on the same open screen; channel, group and
  // shown describe the state after the last one.
  const char* name;
  std::vector<std::string> typed;
  int channel;
  int group;
  const char* shown;
};
void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.name; }

class HomeChannel : public ScanScreen, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomeChannel, TakesOnlyAChannelInUse) {
  const HomeCase& c = GetParam();
  const auto before = Image();
  CCmScan screen;
  std::string shown;
  Run(screen, [&](Window& w) {
    for (const std::string& t : c.typed) Type(w, IDC_SCAN_HOME_CHANNEL, t);
    // Read before OK is pressed, while the window is still open.
    shown = Shown(w);
    PressOk(w);
  });
  EXPECT_EQ(shown, c.shown);
  // Also expected for the refused channels, where the image stays exactly as it was.
  EXPECT_EQ(DataModified, 1);
  const auto expected = With<ScanData>(before, [&](ScanData& s) {
    s.homeChannel = c.channel;
    s.homeGroup = static_cast<std::uint8_t>(c.group);
  });
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
}

// Typing 18 first tells refusal from fallback: -5 is refused and leaves 18 in place, while 0 and a
// blank both select channel 1. Channel 5 lies in group 1 but is not in use, and 600 is beyond the
// last channel. The shown number is padded to four columns.
const HomeCase kHomeCases[] = {
    {"InUse", {"18"}, 18, 2, "18  (Group 2 )"},
    {"NotInUse", {"5"}, 1, 1, "1   (Group 1 )"},
    {"BeyondTheCount", {"600"}, 1, 1, "1   (Group 1 )"},
    {"NegativeIsTooLarge", {"18", "-5"}, 18, 2, "18  (Group 2 )"},
    {"ZeroIsChannelOne", {"18", "0"}, 1, 1, "1   (Group 1 )"},
    {"BlankIsChannelOne", {"18", " "}, 1, 1, "1   (Group 1 )"},
};
INSTANTIATE_TEST_SUITE_P(Entries, HomeChannel, ::testing::ValuesIn(kHomeCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ScanScreen, ResumeTimeOneSaysSecForTheFirstThree) {
  CCmScan screen;
  Run(screen, [](Window& w) {
    // Times up to one second read "sec" and longer ones "secs", so the wording changes between
    // item 2 and item 3.
    Control& list = w.Item(IDC_SCAN_RESUME_RX);
    EXPECT_EQ(list.GetLBText(0), "0.25 sec");
    EXPECT_EQ(list.GetLBText(2), "1 sec");
    EXPECT_EQ(list.GetLBText(3), "2 secs");
    EXPECT_EQ(w.Item(IDC_SCAN_DUAL_WATCH).GetLBText(10), "3000 msecs");
    EXPECT_EQ(w.Item(IDC_SCAN_RESUME_TX).GetLBText(15), "60 secs");
    PressCancel(w);
  });
}

// Every list's key hint is "<SELECT>", the scan display's too.
TEST_F(ScanScreen, ScanDisplayKeyHintIsSelect) {
  CCmScan screen;
  Run(screen, [](Window& w) {
    w.InputFocus(IDC_SCAN_DISPLAY);
    EXPECT_EQ(w.StatusText(0), "Scan Display(Revert Channel/Scanning)");
    EXPECT_EQ(w.StatusText(1), "<SELECT>");
    PressCancel(w);
  });
}

// The home channel's prompt names the channels of the radio kind.
TEST_F(ScanScreen, HomeChannelPromptNamesTheRadiosChannels) {
  for (const auto& [productType, prompt] :
       {std::pair{0, "Specify Home Channel(1 - 501)"}, {2, "Specify Home Channel(1 - 512)"}}) {
    // Replaces the document from SetUp on each pass, as the channel limit in the prompt depends on
    // the product type.
    NewDocument(0, productType, 1);
    CCmScan screen;
    // The init capture gives the lambda its own variable, since C++17 does not let it capture a
    // structured binding directly.
    Run(screen, [prompt = prompt](Window& w) {
      w.InputFocus(IDC_SCAN_HOME_CHANNEL);
      EXPECT_EQ(w.StatusText(0), prompt);
      PressCancel(w);
    });
  }
}

TEST_F(ScanScreen, CommandDecodesTheModelAfterwards) {
  // The main frame gets a status bar of five empty panes before the command runs.
  mainFrame.CreateStatusBar({"", "", "", "", ""});
  RunCommand(ID_SCANNING, IDD_SCAN, [](Window& w) {
    Select(w, IDC_SCAN_LIST, 1);
    w.InputFocus(IDOK);
    PressOk(w);
  });
  // Decoded afresh from the image, so the check sees what the command stored and not the screen's
  // own copy.
  ScanData s;
  s.LoadFromImage(RadioImage);
  EXPECT_EQ(s.scanList, 1);
  // This command must not ask the view to redraw anything.
  EXPECT_EQ(view.calls, std::vector<std::string>{});
}
}  // namespace

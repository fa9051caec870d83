/*
 * Tests the MDC1200 settings dialog by comparing whole radio images. Each edit case pairs a step
 * in the dialog with the same change made directly to the model: after OK both must give the same
 * bytes, after Cancel the image must be as before. These cases run through the menu command, while
 * the tests of shown values, enabled fields and extended mode create the dialog themselves and
 * destroy it without OK. The last test checks that the menu command is enabled only when the radio
 * has the option.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenSteps.h"
#include "Signal/CSgMdc1200.h"
#include "SignalScreenTest.h"
#include "menus/128_mainframe.h"
#include "model/Mdc1200Data.h"
#include "model/ModelGlobals.h"
#include "platform/Messages.h"

namespace {
struct EditCase {
  const char* name;
  Step step;
  // Makes in the model the change that the step should cause, and so defines the expected image.
  std::function<void(Mdc1200Data&)> change;
  // Cases that leave this out run outside developer mode.
  int developer = 0;
};

class Mdc1200Screen : public WithSteps<SignalScreenTest> {
 protected:
  // The settings a change of ANI type to MDC1200 leaves, pair 10 with an ID.
  void SetUp() override {
    NewDocument(0, 0, 1);
    Mdc1200Data m;
    m.SetDefaults();
    m.pttId[10] = "1234";
    m.StoreToImage(RadioImage);
  }
  // Resets the mode first, then calls the base version, which this override would otherwise
  // replace.
  void TearDown() override {
    ExtendedMdcMode = 0;
    SignalScreenTest::TearDown();
  }
  void Open(std::vector<Step> steps, bool ok) {
    RunCommand(ID_MDC1200, IDD_MDC1200, Steps(std::move(steps), ok));
  }
  // Takes the image by value, so the caller's copy stays as it was and can be used again for
  // comparison.
  static std::vector<std::uint8_t> With(std::vector<std::uint8_t> image,
                                        const std::function<void(Mdc1200Data&)>& change) {
    return WithModel<Mdc1200Data>(std::move(image), change);
  }
};

class Mdc1200Edit : public Mdc1200Screen, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Mdc1200Edit, OkStoresExactlyTheEditedField) {
  const EditCase& c = GetParam();
  DeveloperMode = c.developer;
  const auto before = Image();
  Open({c.step}, true);
  const auto expected = With(before, c.change);
  // Guards against a case that enters the value already stored, which would pass without testing
  // anything. The comparison is with an image that was loaded and stored unchanged, so bytes
  // altered by storing alone do not count as the change.
  EXPECT_NE(expected, With(before, [](Mdc1200Data&) {})) << "the step must change something";
  // Compares lists of offsets, so a failure names the differing bytes instead of printing two
  // whole images.
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

TEST_P(Mdc1200Edit, CancelLeavesTheImage) {
  const EditCase& c = GetParam();
  DeveloperMode = c.developer;
  const auto before = Image();
  Open({c.step}, false);
  EXPECT_EQ(ChangedOffsets(Image(), before), std::vector<int>{});
  // The view is refreshed once even though nothing was stored.
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}

// The delay is kept in steps of 20 ms and rounded down: 30 gives 1 and 19 gives 0, while 1500 is
// cut to the maximum of 50 steps, or 1000 ms. IDs are filled with zeros to four digits, "2A" to
// "002A". An ID of 0 becomes "0001", but a message value may be "0000".
const EditCase kEdits[] = {
    {"Delay1500IsMax", Enter(IDC_MDC_ANI_DELAY, "1500"), [](Mdc1200Data& m) { m.aniDelay = 50; }},
    {"Delay30", Enter(IDC_MDC_ANI_DELAY, "30"), [](Mdc1200Data& m) { m.aniDelay = 1; }},
    {"Delay19", Enter(IDC_MDC_ANI_DELAY, "19"), [](Mdc1200Data& m) { m.aniDelay = 0; }},
    {"Lockout120", Pick(IDC_MDC_ANI_LOCKOUT, 6), [](Mdc1200Data& m) { m.aniLockout = 6; }},
    {"PressOff", Pick(IDC_MDC_ANI_PRESS, 0), [](Mdc1200Data& m) { m.aniPress = 0; }},
    {"ReleaseOn", Pick(IDC_MDC_ANI_RELEASE, 1), [](Mdc1200Data& m) { m.aniRelease = 1; }},
    {"WaitToneOn", Pick(IDC_MDC_WAIT_TONE, 1), [](Mdc1200Data& m) { m.waitTone = 1; }},
    {"CourtesyOff", Pick(IDC_MDC_COURTESY_TONE, 0), [](Mdc1200Data& m) { m.courtesyTone = 0; }},
    {"SubAudioOn", Pick(IDC_MDC_ANI_SUB_AUDIO, 1), [](Mdc1200Data& m) { m.aniWithSubAudio = 1; }},
    {"PttId2A", Enter(IDC_MDC_PTT_ID_FIRST + 1, "2A"), [](Mdc1200Data& m) { m.pttId[1] = "002A"; }},
    {"PttIdZeroIsFirst", Enter(IDC_MDC_PTT_ID_FIRST + 10, "0"),
     [](Mdc1200Data& m) { m.pttId[10] = "0001"; }},
    {"EmergencyPttId", Enter(IDC_MDC_PTT_ID_FIRST, "DEEE"),
     [](Mdc1200Data& m) { m.pttId[0] = "DEEE"; }},
    {"MessageValueZero", Enter(IDC_MDC_MESSAGE_VALUE_FIRST + 2, "0"),
     [](Mdc1200Data& m) { m.messageValue[2] = "0000"; }, 1},
};
INSTANTIATE_TEST_SUITE_P(Fields, Mdc1200Edit, ::testing::ValuesIn(kEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(Mdc1200Screen, OpensOnTheStoredValues) {
  Mdc1200Data m;
  m.SetDefaults();
  m.aniDelay = 5;
  m.pttId[4] = "1234";
  m.messageValue[4] = "8004";
  // Must come before the dialog is created, as it shows the values from the image.
  m.StoreToImage(RadioImage);
  CSgMdc1200 screen;
  ASSERT_TRUE(screen.Create());
  EXPECT_EQ(screen.GetWindowText(), "MDC1200 ");
  // Five steps of 20 ms.
  EXPECT_EQ(screen.GetDlgItemText(IDC_MDC_ANI_DELAY), "100 msec");
  EXPECT_EQ(screen.GetDlgItemText(IDC_MDC_PTT_ID_FIRST + 4), "1234");
  EXPECT_EQ(screen.GetDlgItemText(IDC_MDC_MESSAGE_VALUE_FIRST + 4), "8004");
  EXPECT_EQ(screen.Item(IDC_MDC_ANI_LOCKOUT).GetCount(), 7);
  // The same index 6 that the Lockout120 case picks.
  EXPECT_EQ(screen.Item(IDC_MDC_ANI_LOCKOUT).GetLBText(6), "120sec");
  screen.DestroyWindow();
}

// Outside developer mode the message values are shown, not edited, and
// OK stores them back as they were.
TEST_F(Mdc1200Screen, MessageValuesAreADevelopersField) {
  for (int developer : {0, 1}) {
    // Set before each dialog is created, so both states are tested on a fresh window.
    DeveloperMode = developer;
    CSgMdc1200 screen;
    ASSERT_TRUE(screen.Create());
    for (int n = 0; n < Mdc1200Data::kPairs; ++n) {
      EXPECT_EQ(screen.Item(IDC_MDC_MESSAGE_VALUE_FIRST + n).IsWindowEnabled(), developer == 1);
      EXPECT_TRUE(screen.Item(IDC_MDC_PTT_ID_FIRST + n).IsWindowEnabled());
    }
    screen.DestroyWindow();
  }
}

// In extended-MDC mode an erased ID stays FFFF and every hex ID may be
// typed; the ID fields say so.
TEST_F(Mdc1200Screen, ExtendedModeTakesEveryId) {
  for (int n = 0; n < Mdc1200Data::kPairs; ++n) fsetMdcPttId(RadioImage, n, "");
  ExtendedMdcMode = 1;
  CSgMdc1200 screen;
  ASSERT_TRUE(screen.Create());
  EXPECT_EQ(screen.GetDlgItemText(IDC_MDC_PTT_ID_FIRST + 3), "FFFF");
  screen.InputFocus(IDC_MDC_PTT_ID_FIRST + 3);
  EXPECT_EQ(screen.StatusText(0), "PTT ID 4 Digits (1-FFFFh)");
  Type(screen, IDC_MDC_PTT_ID_FIRST + 3, "F00F");
  EXPECT_EQ(screen.Data().pttId[3], "F00F");
  // Destroyed without OK, so the typed F00F does not reach the image and the second dialog starts
  // from the same erased IDs.
  screen.DestroyWindow();
  ExtendedMdcMode = 0;

  CSgMdc1200 plain;
  ASSERT_TRUE(plain.Create());
  // The same stored ID as above, now shown as the first valid one because extended mode is off.
  EXPECT_EQ(plain.GetDlgItemText(IDC_MDC_PTT_ID_FIRST + 3), "0001");
  plain.InputFocus(IDC_MDC_PTT_ID_FIRST + 3);
  EXPECT_EQ(plain.StatusText(0), "PTT ID 4 Digits (1-DEEEh)");
  // The leading E is dropped, and the remaining "00E" is filled up to "000E".
  Type(plain, IDC_MDC_PTT_ID_FIRST + 3, "E00E");  // no E in front
  EXPECT_EQ(plain.Data().pttId[3], "000E");
  plain.DestroyWindow();
}

TEST_F(Mdc1200Screen, CommandFollowsTheMdcOption) {
  for (unsigned options : {0u, 1u}) {
    RadioImage[3] = static_cast<std::uint8_t>(options);  // bit 0: the MDC1200 option
    // The option byte was changed directly, so the command table is selected again before the
    // command's state is asked for.
    mainFrame.SelectCommandMaskTable();
    CmdUI cmd;
    cmd.id = ID_MDC1200;
    mainFrame.OnUpdateCmdUI(cmd);
    EXPECT_EQ(cmd.enabled, options == 1u);
  }
}
}  // namespace

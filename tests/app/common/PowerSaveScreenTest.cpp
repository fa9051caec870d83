/*
 * Tests the power saving screen by running one step at a time and comparing the radio image with
 * an expected copy. The table tests run on a handheld with a display in developer mode, where the
 * controls they use are available, and every entry is run with OK and with Cancel. Separate tests
 * check how typed values are formatted and what the lamp prompt says. The last suite opens the
 * screen for several radios and checks which controls are enabled, greyed or hidden.
 */
#include <gtest/gtest.h>

#include "ScreenSteps.h"
#include "common/CCmPowerSave.h"
#include "model/OptionData.h"

namespace {
// One case is one step, and change describes its effect on the option data.
struct PowerCase {
  const char* name;
  Step step;
  std::function<void(OptionData&)> change;
};
void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }

// A handheld with a display in developer mode: every control can be used.
class PowerSaveScreen : public StepScreenTest {
 protected:
  // Product type 2 with LCD type 1. Developer mode is set here, before a test builds its screen.
  void SetUp() override {
    NewDocument(0, 2, 1);
    DeveloperMode = 1;
  }
};

class PowerSaveEdit : public PowerSaveScreen, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerSaveEdit, OkStoresExactlyTheEditedField) {
  const PowerCase& c = GetParam();
  const auto before = Image();
  CCmPowerSave screen;
  EXPECT_EQ(RunSteps(screen, {c.step}, true), IDOK);
  auto expected = before;
  // The expected image is built by hand: the options are decoded from a copy, changed, and written
  // back with StorePowerSaving, the store for this screen's part of the option data.
  OptionData o;
  o.LoadFromImage(expected.data());
  c.change(o);
  o.StorePowerSaving(expected.data());
  // Guards the table itself: if a new document already held the chosen value, the case would pass
  // without the screen storing anything.
  EXPECT_NE(expected, before) << "the step must change something";
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

// The same entries again, now ended with Cancel; the image must match byte for byte.
TEST_P(PowerSaveEdit, CancelStoresNothing) {
  const auto before = Image();
  CCmPowerSave screen;
  EXPECT_EQ(RunSteps(screen, {GetParam().step}, false), IDCANCEL);
  EXPECT_EQ(Image(), before);
}

// A list choice is stored as its index, so item 7 of the transmit timer gives 7. Typed values are
// fitted to their field: the tag is padded or cut to 12 characters, "HELLO" gaining seven blanks
// and a 15-letter text losing its last three. Numbers that are too large become the maximum, so a
// beep level of 99 turns into 15 and an AF minimum of 300 into 255.
const PowerCase kPowerEdits[] = {
    {"TxTimer7", Pick(IDC_PS_TX_TIMER, 7), [](OptionData& o) { o.txTimer = 7; }},
    {"Penalty60", Pick(IDC_PS_PENALTY, 3), [](OptionData& o) { o.penaltyTimer = 3; }},
    {"Release5", Pick(IDC_PS_RELEASE, 3), [](OptionData& o) { o.releaseTimer = 3; }},
    {"Apo8h", Pick(IDC_PS_APO, 1), [](OptionData& o) { o.autoPowerOff = 1; }},
    {"RxSave17", Pick(IDC_PS_RX_SAVE, 7), [](OptionData& o) { o.rxSaveRatio = 7; }},
    {"MicGainMinus10", Pick(IDC_PS_MIC_GAIN, 6), [](OptionData& o) { o.micGain = 6; }},
    {"ExtMicGainPlus10", Pick(IDC_PS_EXT_MIC_GAIN, 0), [](OptionData& o) { o.extMicGain = 0; }},
    {"Lamp3s", Pick(IDC_PS_LAMP, 1), [](OptionData& o) { o.lampMode = 1; }},
    {"RxLampOn", Pick(IDC_PS_RX_LAMP, 1), [](OptionData& o) { o.rxLamp = 1; }},
    {"SystemSave", Pick(IDC_PS_SYSTEM_SAVE, 1), [](OptionData& o) { o.systemSave = 1; }},
    {"TagPadded", Enter(IDC_PS_TAG, "HELLO"), [](OptionData& o) { o.powerOnTag = "HELLO       "; }},
    {"TagCut", Enter(IDC_PS_TAG, "ABCDEFGHIJKLMNO"),
     [](OptionData& o) { o.powerOnTag = "ABCDEFGHIJKL"; }},
    {"BeepLevel7", Enter(IDC_PS_BEEP_LEVEL, "7"), [](OptionData& o) { o.beepLevel = 7; }},
    {"BeepLevel99Is15", Enter(IDC_PS_BEEP_LEVEL, "99"), [](OptionData& o) { o.beepLevel = 15; }},
    {"AfMin300Is255", Enter(IDC_PS_AF_MIN, "300"), [](OptionData& o) { o.afVrMin = 255; }},
    {"AfMin12", Enter(IDC_PS_AF_MIN, "12"), [](OptionData& o) { o.afVrMin = 12; }},
};
// The entry's name becomes part of the test name, so it must be unique within the table and
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fields, PowerSaveEdit, ::testing::ValuesIn(kPowerEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(PowerSaveScreen, NegativeBeepLevelIsZeroAndFieldsShowTheirFormat) {
  CCmPowerSave screen;
  Run(screen, [](Window& w) {
    // The 9 comes first so that the 0 seen afterwards is the answer to -3 and not the value the
    // field opened with.
    Type(w, IDC_PS_BEEP_LEVEL, "9");
    Type(w, IDC_PS_BEEP_LEVEL, "-3");
    // Fields are left-aligned and filled with blanks to their full width: two characters for the
    // beep level, three for the AF minimum, twelve for the tag.
    EXPECT_EQ(w.GetDlgItemText(IDC_PS_BEEP_LEVEL), "0 ");
    Type(w, IDC_PS_AF_MIN, "7");
    EXPECT_EQ(w.GetDlgItemText(IDC_PS_AF_MIN), "7  ");
    Type(w, IDC_PS_TAG, "ABC");
    EXPECT_EQ(w.GetDlgItemText(IDC_PS_TAG), "ABC         ");
    PressCancel(w);
  });
}

// The prompt names what the list offers.
TEST_F(PowerSaveScreen, LampModePromptSaysThreeSeconds) {
  CCmPowerSave screen;
  Run(screen, [](Window& w) {
    // The prompt in pane 0 belongs to the control that has the focus.
    w.InputFocus(IDC_PS_LAMP);
    EXPECT_EQ(w.StatusText(0), "Lamp Mode(Key On/3 secs)");
    PressCancel(w);
  });
}

// The three id lists need not be complete: a control that is in none of them is not checked for
// that radio.
struct EnableCase {
  const char* name;
  int productType;
  int lcdType;
  int developer;
  std::vector<int> enabled;
  std::vector<int> disabled;
  std::vector<int> hidden;
};
void PrintTo(const EnableCase& c, std::ostream* os) { *os << c.name; }

// Derives from StepScreenTest directly, because each case brings its own radio and developer mode
// instead of the fixed handheld above.
class PowerSaveEnabling : public StepScreenTest,
                          public ::testing::WithParamInterface<EnableCase> {};

TEST_P(PowerSaveEnabling, FollowsTheRadio) {
  const EnableCase& c = GetParam();
  NewDocument(0, c.productType, c.lcdType);
  // Set before the screen is built, as the screen shows or hides the system save controls by it.
  DeveloperMode = c.developer;
  CCmPowerSave screen;
  Run(screen, [&](Window& w) {
    // The id is added to the message because the loop would otherwise not tell which control
    // failed.
    for (int id : c.enabled) EXPECT_TRUE(w.Item(id).IsWindowEnabled()) << id;
    for (int id : c.disabled) EXPECT_FALSE(w.Item(id).IsWindowEnabled()) << id;
    for (int id : c.hidden) EXPECT_FALSE(w.Item(id).IsWindowVisible()) << id;
    PressCancel(w);
  });
}

// A label can differ from its control: on the handheld without a display the lamp labels stay
// enabled while the lamp lists are greyed. System save is hidden outside developer mode, and the
// transmit power limit is greyed in each case that lists it, developer mode included.
const EnableCase kEnabling[] = {
    {"MobileWithDisplay",
     0,
     1,
     0,
     {IDC_PS_TAG, IDC_PS_BEEP_LEVEL, IDC_PS_AF_MIN, IDC_PS_TX_TIMER, IDC_PS_PENALTY, IDC_PS_RELEASE,
      IDC_PS_MIC_GAIN},
     {IDC_PS_APO, IDC_PS_APO_LABEL, IDC_PS_RX_SAVE, IDC_PS_RX_SAVE_LABEL, IDC_PS_EXT_MIC_GAIN,
      IDC_PS_EXT_MIC_GAIN_LABEL, IDC_PS_LAMP, IDC_PS_LAMP_LABEL, IDC_PS_RX_LAMP,
      IDC_PS_RX_LAMP_LABEL, IDC_PS_TX_POWER_LIMIT, IDC_PS_TX_POWER_LIMIT_LABEL},
     {IDC_PS_SYSTEM_SAVE, IDC_PS_SYSTEM_SAVE_LABEL}},
    {"MobileWithoutDisplay", 0, 0, 0, {IDC_PS_MIC_GAIN}, {IDC_PS_TAG, IDC_PS_LAMP}, {}},
    {"HandheldWithDisplay",
     2,
     1,
     0,
     {IDC_PS_TAG, IDC_PS_APO, IDC_PS_APO_LABEL, IDC_PS_RX_SAVE, IDC_PS_EXT_MIC_GAIN, IDC_PS_LAMP,
      IDC_PS_RX_LAMP, IDC_PS_RX_LAMP_LABEL},
     {IDC_PS_TX_POWER_LIMIT, IDC_PS_TX_POWER_LIMIT_LABEL},
     {IDC_PS_SYSTEM_SAVE}},
    {"HandheldWithoutDisplay",
     3,
     0,
     0,
     {IDC_PS_APO, IDC_PS_LAMP_LABEL, IDC_PS_RX_LAMP_LABEL},
     {IDC_PS_TAG, IDC_PS_LAMP, IDC_PS_RX_LAMP},
     {}},
    {"DeveloperSeesSystemSave",
     0,
     1,
     1,
     {IDC_PS_SYSTEM_SAVE, IDC_PS_SYSTEM_SAVE_LABEL},
     {IDC_PS_TX_POWER_LIMIT},
     {}},
};
INSTANTIATE_TEST_SUITE_P(Radios, PowerSaveEnabling, ::testing::ValuesIn(kEnabling),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace

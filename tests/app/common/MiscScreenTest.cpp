/*
 * Checks the miscellaneous settings screen by replaying list picks and typed entries, then
 * comparing the radio image with one edited directly through OptionData. Most checks are tables of
 * cases run by a parameterized test, with the document built before the screen opens. Separate
 * groups cover the default split, which lives in the global AutoTxOffset, the clean-up of
 * per-channel LCHK flags, and the controls enabled for each product type. The last test opens the
 * screen through its menu command.
 */
#include <gtest/gtest.h>

#include "ScreenSteps.h"
#include "common/CCmMisc.h"
#include "menus/128_mainframe.h"
#include "model/ChannelTable.h"
#include "model/OptionData.h"

namespace {
// The steps run in order through the screen, and change makes the same edit on the decoded options
// to give the expected image.
struct MiscCase {
  const char* name;
  std::vector<Step> steps;
  std::function<void(OptionData&)> change;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. It makes failures print the case name instead of raw bytes.
void PrintTo(const MiscCase& c, std::ostream* os) { *os << c.name; }

// A handheld of product type 2 (every handheld and type-2 control usable).
class MiscScreen : public StepScreenTest {
 protected:
  void SetUp() override { NewDocument(0, 2, 1); }
};

class MiscEdit : public MiscScreen, public ::testing::WithParamInterface<MiscCase> {};

TEST_P(MiscEdit, OkStoresExactlyTheEditedFields) {
  const MiscCase& c = GetParam();
  const auto before = Image();
  CCmMisc screen;
  // The last argument picks how the screen is left: true presses OK and false presses Cancel.
  EXPECT_EQ(RunSteps(screen, c.steps, true), IDOK);
  const auto expected = With<OptionData>(before, c.change);
  // Guards against a case whose steps pick the default, which would pass without storing anything.
  EXPECT_NE(expected, before) << "the steps must change something";
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

TEST_P(MiscEdit, CancelStoresNothing) {
  const auto before = Image();
  CCmMisc screen;
  EXPECT_EQ(RunSteps(screen, GetParam().steps, false), IDCANCEL);
  EXPECT_EQ(Image(), before);
}

// LED times are typed in milliseconds and stored in tens, rounded to the nearest: 14 gives 1 and
// 15 gives 2. An entry of 2555 would round to 256 but is held at 255.
const MiscCase kMiscEdits[] = {
    {"DcsComplement",
     {Pick(IDC_MISC_DCS_COMPLEMENT, 1)},
     [](OptionData& o) { o.dcsComplement = 1; }},
    {"PowerOnHome", {Pick(IDC_MISC_POWER_ON, 4)}, [](OptionData& o) { o.powerOnCondition = 4; }},
    {"PttDelay", {Pick(IDC_MISC_PTT_DELAY, 1)}, [](OptionData& o) { o.pttDelay = 1; }},
    {"Bell", {Pick(IDC_MISC_BELL, 1)}, [](OptionData& o) { o.bell = 1; }},
    {"MonitorOff", {Pick(IDC_MISC_MONITOR, 0)}, [](OptionData& o) { o.monitorMode = 0; }},
    {"NoiseCancel", {Pick(IDC_MISC_NOISE_CANCEL, 1)}, [](OptionData& o) { o.noiseCancelMic = 1; }},
    {"Tail120",
     {Pick(IDC_MISC_TAIL_ELIM, 1)},
     [](OptionData& o) {
       // One list covers two fields. Item 1 turns tail elimination on with the 180 flag clear, and
       // item 2 sets both.
       o.tailElimOn = 1;
       o.tailElim180 = 0;
     }},
    {"Tail180",
     {Pick(IDC_MISC_TAIL_ELIM, 2)},
     [](OptionData& o) {
       o.tailElimOn = 1;
       o.tailElim180 = 1;
     }},
    {"Clone", {Pick(IDC_MISC_CLONE, 1)}, [](OptionData& o) { o.cloning = 1; }},
    {"LchkBeepOff", {Pick(IDC_MISC_LCHK_BEEP, 0)}, [](OptionData& o) { o.lchkBeep = 0; }},
    {"LchkTx55", {Pick(IDC_MISC_LCHK_TX_TIME, 1)}, [](OptionData& o) { o.lchkTxTime = 1; }},
    {"LchkRxTakesTheShortTime",
     {Pick(IDC_MISC_LCHK_TX_TIME, 1), Pick(IDC_MISC_LCHK_MODE, 1)},
     [](OptionData& o) {
       // The steps pick time 1 first and the mode second, so the expected 0 shows that choosing
       // this mode resets a time already picked.
       o.lchkMode = 1;
       o.lchkTxTime = 0;
     }},
    {"KeyLock", {Pick(IDC_MISC_POWER_ON_KEY_LOCK, 1)}, [](OptionData& o) { o.powerOnKeyLock = 1; }},
    {"LedOn2555Is255", {Enter(IDC_MISC_LED_ON, "2555")}, [](OptionData& o) { o.userLedOn = 255; }},
    {"LedOff14Is1", {Enter(IDC_MISC_LED_OFF, "14")}, [](OptionData& o) { o.userLedOff = 1; }},
    {"LedOff15Is2", {Enter(IDC_MISC_LED_OFF, "15")}, [](OptionData& o) { o.userLedOff = 2; }},
};
INSTANTIATE_TEST_SUITE_P(Fields, MiscEdit, ::testing::ValuesIn(kMiscEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The typed text, the offset it must leave in AutoTxOffset, and the text a newly opened screen
// shows for that offset.
struct SplitCase {
  const char* name;
  const char* typed;
  double mhz;
  const char* shown;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
class DefaultSplit : public MiscScreen, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(DefaultSplit, IsClampedAndKeptUnrounded) {
  const SplitCase& c = GetParam();
  // The offset is a global, so a value left by an earlier case could otherwise pass for this one's
  // result.
  AutoTxOffset = 0;
  CCmMisc screen;
  std::string shown;
  RunSteps(screen, {Enter(IDC_MISC_DEFAULT_SPLIT, c.typed)}, true);
  EXPECT_DOUBLE_EQ(AutoTxOffset, c.mhz);
  // A second screen has to build its text from the stored offset, so what is checked is not just
  // an echo of the typing.
  CCmMisc again;
  Run(again, [&](Window& w) {
    shown = w.GetDlgItemText(IDC_MISC_DEFAULT_SPLIT);
    PressCancel(w);
  });
  EXPECT_EQ(shown, c.shown);
}
// An entry of -150 is limited to -99.9, and a comma counts as the decimal point. The offset keeps
// 12.35 in full while the display has one decimal, padded to five characters before the unit.
const SplitCase kSplits[] = {
    {"Minus150", "-150", -99.9, "-99.9 MHz"},
    {"Comma", "12,35", 12.35, "12.3  MHz"},  // 12.35 lies just below in binary
    {"Plus5", "+5", 5.0, "5.0   MHz"},
};
INSTANTIATE_TEST_SUITE_P(Entries, DefaultSplit, ::testing::ValuesIn(kSplits),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(MiscScreen, LedTimesAreShownInMilliseconds) {
  CCmMisc screen;
  Run(screen, [](Window& w) {
    Type(w, IDC_MISC_LED_ON, "300");
    EXPECT_EQ(w.GetDlgItemText(IDC_MISC_LED_ON), "300  msec");
    // 5 rounds up to one step of 10 ms, so the field shows 10 and not the typed number. The number
    // is padded to four characters before the unit.
    Type(w, IDC_MISC_LED_ON, "5");
    EXPECT_EQ(w.GetDlgItemText(IDC_MISC_LED_ON), "10   msec");
    PressCancel(w);
  });
}

TEST_F(MiscScreen, CancelPutsTheAutomaticOffsetBack) {
  AutoTxOffset = 1.5;
  CCmMisc screen;
  RunSteps(screen, {Enter(IDC_MISC_DEFAULT_SPLIT, "7")}, false);
  EXPECT_DOUBLE_EQ(AutoTxOffset, 1.5);
}

// Channels 1-4: receive and transmit sub-audio (0 none, 1 CTCSS, 2 DCS),
// each with its LCHK flag set; which keep it under the mode finally chosen.
struct LchkCase {
  const char* name;
  std::vector<int> picks;  // LCHK mode items chosen in turn
  // Entry j is the flag expected on channel j + 1 after OK.
  std::array<int, 4> kept;
};
void PrintTo(const LchkCase& c, std::ostream* os) { *os << c.name; }
class LchkCleanUp : public MiscScreen, public ::testing::WithParamInterface<LchkCase> {};

TEST_P(LchkCleanUp, ClearsTheFlagOfChannelsThatCannotUseTheMode) {
  const LchkCase& c = GetParam();
  // The four pairs cover DCS both ways, on receive only, on transmit only, and no tone at all, so
  // each mode separates them differently.
  const int kinds[4][2] = {{2, 2}, {2, 1}, {1, 2}, {0, 0}};  // {rx, tx}
  for (int j = 0; j < 4; ++j) {
    ChannelData& ch = TheChannelTable->records[j];
    ch.flags |= 1;
    ch.rxToneKind = kinds[j][0];
    ch.txToneKind = kinds[j][1];
    ch.lchk = 1;
  }
  // Encoding and decoding again makes the image and the shared model agree on the flags before the
  // screen opens.
  StoreModelToImage();
  LoadModelFromImage();
  CCmMisc screen;
  std::vector<Step> steps;
  for (int item : c.picks) steps.push_back(Pick(IDC_MISC_LCHK_MODE, item));
  RunSteps(screen, steps, true);
  // A separate table decoded from the image shows that the cleared flags were stored, and not only
  // changed in the shared table.
  ChannelTable stored;
  stored.LoadFromImage(RadioImage);
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(TheChannelTable->records[j].lchk, c.kept[j]) << "channel " << j + 1;
    EXPECT_EQ(stored.records[j].lchk, c.kept[j]) << "stored channel " << j + 1;
  }
}
// Mode 1 keeps channels with DCS on receive (1 and 2), and mode 2 those with DCS on transmit (1
// and 3). Mode 0 needs it both ways, so going from 1 back to 0 leaves only channel 1.
const LchkCase kLchk[] = {
    {"Rx", {1}, {1, 1, 0, 0}},
    {"Tx", {2}, {1, 0, 1, 0}},
    {"BackToTrxStillCleans", {1, 0}, {1, 0, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Modes, LchkCleanUp, ::testing::ValuesIn(kLchk),
                         [](const auto& tp) { return std::string(tp.param.name); });

struct MiscEnableCase {
  const char* name;
  int productType;
  std::vector<int> enabled;
  std::vector<int> disabled;
};
void PrintTo(const MiscEnableCase& c, std::ostream* os) { *os << c.name; }
// Derives from the step fixture directly, because each case needs its own product type instead of
// the type 2 that MiscScreen sets.
class MiscEnabling : public StepScreenTest, public ::testing::WithParamInterface<MiscEnableCase> {};

TEST_P(MiscEnabling, FollowsTheProductType) {
  const MiscEnableCase& c = GetParam();
  NewDocument(0, c.productType, 1);
  CCmMisc screen;
  Run(screen, [&](Window& w) {
    for (int id : c.enabled) EXPECT_TRUE(w.Item(id).IsWindowEnabled()) << id;
    for (int id : c.disabled) EXPECT_FALSE(w.Item(id).IsWindowEnabled()) << id;
    // These controls stay hidden for every product type in the table, so they are checked here and
    // not listed per case.
    for (int id : {IDC_MISC_OFF_HOOK_CALL4, IDC_MISC_ON_HOOK_CALL5, IDC_MISC_MIC_PTT,
                   IDC_MISC_RSSI_BEEP_MID, IDC_MISC_RSSI_BEEP_LOW})
      EXPECT_FALSE(w.Item(id).IsWindowVisible()) << id;
    PressCancel(w);
  });
}
// Mobile and handheld mostly mirror each other: horn alert and off-hook signal belong to the
// mobile, and LED times to the handhelds. Type 3 keeps the LED times but loses noise cancelling.
const MiscEnableCase kMiscEnabling[] = {
    {"Mobile",
     0,
     {IDC_MISC_HORN_ALERT, IDC_MISC_HORN_ALERT_LABEL, IDC_MISC_OFF_HOOK_SIGNAL,
      IDC_MISC_OFF_HOOK_SIGNAL_LABEL, IDC_MISC_DEFAULT_SPLIT, IDC_MISC_TAIL_ELIM},
     {IDC_MISC_LED_ON, IDC_MISC_LED_ON_LABEL, IDC_MISC_LED_OFF_LABEL, IDC_MISC_NOISE_CANCEL,
      IDC_MISC_NOISE_CANCEL_LABEL}},
    {"Handheld2",
     2,
     {IDC_MISC_LED_ON, IDC_MISC_LED_OFF_LABEL, IDC_MISC_NOISE_CANCEL, IDC_MISC_NOISE_CANCEL_LABEL},
     {IDC_MISC_HORN_ALERT, IDC_MISC_HORN_ALERT_LABEL, IDC_MISC_EXTERNAL_PTT_LABEL,
      IDC_MISC_OFF_HOOK_SCAN_LABEL, IDC_MISC_OFF_HOOK_SIGNAL_LABEL}},
    {"Handheld3",
     3,
     {IDC_MISC_LED_OFF},
     {IDC_MISC_NOISE_CANCEL, IDC_MISC_NOISE_CANCEL_LABEL, IDC_MISC_EXTERNAL_PTT}},
};
INSTANTIATE_TEST_SUITE_P(Radios, MiscEnabling, ::testing::ValuesIn(kMiscEnabling),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(MiscScreen, CommandRebuildsTheViewWithoutDecoding) {
  RunCommand(ID_MISC, IDD_MISC, [](Window& w) { PressCancel(w); });
  // Leaving with Cancel still refreshes the view, exactly once.
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}
}  // namespace

/*
 * Drives the hardware set-up screen with scripted picks and typed entries, then checks the radio
 * image, the shared set-up and the screen's result words. Tables pair a step with its expected
 * effect, and the parameterised fixtures run every row through the same test bodies. The image and
 * the band limit globals change only through OK, whereas a confirmed band change reaches
 * TheRadioSetup at once, so Cancel has something to undo. The last group runs the command through
 * the main frame and checks the calls made on the view.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScreenSteps.h"
#include "common/CCmHardware.h"
#include "menus/128_mainframe.h"
#include "model/ChannelTable.h"
#include "model/RadioSetup.h"

namespace {
namespace hardware_screen_test {
using H = CCmHardware;

struct EditCase {
  const char* name;
  Step step;
  // The change the step makes to the stored set-up record.
  std::function<void(RadioSetup&)> change;
  // The channel records' PLL codes follow the first IF and the offset sides.
  bool channelCodesFollow = false;
};

class HardwareScreen : public StepScreenTest {
 protected:
  // Band 0, product type 0, display type 1. Developer mode must be on, as otherwise only the three
  // model combos accept input and the other steps would have nothing to act on.
  void SetUp() override {
    NewDocument(0, 0, 1);
    DeveloperMode = 1;
  }
};

class HardwareEdit : public HardwareScreen, public ::testing::WithParamInterface<EditCase> {};

TEST_P(HardwareEdit, OkStoresExactlyTheEditedField) {
  const EditCase& c = GetParam();
  const auto before = Image();
  H screen(nullptr, &doc);
  EXPECT_EQ(RunSteps(screen, {c.step}, true), IDOK);
  auto expected = With<RadioSetup>(before, c.change);
  // The expected channel areas are encoded again from the shared table, so this has to come after
  // the steps have run, and it touches only the copy.
  if (c.channelCodesFollow) {
    ClearChannelAreas(expected.data());
    TheChannelTable->StoreToImage(expected.data());
  }
  // A row that picks the value already in force would otherwise pass without testing any store.
  EXPECT_NE(expected, before) << "the step must change something";
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(screen.NewModelNeeded, 0);
}

TEST_P(HardwareEdit, CancelLeavesTheImageAndTheModelAsTheyWere) {
  const EditCase& c = GetParam();
  const auto before = Image();
  H screen(nullptr, &doc);
  EXPECT_EQ(RunSteps(screen, {c.step}, false), IDCANCEL);
  EXPECT_EQ(Image(), before);
  // Encoding the shared set-up over a copy of the old image shows whether the model went back too:
  // an edit left in TheRadioSetup would change bytes here, even though the image was not written.
  std::vector<std::uint8_t> again = before;
  TheRadioSetup->StoreToImage(again.data());
  EXPECT_EQ(again, before) << "the shared set-up is decoded again";
  EXPECT_EQ(DataModified, 1);  // set by the change, kept by Cancel
  EXPECT_EQ(screen.HeaderChanged, 0);
}

// A pick names a list index, not always the stored value: squelch delay item 15 stores 20, because
// the list starts at 5. Squelch release is stored as n for 5 * (n + 1) msecs, so 7 falls to 5 and
// stores 0, while 400 is cut to 320 and stores 63. The main DCS polarities share one byte, receive
// in 0x10 and transmit in 0x01, hence the OR. A decimal comma reads like a point.
const EditCase kEdits[] = {
    {"TxPowerMiddle", Pick(IDC_HW_TX_POWER, 1), [](RadioSetup& r) { r.txPowerMid = 1; }},
    {"LocalOffsetLower", Pick(IDC_HW_LOCAL_OFFSET, 0), [](RadioSetup& r) { r.localOffsetSide = 0; },
     true},
    {"SubLocalOffsetUpper", Pick(IDC_HW_SUB_LOCAL_OFFSET, 1),
     [](RadioSetup& r) { r.subLocalOffsetSide = 1; }, true},
    {"ChanStepFirst", Pick(IDC_HW_CHAN_STEP, 0), [](RadioSetup& r) { r.spacing = 0; }},
    {"SqDelay20", Pick(IDC_HW_SQ_DELAY, 15), [](RadioSetup& r) { r.squelchDelay = 20; }},
    {"NoiseAttack", Pick(IDC_HW_NOISE_ATTACK, 7), [](RadioSetup& r) { r.noiseAttack = 7; }},
    {"Hysteresis", Pick(IDC_HW_NOISE_HYSTERESIS, 9), [](RadioSetup& r) { r.noiseHysteresis = 9; }},
    {"DcsRxInverted", Pick(IDC_HW_DCS_RX, 1), [](RadioSetup& r) { r.dcsPolarity |= 0x10; }},
    {"DcsTxInverted", Pick(IDC_HW_DCS_TX, 1), [](RadioSetup& r) { r.dcsPolarity |= 0x01; }},
    {"SubDcsRxInverted", Pick(IDC_HW_SUB_DCS_RX, 1), [](RadioSetup& r) { r.subDcsRxPolarity = 1; }},
    {"RefXtal", Enter(IDC_HW_REF_XTAL, "12.8"), [](RadioSetup& r) { r.masterOscMHz = 12.8; }, true},
    {"RefXtalZero", Enter(IDC_HW_REF_XTAL, "0"), [](RadioSetup& r) { r.masterOscMHz = 0; }, true},
    {"FirstIfZero", Enter(IDC_HW_FIRST_IF, "0"), [](RadioSetup& r) { r.firstIfMHz = 0; }, true},
    {"FirstIfComma", Enter(IDC_HW_FIRST_IF, "45,05"), [](RadioSetup& r) { r.firstIfMHz = 45.05; },
     true},
    {"SqReleaseRoundsDown", Enter(IDC_HW_SQ_RELEASE, "7"),
     [](RadioSetup& r) { r.squelchRelease = 0; }},
    {"SqReleaseClamped", Enter(IDC_HW_SQ_RELEASE, "400"),
     [](RadioSetup& r) { r.squelchRelease = 63; }},
    {"ScanPllB", Enter(IDC_HW_SCAN_PLL_B, "200"), [](RadioSetup& r) { r.scanPllB = 200; }},
    {"ScanPllBClamped", Enter(IDC_HW_SCAN_PLL_B, "300"), [](RadioSetup& r) { r.scanPllB = 255; }},
    {"SubSqlOffset", Enter(IDC_HW_SUB_SQL_OFFSET, "99"),
     [](RadioSetup& r) { r.subSqlOffset = 99; }},
    {"SubSqlDelay", Enter(IDC_HW_SUB_SQL_DELAY, "999"), [](RadioSetup& r) { r.subSqlDelay = 255; }},
};
INSTANTIATE_TEST_SUITE_P(Fields, HardwareEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- Entry fields: what is shown after applying, refusals -----------------

struct EntryCase {
  const char* name;
  int id;
  const char* typed;
  const char* shown;
  // A refused entry beeps once, shows the former value again and leaves DataModified at 0.
  bool refused;
};

class HardwareEntry : public HardwareScreen, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(HardwareEntry, AppliesOnEnterAndShowsTheStoredValue) {
  const EntryCase& c = GetParam();
  const HardwareLimits limits = HardwareLimits::FromGlobals();
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  Type(screen, c.id, c.typed);
  EXPECT_EQ(screen.GetDlgItemText(c.id), c.shown);
  EXPECT_FALSE(screen.IsEnded()) << "Enter in a field never closes the screen";
  EXPECT_EQ(host.Beeps().size(), c.refused ? 1u : 0u);
  // An accepted band limit counts as a modification too, although the image does not hold the
  // limits.
  EXPECT_EQ(DataModified, c.refused ? 0 : 1);
  // The limits reach the globals only through OK.
  EXPECT_EQ(HardwareLimits::FromGlobals().bandLow, limits.bandLow);
  screen.DestroyWindow();
}

const EntryCase kEntries[] = {
    {"SqRelease7", IDC_HW_SQ_RELEASE, "7", "5   msecs", false},
    {"SqRelease400", IDC_HW_SQ_RELEASE, "400", "320 msecs", false},
    {"RefXtalCapped", IDC_HW_REF_XTAL, "99.999", "99.99 MHz", false},
    {"BandFrom", IDC_HW_BAND_FROM, "140", "140.00000 MHz", false},
    {"BandFromAboveHigh", IDC_HW_BAND_FROM, "200", "134.00000 MHz", true},
    {"BandToBelowLow", IDC_HW_BAND_TO, "100", "178.00000 MHz", true},
    // An empty range, which Open would mend.
    {"BandToAtLow", IDC_HW_BAND_TO, "134", "178.00000 MHz", true},
    {"NoDigitsReadsZero", IDC_HW_SCAN_PLL_B, " ", "0  ", false},
    {"SqReleaseDashIsItsMinimum", IDC_HW_SQ_RELEASE, "-", "5   msecs", false},
    {"RefXtalNoDigitsRefused", IDC_HW_REF_XTAL, " ", "16.80 MHz", true},
    {"SubSqlDelay", IDC_HW_SUB_SQL_DELAY, "12", "12  msec", false},
};
INSTANTIATE_TEST_SUITE_P(Fields, HardwareEntry, ::testing::ValuesIn(kEntries),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Ordered, but below 1 MHz: a range Open would mend.
TEST_F(HardwareScreen, ARangeBelowOneMHzIsRefused) {
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  // The low end is accepted because it lies below 178 MHz. The high end is above the new low end,
  // so only the 1 MHz rule can refuse it, and the single beep belongs to that second entry.
  Type(screen, IDC_HW_BAND_FROM, "0.00001");
  Type(screen, IDC_HW_BAND_TO, "0.00002");
  EXPECT_EQ(screen.GetDlgItemText(IDC_HW_BAND_FROM), "0.00001  MHz");
  EXPECT_EQ(screen.GetDlgItemText(IDC_HW_BAND_TO), "178.00000 MHz");
  EXPECT_EQ(host.Beeps().size(), 1u);
  screen.DestroyWindow();
}

TEST_F(HardwareScreen, LimitsReachTheGlobalsOnlyByOk) {
  H screen(nullptr, &doc);
  const auto before = Image();
  RunSteps(screen, {Enter(IDC_HW_BAND_FROM, "140"), Enter(IDC_HW_BAND_TO, "170")}, true);
  // The globals count in steps of 10 Hz, so 140 MHz is 14000000.
  EXPECT_EQ(BandLowLimit, 14000000);
  EXPECT_EQ(BandHighLimit, 17000000);
  EXPECT_EQ(Image(), before);  // the limits are not part of the image
}

// --- Band, product type and display type ---------------------------------

struct ComboCase {
  const char* name;
  int id;
  int item;
  bool asks;  // a question comes first
  int band, productType, lcdType;
};

class HardwareNewModel : public HardwareScreen, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(HardwareNewModel, ConfirmedChangeBuildsTheDefaultsOfTheNewCombination) {
  const ComboCase& c = GetParam();
  DeveloperMode = 0;  // the three combos are usable in every mode
  // The user's own edits must not survive the new data set.
  TheChannelTable->SetGroup(0);
  // The answer is queued first, because the question comes up while the pick is being handled.
  if (c.asks) host.ExpectMessageBox(IDYES, "Change ");
  H screen(nullptr, &doc);
  EXPECT_EQ(RunSteps(screen, {Pick(c.id, c.item)}, true), IDOK);
  EXPECT_EQ(screen.NewModelNeeded, 1);
  EXPECT_EQ(screen.BandChanged, c.id == IDC_HW_BAND ? 1 : 0);
  EXPECT_EQ(screen.ProductTypeChanged, c.id == IDC_HW_PRODUCT_TYPE ? 1 : 0);
  // Copied now, since the default model made below replaces the contents of the same document.
  const auto made = Image();

  // The same combination made afresh, in a folder without default files.
  TempDir fresh;
  DataFolders::SetProgramDirectory(fresh.Path());
  doc.CreateDefaultModel(c.band, c.productType, c.lcdType);
  EXPECT_EQ(ChangedOffsets(made, Image()), std::vector<int>{});
  EXPECT_EQ(TheRadioSetup->band, c.band);
  EXPECT_EQ(TheRadioSetup->productType, c.productType);
  EXPECT_EQ(TheRadioSetup->lcdType, c.lcdType);
}

using HardwareDeclined = HardwareNewModel;

// The alias gives this test a suite name of its own, so it can run on a shorter list of rows than
// the confirmed change.
TEST_P(HardwareDeclined, DeclinedChangeKeepsEverything) {
  const ComboCase& c = GetParam();
  const auto before = Image();
  const int band = TheRadioSetup->band, type = TheRadioSetup->productType;
  host.ExpectMessageBox(IDNO, "Change ");
  H screen(nullptr, &doc);
  // Neither a list index nor the -1 of an empty selection, so the check below also fails if the
  // script never ran.
  int shownAfterNo = -2;
  Run(screen, [&](Window& w) {
    Select(w, c.id, c.item);
    // Read before OK, to see that the refusal itself turned the combo back. Index 0 is right for
    // both combos, as the fixture's band and product type are 0.
    shownAfterNo = w.Item(c.id).GetCurSel();
    PressOk(w);
  });
  EXPECT_EQ(shownAfterNo, 0) << "the combo shows the current value again";
  EXPECT_EQ(screen.NewModelNeeded, 0);
  EXPECT_EQ(screen.BandChanged + screen.ProductTypeChanged, 0);
  EXPECT_EQ(TheRadioSetup->band, band);
  EXPECT_EQ(TheRadioSetup->productType, type);
  EXPECT_EQ(ChangedOffsets(Image(), before), std::vector<int>{});
}

// Band items equal their codes, while product type items 1 and 2 stand for codes 2 and 3. The
// display row must stay last, because the declined suite takes just the first four rows.
const ComboCase kNewModels[] = {
    {"BandUhfA", IDC_HW_BAND, 1, true, 1, 0, 1},
    {"BandUhfD", IDC_HW_BAND, 3, true, 3, 0, 1},
    {"ProductQ540", IDC_HW_PRODUCT_TYPE, 1, true, 0, 2, 1},
    {"ProductQ430", IDC_HW_PRODUCT_TYPE, 2, true, 0, 3, 1},
    {"DisplayNone", IDC_HW_DISPLAY_TYPE, 0, false, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Combos, HardwareNewModel, ::testing::ValuesIn(kNewModels),
                         [](const auto& tp) { return std::string(tp.param.name); });
// The band and product type ask first (the display type is not asked).
INSTANTIATE_TEST_SUITE_P(Combos, HardwareDeclined, ::testing::ValuesIn(kNewModels, kNewModels + 4),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(HardwareScreen, BandChangeSetsTheBandDefaultsAndTheUhfSpacingList) {
  host.ExpectMessageBox(IDYES, "Change frequency band?");
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  EXPECT_EQ(screen.Item(IDC_HW_CHAN_STEP).GetCount(), 3);
  Select(screen, IDC_HW_BAND, 2);
  EXPECT_EQ(TheRadioSetup->band, 2);
  EXPECT_EQ(screen.Item(IDC_HW_CHAN_STEP).GetCount(), 1);
  EXPECT_EQ(screen.GetDlgItemText(IDC_HW_BAND_FROM), "380.00000 MHz");
  // This is the screen's own copy of the limits, in the same 10 Hz steps as the globals: 45000000
  // is 450 MHz.
  EXPECT_EQ(screen.hardwareLimits.bandHigh, 45000000);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].flags, unsigned{MB_YESNO | MB_ICONEXCLAMATION});
  screen.DestroyWindow();
}

TEST_F(HardwareScreen, CancelAfterAConfirmedBandChangeClearsTheResultWords) {
  const auto before = Image();
  host.ExpectMessageBox(IDYES);
  H screen(nullptr, &doc);
  RunSteps(screen, {Pick(IDC_HW_BAND, 1), Pick(IDC_HW_LOCAL_OFFSET, 1)}, false);
  // The words hold 0 or 1, so a sum of 0 means that Cancel cleared each of them and the caller has
  // no dropped change to act on.
  EXPECT_EQ(screen.BandChanged + screen.ProductTypeChanged + screen.HeaderChanged, 0);
  EXPECT_EQ(TheRadioSetup->band, 0);
  EXPECT_EQ(Image(), before);
}

// --- Enabling, prompts, keys and help ------------------------------------

TEST_F(HardwareScreen, OutsideDeveloperModeOnlyTheThreeModelCombosAreUsable) {
  DeveloperMode = 0;
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  // The walk relies on the combos having consecutive ids from kFirstCombo, as the fields below do
  // from kFirstEdit.
  for (int id = H::kFirstCombo; id < H::kFirstCombo + H::kComboCount; ++id)
    EXPECT_EQ(screen.Item(id).IsWindowEnabled(),
              id == IDC_HW_BAND || id == IDC_HW_PRODUCT_TYPE || id == IDC_HW_DISPLAY_TYPE)
        << id;
  for (int id = H::kFirstEdit; id < H::kFirstEdit + H::kEditCount; ++id)
    EXPECT_FALSE(screen.Item(id).IsWindowEnabled()) << id;
  screen.DestroyWindow();
}

TEST_F(HardwareScreen, DeveloperModeEnablesAllButKeepsTheSubBandRangeHidden) {
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  for (int id = H::kFirstCombo; id < H::kFirstCombo + H::kComboCount; ++id)
    EXPECT_TRUE(screen.Item(id).IsWindowEnabled()) << id;
  for (int id = H::kFirstEdit; id < H::kFirstEdit + H::kEditCount; ++id)
    EXPECT_TRUE(screen.Item(id).IsWindowEnabled()) << id;
  for (int id :
       {IDC_HW_SUB_BAND_FROM, IDC_HW_SUB_BAND_TO, IDC_HW_SUB_FROM_LABEL, IDC_HW_SUB_TO_LABEL})
    EXPECT_FALSE(screen.Item(id).IsWindowVisible()) << id;
  EXPECT_EQ(screen.GetDlgItemText(IDC_HW_SUB_BAND_FROM), "450.00000 MHz");  // filled all the same
  screen.DestroyWindow();
}

TEST_F(HardwareScreen, ProductType3DisablesTheSubBandSquelchFields) {
  // Replaces the fixture's document. With developer mode on, the disabled fields must come from
  // the product type and not from the mode; scan PLL B is the control that stays usable.
  ScreenTest::NewDocument(0, 3, 1);
  DeveloperMode = 1;
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  EXPECT_FALSE(screen.Item(IDC_HW_SUB_SQL_OFFSET).IsWindowEnabled());
  EXPECT_FALSE(screen.Item(IDC_HW_SUB_SQL_DELAY).IsWindowEnabled());
  EXPECT_TRUE(screen.Item(IDC_HW_SCAN_PLL_B).IsWindowEnabled());
  EXPECT_EQ(screen.Item(IDC_HW_PRODUCT_TYPE).GetCurSel(), 2);
  screen.DestroyWindow();
}

TEST_F(HardwareScreen, LowBandShowsVhfAndStaysUnlessSelected) {
  // Band 4 goes into the model and the image before the snapshot. If OK wrote back the band the
  // combo shows, without a selection having been made, the stored 4 would be lost.
  TheRadioSetup->band = 4;
  StoreModelToImage();
  const auto before = Image();
  H screen(nullptr, &doc);
  RunSteps(screen, {}, true);
  EXPECT_EQ(TheRadioSetup->band, 4);
  EXPECT_EQ(Image(), before);
}

TEST_F(HardwareScreen, FocusShowsThePromptAndEnterInAComboOpensItsList) {
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  screen.InputFocus(IDC_HW_SQ_DELAY);
  EXPECT_EQ(screen.StatusText(0), "Squelch Delay(5 - 31 msecs)");
  EXPECT_EQ(screen.StatusText(1), "<SELECT>");
  // In a combo Enter drops the list and does not act as the default button, so the screen has to
  // stay open.
  screen.InputKey(VK_RETURN);
  EXPECT_TRUE(screen.Item(IDC_HW_SQ_DELAY).GetDroppedState());
  EXPECT_FALSE(screen.IsEnded());
  screen.InputFocus(IDC_HW_SQ_RELEASE);
  EXPECT_EQ(screen.StatusText(0), "Squelch Release Time(5 - 320 msecs)");
  EXPECT_EQ(screen.StatusText(1), "<ENTER>");
  screen.DestroyWindow();
}

TEST_F(HardwareScreen, EnterOnTheOkButtonStoresAndCloses) {
  H screen(nullptr, &doc);
  Run(screen, [](Window& w) {
    Select(w, IDC_HW_SQ_DELAY, 3);
    w.InputFocus(IDOK);
    w.InputKey(VK_RETURN);
  });
  EXPECT_EQ(screen.Result(), IDOK);
  RadioSetup stored;
  stored.LoadFromImage(RadioImage);
  // Item 3 means 5 + 3 = 8 msecs. Decoding the image into a separate set-up makes the check cover
  // the stored bytes and not merely the shared model.
  EXPECT_EQ(stored.squelchDelay, 8);
}

TEST_F(HardwareScreen, HelpOpensTheControlTopicOrTheScreenTopic) {
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  screen.InputFocus(IDC_HW_BAND);
  screen.InputHelp(IDC_HW_BAND);
  screen.InputHelp(IDOK);
  // Both numbers carry 102. The control topic has it in the upper word with the top bit set and
  // adds 2021, giving 0x806607E5; the screen topic is 0x20000 plus 102, which is 0x66.
  EXPECT_EQ(host.HelpContexts(),
            (std::vector<unsigned>{0x80000000u + (102u << 16) + 2021u, 0x20066u}));
  screen.DestroyWindow();
}

TEST_F(HardwareScreen, ModemLabelsShowOnlyWithAModemVersion) {
  H screen(nullptr, &doc);
  TheRadioSetup->modemVersion = "";
  ASSERT_TRUE(screen.Create());
  EXPECT_FALSE(screen.Item(IDC_HW_MODEM_VERSION).IsWindowVisible());
  screen.DestroyWindow();
  TheRadioSetup->modemVersion = "01.20";
  H second(nullptr, &doc);
  ASSERT_TRUE(second.Create());
  EXPECT_TRUE(second.Item(IDC_HW_MODEM_LABEL).IsWindowVisible());
  EXPECT_EQ(second.GetDlgItemText(IDC_HW_MODEM_VERSION), "01.20");
  second.DestroyWindow();
}

// --- The "Hardware" command through the main frame ------------------------

struct CommandCase {
  const char* name;
  std::vector<Step> steps;
  bool ok;
  int answers;  // questions answered Yes
  // The exact calls in order; an empty list means the view must not be touched.
  std::vector<std::string> viewCalls;
};

class HardwareCommand : public HardwareScreen, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(HardwareCommand, RefreshesTheViewByTheResultWords) {
  const CommandCase& c = GetParam();
  for (int i = 0; i < c.answers; ++i) host.ExpectMessageBox(IDYES);
  const auto before = Image();
  RunCommand(ID_HARDWARE, IDD_HARDWARE, [&](Window& w) {
    for (const Step& s : c.steps) Do(w, s);
    c.ok ? PressOk(w) : PressCancel(w);
  });
  EXPECT_EQ(view.calls, c.viewCalls);
  if (!c.ok) {
    EXPECT_EQ(Image(), before);
  }
}

const std::vector<std::string> kNone, kHeader{"UpdateStatusLines"}, kRebuilt{"RefreshAll"};
// A changed header field asks for new status lines and a new data set for a full refresh. A
// display change with a spacing change makes both calls, the refresh first, but a band change
// after a spacing change makes only the refresh. After Cancel the view is left alone, even when
// the band question was answered Yes.
const CommandCase kCommands[] = {
    {"SquelchDelay", {Pick(IDC_HW_SQ_DELAY, 4)}, true, 0, kNone},
    {"LocalOffset", {Pick(IDC_HW_LOCAL_OFFSET, 0)}, true, 0, kHeader},
    {"MasterOsc", {Enter(IDC_HW_REF_XTAL, "12.8")}, true, 0, kHeader},
    {"DisplayOnly", {Pick(IDC_HW_DISPLAY_TYPE, 0)}, true, 0, kRebuilt},
    {"DisplayAndHeader",
     {Pick(IDC_HW_DISPLAY_TYPE, 0), Pick(IDC_HW_CHAN_STEP, 1)},
     true,
     0,
     {"RefreshAll", "UpdateStatusLines"}},
    {"BandAndHeader", {Pick(IDC_HW_CHAN_STEP, 1), Pick(IDC_HW_BAND, 1)}, true, 1, kRebuilt},
    {"ProductType", {Pick(IDC_HW_PRODUCT_TYPE, 1)}, true, 1, kRebuilt},
    {"HeaderCancelled", {Enter(IDC_HW_REF_XTAL, "12.8")}, false, 0, kNone},
    {"BandCancelled", {Pick(IDC_HW_BAND, 1)}, false, 1, kNone},
};
INSTANTIATE_TEST_SUITE_P(Frame, HardwareCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace hardware_screen_test
}  // namespace

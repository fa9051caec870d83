/*
 * Checks the hardware set-up screen, from single fields to its effect on the main view. Most tests
 * take the image, run the screen with a list of steps ending in OK or Cancel, and compare the
 * image, the shared set-up and the screen's result words with what is expected. Changes act on the
 * shared set-up while the screen is open; OK writes them to the image and Cancel has to undo them.
 * Changing the band, product type or display type builds a whole new default data set, and the
 * last tests check which view updates follow.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScreenTest.h"
#include "common/CCmHardware.h"
#include "model/ChannelTable.h"
#include "model/RadioSetup.h"

namespace {
using H = CCmHardware;

// A user step: select item n of a combo, or type text into an entry field.
struct Step {
  int id;
  int item;  // -1: type text
  const char* text;
};

// The step is what the user does and the change is what it should do to the record, given
// separately so that the expected image does not depend on the screen.
struct EditCase {
  const char* name;
  Step step;
  // The change the step makes to the stored set-up record.
  std::function<void(RadioSetup&)> change;
  // The channel records' PLL codes follow the first IF and the offset sides.
  bool channelCodesFollow = false;
};

class HardwareScreen : public ScreenTest {
 protected:
  // Starts from band 0, product type 0 and a display. Developer mode is on because most fields are
  // disabled without it.
  void SetUp() override {
    NewDocument(0, 0, 1);
    DeveloperMode = 1;
  }
  static void Do(Window& w, const Step& s) {
    if (s.item >= 0)
      Select(w, s.id, s.item);
    else
      Type(w, s.id, s.text);
  }
  // Runs the screen with the steps, then OK or Cancel.
  int RunWith(H& screen, std::vector<Step> steps, bool ok) {
    // The steps are captured by value, as the screen calls the function later, from inside its own
    // run.
    return Run(screen, [steps, ok](Window& w) {
      for (const Step& s : steps) Do(w, s);
      ok ? PressOk(w) : PressCancel(w);
    });
  }
  // The image with the set-up record changed as change says.
  static std::vector<std::uint8_t> WithSetup(std::vector<std::uint8_t> image,
                                             const std::function<void(RadioSetup&)>& change) {
    // Decodes the record from the image, changes it and writes it back, so bytes outside the
    // record stay as they were.
    RadioSetup r;
    r.LoadFromImage(image.data());
    change(r);
    r.StoreToImage(image.data());
    return image;
  }
};

class HardwareEdit : public HardwareScreen, public ::testing::WithParamInterface<EditCase> {};

// The expected image is the old one with a single change, and it is compared byte by byte, so a
// stray write to another field fails as well.
TEST_P(HardwareEdit, OkStoresExactlyTheEditedField) {
  const EditCase& c = GetParam();
  const auto before = Image();
  H screen(nullptr, &doc);
  EXPECT_EQ(RunWith(screen, {c.step}, true), IDOK);
  auto expected = WithSetup(before, c.change);
  if (c.channelCodesFollow) {
    // The screen has already run, so storing the channel table now computes its codes from the new
    // set-up. The areas are cleared first, to leave no old bytes behind.
    ClearChannelAreas(expected.data());
    TheChannelTable->StoreToImage(expected.data());
  }
  EXPECT_NE(expected, before) << "the step must change something";
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(screen.NewModelNeeded, 0);
}

TEST_P(HardwareEdit, CancelLeavesTheImageAndTheModelAsTheyWere) {
  const EditCase& c = GetParam();
  const auto before = Image();
  H screen(nullptr, &doc);
  EXPECT_EQ(RunWith(screen, {c.step}, false), IDCANCEL);
  EXPECT_EQ(Image(), before);
  std::vector<std::uint8_t> again = before;
  // Storing the shared set-up over a copy of the old image must change nothing, which fails if
  // Cancel leaves an edited value in memory.
  TheRadioSetup->StoreToImage(again.data());
  EXPECT_EQ(again, before) << "the shared set-up is decoded again";
  EXPECT_EQ(DataModified, 1);  // set by the change, kept by Cancel
  EXPECT_EQ(screen.HeaderChanged, 0);
}

// Some values are not the position or the typed number. Squelch delay position 15 means 5 + 15 =
// 20. Release time is stored in steps of 5 starting at 5, so 7 becomes step 0, and 400 is limited
// to step 63, which is 320. Both DCS directions share one byte, with 0x10 for receive and 0x01 for
// transmit. Fields of one byte stop at 255, and a comma works as the decimal point.
const EditCase kEdits[] = {
    {"TxPowerMiddle", {H::kTxPower, 1, ""}, [](RadioSetup& r) { r.txPowerMid = 1; }},
    {"LocalOffsetLower",
     {H::kLocalOffset, 0, ""},
     [](RadioSetup& r) { r.localOffsetSide = 0; },
     true},
    {"SubLocalOffsetUpper",
     {H::kSubLocalOffset, 1, ""},
     [](RadioSetup& r) { r.subLocalOffsetSide = 1; },
     true},
    {"ChanStepFirst", {H::kChanStep, 0, ""}, [](RadioSetup& r) { r.spacing = 0; }},
    {"SqDelay20", {H::kSqDelay, 15, ""}, [](RadioSetup& r) { r.squelchDelay = 20; }},
    {"NoiseAttack", {H::kNoiseAttack, 7, ""}, [](RadioSetup& r) { r.noiseAttack = 7; }},
    {"Hysteresis", {H::kNoiseHysteresis, 9, ""}, [](RadioSetup& r) { r.noiseHysteresis = 9; }},
    {"DcsRxInverted", {H::kDcsRx, 1, ""}, [](RadioSetup& r) { r.dcsPolarity |= 0x10; }},
    {"DcsTxInverted", {H::kDcsTx, 1, ""}, [](RadioSetup& r) { r.dcsPolarity |= 0x01; }},
    {"SubDcsRxInverted", {H::kSubDcsRx, 1, ""}, [](RadioSetup& r) { r.subDcsRxPolarity = 1; }},
    {"RefXtal", {H::kRefXtal, -1, "12.8"}, [](RadioSetup& r) { r.masterOscMHz = 12.8; }, true},
    {"RefXtalZero", {H::kRefXtal, -1, "0"}, [](RadioSetup& r) { r.masterOscMHz = 0; }, true},
    {"FirstIfZero", {H::kFirstIf, -1, "0"}, [](RadioSetup& r) { r.firstIfMHz = 0; }, true},
    {"FirstIfComma", {H::kFirstIf, -1, "45,05"}, [](RadioSetup& r) { r.firstIfMHz = 45.05; }, true},
    {"SqReleaseRoundsDown", {H::kSqRelease, -1, "7"}, [](RadioSetup& r) { r.squelchRelease = 0; }},
    {"SqReleaseClamped", {H::kSqRelease, -1, "400"}, [](RadioSetup& r) { r.squelchRelease = 63; }},
    {"ScanPllB", {H::kScanPllB, -1, "200"}, [](RadioSetup& r) { r.scanPllB = 200; }},
    {"ScanPllBClamped", {H::kScanPllB, -1, "300"}, [](RadioSetup& r) { r.scanPllB = 255; }},
    {"SubSqlOffset", {H::kSubSqlOffset, -1, "99"}, [](RadioSetup& r) { r.subSqlOffset = 99; }},
    {"SubSqlDelay", {H::kSubSqlDelay, -1, "999"}, [](RadioSetup& r) { r.subSqlDelay = 255; }},
};
INSTANTIATE_TEST_SUITE_P(Fields, HardwareEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Entry fields: what is shown after applying, refusals -----------------

struct EntryCase {
  const char* name;
  int id;
  const char* typed;
  const char* shown;
  bool refused;
};

class HardwareEntry : public HardwareScreen, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(HardwareEntry, AppliesOnEnterAndShowsTheStoredValue) {
  const EntryCase& c = GetParam();
  // Taken before the typing, to prove later that an accepted band limit stays inside the screen
  // until OK.
  const HardwareLimits limits = HardwareLimits::FromGlobals();
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  Type(screen, c.id, c.typed);
  EXPECT_EQ(screen.GetDlgItemText(c.id), c.shown);
  EXPECT_FALSE(screen.IsEnded()) << "Enter in a field never closes the screen";
  // A refused entry beeps once and leaves the data unmodified; a value that is merely limited or
  // rounded counts as accepted.
  EXPECT_EQ(host.Beeps().size(), c.refused ? 1u : 0u);
  EXPECT_EQ(DataModified, c.refused ? 0 : 1);
  // The limits reach the globals only through OK.
  EXPECT_EQ(HardwareLimits::FromGlobals().bandLow, limits.bandLow);
  screen.DestroyWindow();
}

// The band runs from 134 to 178 MHz here, so a lower limit of 200 or an upper limit of 100 is
// refused and the old value is shown again. The release time shows the stored step, not the typed
// number: 7 appears as 5 and 400 as 320.
const EntryCase kEntries[] = {
    {"SqRelease7", H::kSqRelease, "7", "5   msecs", false},
    {"SqRelease400", H::kSqRelease, "400", "320 msecs", false},
    {"RefXtalCapped", H::kRefXtal, "99.999", "99.99 MHz", false},
    {"BandFrom", H::kBandFrom, "140", "140.00000 MHz", false},
    {"BandFromAboveHigh", H::kBandFrom, "200", "134.00000 MHz", true},
    {"BandToBelowLow", H::kBandTo, "100", "178.00000 MHz", true},
    {"NoDigits", H::kScanPllB, " ", "0  ", true},
    {"SubSqlDelay", H::kSubSqlDelay, "12", "12  msec", false},
};
INSTANTIATE_TEST_SUITE_P(Fields, HardwareEntry, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// The globals count in units of 10 Hz, so 140 MHz becomes 14000000.
TEST_F(HardwareScreen, LimitsReachTheGlobalsOnlyByOk) {
  H screen(nullptr, &doc);
  const auto before = Image();
  RunWith(screen, {{H::kBandFrom, -1, "140"}, {H::kBandTo, -1, "170"}}, true);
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
  // The combination expected afterwards, including the two values that the step does not touch.
  int band, productType, lcdType;
};

class HardwareNewModel : public HardwareScreen, public ::testing::WithParamInterface<ComboCase> {};

// The image made by the screen is kept first, because building the same combination afresh
// overwrites it. Both must match byte for byte. The result words also have to tell which combo
// caused the new model.
TEST_P(HardwareNewModel, ConfirmedChangeBuildsTheDefaultsOfTheNewCombination) {
  const ComboCase& c = GetParam();
  DeveloperMode = 0;  // the three combos are usable in every mode
  // The user's own edits must not survive the new data set.
  TheChannelTable->SetGroup(0);
  if (c.asks) host.ExpectMessageBox(IDYES, "Change ");
  H screen(nullptr, &doc);
  EXPECT_EQ(RunWith(screen, {{c.id, c.item, ""}}, true), IDOK);
  EXPECT_EQ(screen.NewModelNeeded, 1);
  EXPECT_EQ(screen.BandChanged, c.id == H::kBand ? 1 : 0);
  EXPECT_EQ(screen.ProductTypeChanged, c.id == H::kProductType ? 1 : 0);
  const auto made = Image();

  // The same combination made afresh, in a folder without default files.
  TempDir fresh;
  // An empty folder makes sure that the comparison model comes from the built-in defaults.
  DataFolders::SetProgramDirectory(fresh.Path());
  doc.CreateDefaultModel(c.band, c.productType, c.lcdType);
  EXPECT_EQ(ChangedOffsets(made, Image()), std::vector<int>{});
  EXPECT_EQ(TheRadioSetup->band, c.band);
  EXPECT_EQ(TheRadioSetup->productType, c.productType);
  EXPECT_EQ(TheRadioSetup->lcdType, c.lcdType);
}

using HardwareDeclined = HardwareNewModel;

// The alias gives these tests a suite name of their own, so they can run with fewer cases than
// HardwareNewModel.
TEST_P(HardwareDeclined, DeclinedChangeKeepsEverything) {
  const ComboCase& c = GetParam();
  const auto before = Image();
  const int band = TheRadioSetup->band, type = TheRadioSetup->productType;
  host.ExpectMessageBox(IDNO, "Change ");
  H screen(nullptr, &doc);
  // Starts at -2 because -1 already means that nothing is selected; a callback that never ran
  // would then be noticed.
  int shownAfterNo = -2;
  Run(screen, [&](Window& w) {
    Select(w, c.id, c.item);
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

// The list position is not always the stored code: product type position 1 stands for type 2 and
// position 2 for type 3. The display row comes last so that the declined tests can leave it out by
// taking the first four.
const ComboCase kNewModels[] = {
    {"BandUhfA", H::kBand, 1, true, 1, 0, 1},
    {"BandUhfD", H::kBand, 3, true, 3, 0, 1},
    {"ProductQ540", H::kProductType, 1, true, 0, 2, 1},
    {"ProductQ430", H::kProductType, 2, true, 0, 3, 1},
    {"DisplayNone", H::kDisplayType, 0, false, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Combos, HardwareNewModel, ::testing::ValuesIn(kNewModels),
                         [](const auto& info) { return std::string(info.param.name); });
// The band and product type ask first (the display type is not asked).
INSTANTIATE_TEST_SUITE_P(Combos, HardwareDeclined, ::testing::ValuesIn(kNewModels, kNewModels + 4),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HardwareScreen, BandChangeSetsTheBandDefaultsAndTheUhfSpacingList) {
  host.ExpectMessageBox(IDYES, "Change frequency band?");
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  EXPECT_EQ(screen.Item(H::kChanStep).GetCount(), 3);
  Select(screen, H::kBand, 2);
  // The shared set-up takes the new band as soon as the question is answered, before OK. The
  // spacing list shrinks from three rows to one at the same moment, and the limits are set in the
  // screen's own copy.
  EXPECT_EQ(TheRadioSetup->band, 2);
  EXPECT_EQ(screen.Item(H::kChanStep).GetCount(), 1);
  EXPECT_EQ(screen.GetDlgItemText(H::kBandFrom), "380.00000 MHz");
  EXPECT_EQ(screen.hardwareLimits.bandHigh, 45000000);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].flags, unsigned{MB_YESNO | MB_ICONEXCLAMATION});
  screen.DestroyWindow();
}

// By the time of Cancel the shared set-up already holds another band and a further edit, so both
// have to be taken back and the result words cleared, or the caller would refresh for a change
// that is gone.
TEST_F(HardwareScreen, CancelAfterAConfirmedBandChangeClearsTheResultWords) {
  const auto before = Image();
  host.ExpectMessageBox(IDYES);
  H screen(nullptr, &doc);
  RunWith(screen, {{H::kBand, 1, ""}, {H::kLocalOffset, 1, ""}}, false);
  EXPECT_EQ(screen.BandChanged + screen.ProductTypeChanged + screen.HeaderChanged, 0);
  EXPECT_EQ(TheRadioSetup->band, 0);
  EXPECT_EQ(Image(), before);
}

// --- Enabling, prompts, keys and help ------------------------------------

TEST_F(HardwareScreen, OutsideDeveloperModeOnlyTheThreeModelCombosAreUsable) {
  DeveloperMode = 0;
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  // The control ids of the combos, and those of the entry fields, are consecutive, which lets a
  // loop reach them all.
  for (int id = H::kFirstCombo; id < H::kFirstCombo + H::kComboCount; ++id)
    EXPECT_EQ(screen.Item(id).IsWindowEnabled(),
              id == H::kBand || id == H::kProductType || id == H::kDisplayType)
        << id;
  for (int id = H::kFirstEdit; id < H::kFirstEdit + H::kEditCount; ++id)
    EXPECT_FALSE(screen.Item(id).IsWindowEnabled()) << id;
  screen.DestroyWindow();
}

TEST_F(HardwareScreen, ProductType3DisablesTheSubBandSquelchFields) {
  // Replaces the document from SetUp with one of product type 3, which the combo shows at position
  // 2.
  ScreenTest::NewDocument(0, 3, 1);
  DeveloperMode = 1;
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  EXPECT_FALSE(screen.Item(H::kSubSqlOffset).IsWindowEnabled());
  EXPECT_FALSE(screen.Item(H::kSubSqlDelay).IsWindowEnabled());
  EXPECT_TRUE(screen.Item(H::kScanPllB).IsWindowEnabled());
  EXPECT_EQ(screen.Item(H::kProductType).GetCurSel(), 2);
  screen.DestroyWindow();
}

// Band 4 has no row of its own in the combo. OK without touching the combo must therefore not
// write back the band that is shown, and the image stays the same.
TEST_F(HardwareScreen, LowBandShowsVhfAndStaysUnlessSelected) {
  TheRadioSetup->band = 4;
  StoreModelToImage();
  const auto before = Image();
  H screen(nullptr, &doc);
  RunWith(screen, {}, true);
  EXPECT_EQ(TheRadioSetup->band, 4);
  EXPECT_EQ(Image(), before);
}

// Enter has two meanings in this screen: in a combo it drops the list down, and the prompt says
// "<SELECT>"; in an entry field it applies the text, and the prompt says "<ENTER>".
TEST_F(HardwareScreen, FocusShowsThePromptAndEnterInACombOpensItsList) {
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  screen.InputFocus(H::kSqDelay);
  EXPECT_EQ(screen.StatusText(0), "Squelch Delay(5 - 31 msecs)");
  EXPECT_EQ(screen.StatusText(1), "<SELECT>");
  screen.InputKey(VK_RETURN);
  EXPECT_TRUE(screen.Item(H::kSqDelay).GetDroppedState());
  EXPECT_FALSE(screen.IsEnded());
  screen.InputFocus(H::kSqRelease);
  EXPECT_EQ(screen.StatusText(0), "Squelch Release Time(5 - 320 msecs)");
  EXPECT_EQ(screen.StatusText(1), "<ENTER>");
  screen.DestroyWindow();
}

TEST_F(HardwareScreen, EnterOnTheOkButtonStoresAndCloses) {
  H screen(nullptr, &doc);
  Run(screen, [](Window& w) {
    Select(w, H::kSqDelay, 3);
    // With the focus on the button, Enter presses it; the same key in a combo would only open the
    // list.
    w.InputFocus(IDOK);
    w.InputKey(VK_RETURN);
  });
  EXPECT_EQ(screen.Result(), IDOK);
  // Decoded from the image into a separate record, so the check proves that the value was stored
  // and not just held in memory. Position 3 means 5 + 3 = 8.
  RadioSetup stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(stored.squelchDelay, 8);
}

TEST_F(HardwareScreen, HelpOpensTheControlTopicOrTheScreenTopic) {
  H screen(nullptr, &doc);
  ASSERT_TRUE(screen.Create());
  screen.InputFocus(H::kBand);
  screen.InputHelp(H::kBand);
  screen.InputHelp(IDOK);
  // Both contexts carry the screen number 102. A control with its own topic puts it in the upper
  // half and adds the control number; the OK button falls back to the screen topic, 0x20000 + 102
  // = 0x20066.
  EXPECT_EQ(host.HelpContexts(),
            (std::vector<unsigned>{0x80000000u + (102u << 16) + 2021u, 0x20066u}));
  screen.DestroyWindow();
}

TEST_F(HardwareScreen, ModemLabelsShowOnlyWithAModemVersion) {
  H screen(nullptr, &doc);
  TheRadioSetup->modemVersion = "";
  ASSERT_TRUE(screen.Create());
  EXPECT_FALSE(screen.Item(H::kModemVersion).IsWindowVisible());
  screen.DestroyWindow();
  // The version is set before a second screen is created, since the labels are decided at
  // creation.
  TheRadioSetup->modemVersion = "01.20";
  H second(nullptr, &doc);
  ASSERT_TRUE(second.Create());
  EXPECT_TRUE(second.Item(H::kModemLabel).IsWindowVisible());
  EXPECT_EQ(second.GetDlgItemText(H::kModemVersion), "01.20");
  second.DestroyWindow();
}

// --- The "Hardware" command through the main frame ------------------------

struct CommandCase {
  const char* name;
  std::vector<Step> steps;
  bool ok;
  int answers;  // questions answered Yes
  std::vector<std::string> viewCalls;
};

class HardwareCommand : public HardwareScreen, public ::testing::WithParamInterface<CommandCase> {};

// The command is sent through the main frame, and the view records the calls it gets. Questions
// must be queued beforehand, because they come up while the screen is running.
TEST_P(HardwareCommand, RefreshesTheViewByTheResultWords) {
  const CommandCase& c = GetParam();
  for (int i = 0; i < c.answers; ++i) host.ExpectMessageBox(IDYES);
  const auto before = Image();
  RunCommand(32772, H::kTemplateId, [&](Window& w) {
    for (const Step& s : c.steps) Do(w, s);
    c.ok ? PressOk(w) : PressCancel(w);
  });
  EXPECT_EQ(view.calls, c.viewCalls);
  if (!c.ok) {
    EXPECT_EQ(Image(), before);
  }
}

// Defined before the table that copies them, as objects in one source file are initialized in
// order.
const std::vector<std::string> kNone, kHeader{"UpdateStatusLines"}, kRebuilt{"RefreshAll"};
// A plain field needs no refresh, a header field updates the status lines, and a new model
// refreshes everything. Order counts when both happen: a spacing change made before the band
// change is covered by RefreshAll, while one made after the display change adds UpdateStatusLines.
// Cancelled changes cause no calls.
const CommandCase kCommands[] = {
    {"SquelchDelay", {{H::kSqDelay, 4, ""}}, true, 0, kNone},
    {"LocalOffset", {{H::kLocalOffset, 0, ""}}, true, 0, kHeader},
    {"MasterOsc", {{H::kRefXtal, -1, "12.8"}}, true, 0, kHeader},
    {"DisplayOnly", {{H::kDisplayType, 0, ""}}, true, 0, kRebuilt},
    {"DisplayAndHeader",
     {{H::kDisplayType, 0, ""}, {H::kChanStep, 1, ""}},
     true,
     0,
     {"RefreshAll", "UpdateStatusLines"}},
    {"BandAndHeader", {{H::kChanStep, 1, ""}, {H::kBand, 1, ""}}, true, 1, kRebuilt},
    {"ProductType", {{H::kProductType, 1, ""}}, true, 1, kRebuilt},
    {"HeaderCancelled", {{H::kRefXtal, -1, "12.8"}}, false, 0, kNone},
    {"BandCancelled", {{H::kBand, 1, ""}}, false, 1, kNone},
};
INSTANTIATE_TEST_SUITE_P(Frame, HardwareCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

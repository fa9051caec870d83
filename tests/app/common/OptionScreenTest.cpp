/*
 * Tests the option screen in two ways: which bytes its lists store, and what a change of sub-band
 * unit does to the channels. The simple lists are checked against an image edited directly through
 * OptionUnitData, and a second table checks which controls and sub-band items each kind of radio
 * offers. The sub-band tests prepare a channel inside one unit's range and run the screen through
 * its menu command. They then read the result from the grid text and from a table decoded afresh
 * from the image.
 */
#include <gtest/gtest.h>

#include "ScreenSteps.h"
#include "common/CCmOption.h"
#include "menus/128_mainframe.h"
#include "model/ChannelColumns.h"
#include "model/ChannelTable.h"
#include "model/KeyFunctions.h"
#include "model/OptionUnitData.h"

namespace {
// A single list pick and the field value it must leave in the decoded option data.
struct OptionCase {
  const char* name;
  Step step;
  std::function<void(OptionUnitData&)> change;
};
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

// A mobile radio with a display.
class OptionScreen : public StepScreenTest {
 protected:
  void SetUp() override { NewDocument(0, 0, 1); }
};

class OptionEdit : public OptionScreen, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionEdit, OkStoresExactlyTheEditedField) {
  const OptionCase& c = GetParam();
  const auto before = Image();
  CCmOption screen;
  EXPECT_EQ(RunSteps(screen, {c.step}, true), IDOK);
  const auto expected = With<OptionUnitData>(before, c.change);
  // A pick that matches the default would make both images equal and prove nothing.
  EXPECT_NE(expected, before) << "the step must change something";
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

// Replays the same pick but leaves with Cancel, so no byte of the image may differ.
TEST_P(OptionEdit, CancelStoresNothing) {
  const auto before = Image();
  CCmOption screen;
  EXPECT_EQ(RunSteps(screen, {GetParam().step}, false), IDCANCEL);
  EXPECT_EQ(Image(), before);
}

// Stored values do not always follow the item number. Lighting and beep are inverted, so item 0
// (disable) stores 1, while disabling the keypad microphone is item 1 and also stores 1.
const OptionCase kOptionEdits[] = {
    {"Contrast15", Pick(IDC_OPT_LCD_CONTRAST, 15), [](OptionUnitData& u) { u.lcdContrast = 15; }},
    {"LightingDisable", Pick(IDC_OPT_LIGHTING, 0), [](OptionUnitData& u) { u.lighting = 1; }},
    {"BeepDisable", Pick(IDC_OPT_BEEP, 0), [](OptionUnitData& u) { u.beep = 1; }},
    {"SqlOffset12", Pick(IDC_OPT_SQL_OFFSET, 12), [](OptionUnitData& u) { u.sqlLevelOffset = 12; }},
    {"DimmerDm3", Pick(IDC_OPT_DIMMER, 3), [](OptionUnitData& u) { u.dimmerLevel = 3; }},
    {"KeypadMicDisable", Pick(IDC_OPT_KEYPAD_MIC, 1), [](OptionUnitData& u) { u.keypadMic = 1; }},
};
INSTANTIATE_TEST_SUITE_P(Lists, OptionEdit, ::testing::ValuesIn(kOptionEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The first three numbers describe the radio, and the lists name controls by their state. The
// sub-band items must match in number, order and text, trailing spaces included.
struct OptionEnableCase {
  const char* name;
  int band;
  int productType;
  int lcdType;
  std::vector<int> enabled;
  std::vector<int> disabled;
  std::vector<int> hidden;
  std::vector<std::string> subBandItems;
};
void PrintTo(const OptionEnableCase& c, std::ostream* os) { *os << c.name; }
class OptionEnabling : public StepScreenTest,
                       public ::testing::WithParamInterface<OptionEnableCase> {};

TEST_P(OptionEnabling, FollowsTheRadio) {
  const OptionEnableCase& c = GetParam();
  // The document must exist before the screen opens, since the controls and the sub-band items
  // follow from its band and type.
  NewDocument(c.band, c.productType, c.lcdType);
  CCmOption screen;
  Run(screen, [&](Window& w) {
    for (int id : c.enabled) EXPECT_TRUE(w.Item(id).IsWindowEnabled()) << id;
    for (int id : c.disabled) EXPECT_FALSE(w.Item(id).IsWindowEnabled()) << id;
    for (int id : c.hidden) EXPECT_FALSE(w.Item(id).IsWindowVisible()) << id;
    std::vector<std::string> items;
    Control& subBand = w.Item(IDC_OPT_SUB_BAND);
    for (int i = 0; i < subBand.GetCount(); ++i) items.push_back(subBand.GetLBText(i));
    EXPECT_EQ(items, c.subBandItems);
    PressCancel(w);
  });
}
// Only type 2 names real sub-bands, and they depend on the band: band 0 offers two UHF ranges and
// band 1 a VHF range. Other types get a plain Disable/Enable list, which type 3 fills even though
// the control is disabled.
const OptionEnableCase kOptionEnabling[] = {
    {"MobileWithoutDisplay",
     0,
     0,
     0,
     {IDC_OPT_DIMMER, IDC_OPT_DIMMER_LABEL, IDC_OPT_SUB_BAND, IDC_OPT_KEYPAD_MIC},
     {IDC_OPT_LCD_CONTRAST, IDC_OPT_P25_ENCRYPTION},
     {IDC_OPT_AUDIO_PITCH, IDC_OPT_AUDIO_PITCH_LABEL, IDC_OPT_LCD_DISPLAY, IDC_OPT_OPTION_UNIT},
     {"Disable", "Enable "}},
    {"Handheld2Uhf",
     0,
     2,
     1,
     {IDC_OPT_LCD_CONTRAST, IDC_OPT_SUB_BAND, IDC_OPT_AUDIO_PITCH, IDC_OPT_AUDIO_PITCH_LABEL},
     {IDC_OPT_DIMMER, IDC_OPT_DIMMER_LABEL, IDC_OPT_P25_ENCRYPTION},
     {IDC_OPT_KEYPAD_MIC, IDC_OPT_KEYPAD_MIC_LABEL},
     {"Disable", "UHF 450-512MHz", "UHF 380-450MHz"}},
    {"Handheld2OtherBand", 1, 2, 1, {IDC_OPT_SUB_BAND}, {}, {}, {"Disable", "VHF 134-174MHz"}},
    {"Handheld3",
     0,
     3,
     1,
     {IDC_OPT_LIGHTING},
     {IDC_OPT_SUB_BAND, IDC_OPT_SUB_BAND_LABEL, IDC_OPT_DIMMER},
     {IDC_OPT_AUDIO_PITCH, IDC_OPT_AUDIO_PITCH_LABEL, IDC_OPT_KEYPAD_MIC},
     {"Disable", "Enable "}},
};
INSTANTIATE_TEST_SUITE_P(Radios, OptionEnabling, ::testing::ValuesIn(kOptionEnabling),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(OptionScreen, OtherListsLeaveTheChannelsAsTheyWere) {
  RunCommand(ID_OPTION, IDD_OPTION, [](Window& w) {
    Select(w, IDC_OPT_BEEP, 0);
    w.InputFocus(IDOK);
    PressOk(w);
  });
  EXPECT_EQ(OptionUnitChanged, 0);
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}

// A handheld of product type 2 with a UHF 450-512 MHz sub-band unit and
// channel 1 on it at 460.125 MHz: changing the unit re-encodes the channel,
// and the rebuilt grid of group 1 shows where it landed.
struct SubBandCase {
  const char* name;
  int item;
  const char* rxText;
  const char* subBandText;
};
void PrintTo(const SubBandCase& c, std::ostream* os) { *os << c.name; }
class SubBandChange : public StepScreenTest, public ::testing::WithParamInterface<SubBandCase> {
 protected:
  void SetUp() override {
    NewDocument(0, 2, 1);
    // The unit is written to the image through a local copy, then everything is decoded, so the
    // shared model knows the unit before the channel is placed on it.
    OptionUnitData u;
    u.LoadFromImage(RadioImage);
    u.subBandUnit = 1;
    u.StoreToImage(RadioImage);
    LoadModelFromImage();
    ChannelData& ch = TheChannelTable->records[0];
    ch.subBand = 1;
    // Frequencies are held in steps of 10 Hz, so 46012500 is 460.125 MHz.
    ch.rxFreq = 46012500;
    TheChannelTable->groupCounts[1] = 4;  // a second group to be current
    // A second round trip puts the channel and the group size into the image, which the cancel
    // test later compares against.
    StoreModelToImage();
    LoadModelFromImage();
  }
  // Reads row 0 of the shared table's grid, where the prepared channel stands while group 1 is
  // shown.
  static std::string GridText(int column) {
    std::string text;
    TheChannelTable->GetGridText(0, column, text);
    return text;
  }
};

TEST_P(SubBandChange, ReencodesEveryChannelAndRebuildsTheGrid) {
  const SubBandCase& c = GetParam();
  // Confirms the fixture's channel survived encoding. If it had not, the later texts would say
  // nothing about the change of unit.
  ASSERT_EQ(GridText(kColRxFreq), "460.12500");
  // Starts on the second group so that the return to index 0 after the change can be seen.
  TheChannelTable->currentGroup = 1;
  RunCommand(ID_OPTION, IDD_OPTION, [&](Window& w) {
    Select(w, IDC_OPT_SUB_BAND, c.item);
    w.InputFocus(IDOK);
    PressOk(w);
  });
  EXPECT_EQ(TheChannelTable->currentGroup, 0);
  EXPECT_EQ(OptionUnitChanged, 0) << "the command clears it";
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
  EXPECT_EQ(GridText(kColRxFreq), c.rxText);
  EXPECT_EQ(GridText(kColSubBand), c.subBandText);
  // Decoded into its own table, so a match cannot come from the shared one that the command has
  // just rebuilt.
  ChannelTable stored;
  stored.LoadFromImage(RadioImage);
  std::string text;
  stored.GetGridText(0, kColRxFreq, text);
  EXPECT_EQ(text, c.rxText) << "the image holds the re-encoded channel";
}
// With the 380-450 MHz unit, 460.125 lies above the range and ends at its top, 450.00000. Without
// a unit the channel lands on 178.00000 and its sub-band column shows a dash.
const SubBandCase kSubBand[] = {
    {"Removed", 0, "178.00000", "-"},
    {"LowUhf", 2, "450.00000", " "},
};
INSTANTIATE_TEST_SUITE_P(Units, SubBandChange, ::testing::ValuesIn(kSubBand),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A plain test can share the parameterized fixture because neither SetUp nor this body calls
// GetParam, which is valid only inside a TEST_P.
TEST_F(SubBandChange, CancelKeepsTheChannelsAndTheGroup) {
  TheChannelTable->currentGroup = 1;
  const auto before = Image();
  RunCommand(ID_OPTION, IDD_OPTION, [](Window& w) {
    Select(w, IDC_OPT_SUB_BAND, 1);
    PressCancel(w);
  });
  EXPECT_EQ(TheChannelTable->currentGroup, 1);
  EXPECT_EQ(Image(), before);
}

// Disabling the keypad microphone takes "Speed Dial" off the screen's copy
// of the key assignments, which the screen does not store.
TEST_F(OptionScreen, KeypadMicOffLeavesTheStoredKeysAlone) {
  KeyFunctions keys;
  keys.LoadFromImage(RadioImage);
  keys.mobileKeys[8] = 24;
  keys.StoreToImage(RadioImage);
  CCmOption screen;
  RunSteps(screen, {Pick(IDC_OPT_KEYPAD_MIC, 1)}, true);
  // Loading again replaces the value assigned above, so the check sees what the image holds after
  // OK.
  keys.LoadFromImage(RadioImage);
  EXPECT_EQ(keys.mobileKeys[8], 24);
}
}  // namespace

/*
 * Tests the SQC and LED settings screen: a switch, an LED channel and an upper and lower AF level.
 * SetUp prepares known channels and levels in the image, and the table cases compare the image
 * after OK or Cancel with a copy changed through SqcData. The two levels depend on each other, so
 * several cases check how one entry moves the other. Further tests cover greying, pasting, the
 * prompt without a display and the redraw that follows the menu command.
 */
#include <gtest/gtest.h>

#include "ScreenSteps.h"
#include "common/CCmSqcLed.h"
#include "menus/128_mainframe.h"
#include "model/ChannelTable.h"
#include "model/SqcData.h"

namespace {
// A case may need several steps, for example to lower one level before the other is tried against
// it.
struct SqcCase {
  const char* name;
  std::vector<Step> steps;
  std::function<void(SqcData&)> change;
};
void PrintTo(const SqcCase& c, std::ostream* os) { *os << c.name; }

// Group 1 holds channels 1-16 (only 1 in use), group 2 channels 17-20 (18
// in use); the check is on, the levels 32 to 255.
class SqcScreen : public StepScreenTest {
 protected:
  void SetUp() override {
    NewDocument(0, 0, 1);
    TheChannelTable->groupCounts[1] = 4;
    TheChannelTable->records[17].flags |= 1;
    StoreModelToImage();
    LoadModelFromImage();
    // The check settings go straight into the image, after the model has been stored and reloaded,
    // and the screen starts from them.
    SqcData q;
    q.LoadFromImage(RadioImage);
    q.sqcEnable = 1;
    q.afUpper = 255;
    q.afLower = 32;
    q.StoreToImage(RadioImage);
  }
};

class SqcEdit : public SqcScreen, public ::testing::WithParamInterface<SqcCase> {};

TEST_P(SqcEdit, OkStoresExactlyTheEditedFields) {
  const SqcCase& c = GetParam();
  const auto before = Image();
  CCmSqcLed screen;
  EXPECT_EQ(RunSteps(screen, c.steps, true), IDOK);
  const auto expected = With<SqcData>(before, c.change);
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

TEST_P(SqcEdit, CancelStoresNothing) {
  const auto before = Image();
  CCmSqcLed screen;
  EXPECT_EQ(RunSteps(screen, GetParam().steps, false), IDCANCEL);
  EXPECT_EQ(Image(), before);
}

// The levels may not cross, and the one typed last wins: with the lower level at 32, an upper
// level of 20 pulls it down to 20, and with the upper at 100, a lower level of 150 pushes it up to
// 150. Typing 100 before 300 or -5 makes the resulting 255 a real change. Refused channels leave
// the image as it was but still count as an edit.
const SqcCase kSqcEdits[] = {
    {"Disable", {Pick(IDC_SQC_ENABLE, 0)}, [](SqcData& q) { q.sqcEnable = 0; }},
    {"LedChannel18",
     {Enter(IDC_SQC_LED_CHANNEL, "18")},
     [](SqcData& q) {
       // Stored counting from 0, unlike the home channel of the scan screen: channel 18 becomes 17
       // and group 2 becomes 1.
       q.ledChannel = 17;
       q.ledGroup = 1;
     }},
    {"LedChannelNotInUse", {Enter(IDC_SQC_LED_CHANNEL, "5")}, [](SqcData&) {}},
    {"LedChannelBeyondTheCount", {Enter(IDC_SQC_LED_CHANNEL, "999")}, [](SqcData&) {}},
    {"Upper300Is255",
     {Enter(IDC_SQC_AF_UPPER, "100"), Enter(IDC_SQC_AF_UPPER, "300")},
     [](SqcData& q) { q.afUpper = 255; }},
    {"NegativeUpperIs255",
     {Enter(IDC_SQC_AF_UPPER, "100"), Enter(IDC_SQC_AF_UPPER, "-5")},
     [](SqcData& q) { q.afUpper = 255; }},
    {"UpperBelowLowerLowersIt",
     {Enter(IDC_SQC_AF_UPPER, "20")},
     [](SqcData& q) { q.afUpper = q.afLower = 20; }},
    {"LowerAboveUpperRaisesIt",
     {Enter(IDC_SQC_AF_UPPER, "100"), Enter(IDC_SQC_AF_LOWER, "150")},
     [](SqcData& q) { q.afUpper = q.afLower = 150; }},
    {"Lower10", {Enter(IDC_SQC_AF_LOWER, "10")}, [](SqcData& q) { q.afLower = 10; }},
};
INSTANTIATE_TEST_SUITE_P(Fields, SqcEdit, ::testing::ValuesIn(kSqcEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(SqcScreen, FieldsFollowTheCheckAndShowTheirFormats) {
  CCmSqcLed screen;
  Run(screen, [](Window& w) {
    EXPECT_EQ(w.GetDlgItemText(IDC_SQC_LED_CHANNEL), "1   (Group 1 )");
    // Levels are right-aligned in three columns.
    EXPECT_EQ(w.GetDlgItemText(IDC_SQC_AF_LOWER), " 32");
    Select(w, IDC_SQC_ENABLE, 0);
    for (int id : {IDC_SQC_LED_CHANNEL, IDC_SQC_AF_UPPER, IDC_SQC_AF_LOWER})
      EXPECT_FALSE(w.Item(id).IsWindowEnabled()) << id;
    Select(w, IDC_SQC_ENABLE, 1);
    for (int id : {IDC_SQC_LED_CHANNEL, IDC_SQC_AF_UPPER, IDC_SQC_AF_LOWER})
      EXPECT_TRUE(w.Item(id).IsWindowEnabled()) << id;
    PressCancel(w);
  });
}

TEST_F(SqcScreen, NothingCanBePasted) {
  host.SetClipboardText("7");
  CCmSqcLed screen;
  Run(screen, [](Window& w) {
    // Tried by key, by control character and by context menu; the field keeps 255 and the document
    // stays unmodified.
    w.InputFocus(IDC_SQC_AF_UPPER);
    w.InputKey('V', MOD_CONTROL);
    w.InputChar(0x16, MOD_CONTROL);
    w.InputContextMenu(IDC_SQC_AF_UPPER, 4, 4);
    EXPECT_EQ(w.GetDlgItemText(IDC_SQC_AF_UPPER), "255");
    PressCancel(w);
  });
  EXPECT_EQ(DataModified, 0);
}

TEST_F(SqcScreen, WithoutADisplayTheChannelPromptSaysOneToEight) {
  // This replaces the document prepared by SetUp, so the test turns the check on itself; the
  // channel field is greyed without it.
  NewDocument(0, 0, 0);
  CCmSqcLed screen;
  Run(screen, [](Window& w) {
    w.InputFocus(IDC_SQC_ENABLE);
    Select(w, IDC_SQC_ENABLE, 1);
    w.InputFocus(IDC_SQC_LED_CHANNEL);
    EXPECT_EQ(w.StatusText(0), "Position LED Channel No(1 - 8)");
    EXPECT_EQ(w.StatusText(1), "<ENTER>");
    PressCancel(w);
  });
}

TEST_F(SqcScreen, CommandRedrawsTheHeaderLines) {
  RunCommand(ID_SQC, IDD_SQC, [](Window& w) {
    w.InputFocus(IDOK);
    PressOk(w);
  });
  // Exactly one call is expected, so a missing or an additional redraw fails the test.
  EXPECT_EQ(view.calls, std::vector<std::string>{"UpdateStatusLines"});
}
}  // namespace

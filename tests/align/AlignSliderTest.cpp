/*
 * Runs the slider dialog against a scripted radio and checks the commands it sends while open,
 * then the result and the EEPROM writes that follow. A test fills in a CAlignSlider and hands Run
 * a script that plays user input inside DoModal; the code after Run sees the finished dialog.
 * Moving the slider sends its value at once, while storing needs both OK and a Yes to the
 * question.
 */
#include <gtest/gtest.h>

#include <string>

#include "AlignScreenTest.h"
#include "align/CAlignSlider.h"
#include "dialogs/700_align.h"

namespace {
using AlignSliderTest = AlignScreenTest;

// The Frequency D/A slider: its live command carries the value.
void FrequencyDa(CAlignSlider& s, int value, int maximum = 255) {
  s.pageId = kAlignPageVco;
  s.item = 9;
  s.value = value;
  s.maximum = maximum;
  s.caption = "Frequency D/A Alignment";
}

TEST_F(AlignSliderTest, AMovedAndCancelledSliderStoresNothing) {
  // A full copy, so that a changed byte anywhere in the image shows, even one that caused no
  // EEPROM write.
  const ImageBytes before = *env.image;
  CAlignSlider s;
  FrequencyDa(s, 100);
  const int result = Run(s, [](Window& w) {
    w.InputScroll(IDC_SLIDER_TRACK, SB_THUMBPOSITION, 120);
    EXPECT_EQ(w.GetDlgItemText(IDC_SLIDER_VALUE), "120");
    w.InputClick(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(port.Has("SendCmd3B 120 0 0"));  // sent live
  // The test state ends (item 9 also with command 0x39).
  EXPECT_TRUE(port.Has("SetServiceWord 0"));
  EXPECT_EQ(port.Last(), "SendCmd39On");
  EXPECT_EQ(port.Count("EepromWrite"), 0);
  EXPECT_TRUE(*env.image == before);
}

TEST_F(AlignSliderTest, OkAsksAndStoresTheValueOnYes) {
  CAlignSlider s;
  FrequencyDa(s, 100);
  const int result = Run(s, [this](Window& w) {
    w.InputScroll(IDC_SLIDER_TRACK, SB_THUMBPOSITION, 90);
    env.host.ExpectMessageBoxId(IDYES, IDS_SAVE_ALIGNED_DATA);
    w.InputClick(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(s.value, 90);
  EXPECT_GT(port.Count("EepromWrite"), 0);
}

TEST_F(AlignSliderTest, NoToTheQuestionKeepsNothing) {
  CAlignSlider s;
  FrequencyDa(s, 100);
  // The answer has to be queued before Run, because the question comes up inside the OK click. A
  // No turns that OK into IDCANCEL.
  env.host.ExpectMessageBoxId(IDNO, IDS_SAVE_ALIGNED_DATA);
  EXPECT_EQ(Run(s, [](Window& w) { w.InputClick(IDOK); }), IDCANCEL);
  EXPECT_EQ(port.Count("EepromWrite"), 0);
}

TEST_F(AlignSliderTest, TheArrowsStopAtTheEndsAndEnterOnTheTrackbarDoesNothing) {
  CAlignSlider s;
  // Starting at the maximum of 255, the right arrow has no step to take and sends nothing. The
  // left arrow then gives 254, which is the single SendCmd3B behind the later count of 1.
  FrequencyDa(s, 255);
  Run(s, [this](Window& w) {
    w.InputFocus(IDC_SLIDER_VALUE);
    w.InputKey(VK_RIGHT);
    EXPECT_EQ(port.Count("SendCmd3B"), 0);
    w.InputKey(VK_LEFT);
    EXPECT_TRUE(port.Has("SendCmd3B 254 0 0"));
    w.InputFocus(IDC_SLIDER_TRACK);
    w.InputKey(VK_RETURN);
    EXPECT_FALSE(w.IsEnded());
    EXPECT_EQ(port.Count("SendCmd3B"), 1);
    w.InputClick(IDCANCEL);
  });
}

struct TypedCase {
  const char* name;
  const char* typed;
  int maximum;
  // The dialog pads its text to three places, so 51 is shown with one leading space.
  const char* shown;
  int sent;
};

class AlignSliderTyping : public AlignScreenTest,
                          public ::testing::WithParamInterface<TypedCase> {};

// Typed text is clamped to the slider's range and sent when Enter ends it.
TEST_P(AlignSliderTyping, EnterSendsTheClampedValue) {
  const TypedCase& c = GetParam();
  CAlignSlider s;
  FrequencyDa(s, 10, c.maximum);
  Run(s, [&c](Window& w) {
    w.InputFocus(IDC_SLIDER_VALUE);
    w.InputText(c.typed);
    w.InputKey(VK_RETURN);
    EXPECT_EQ(w.GetDlgItemText(IDC_SLIDER_VALUE), c.shown);
    EXPECT_EQ(w.FindControl(IDC_SLIDER_TRACK)->pos, c.sent);
    w.InputClick(IDCANCEL);
  });
  EXPECT_TRUE(port.Has("SendCmd3B " + std::to_string(c.sent) + " 0 0"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AlignSliderTyping,
                         ::testing::Values(TypedCase{"AboveWideMaximum", "300", 255, "255", 255},
                                           TypedCase{"AboveNarrowMaximum", "300", 51, " 51", 51},
                                           TypedCase{"InRange", "77", 255, " 77", 77}),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace

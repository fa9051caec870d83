/*
 * Checks the signalling pages 3 to 5 of the printed report, for 2-tone and 5-tone radios, mobile
 * and handheld, with and without a display. Most tests open a document, load one model from
 * RadioImage, change a few fields, store it back and then print the page. The store has to come
 * before the print, since the image is what carries the change to the report. Expected text is
 * compared as whole lines or as sections that end at a blank line, so blanks count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PrintedPages.h"
#include "model/DtmfData.h"
#include "model/NonStdDcs.h"
#include "model/ToneCommon1.h"
#include "model/ToneEncodes.h"
#include "model/ToneSystems.h"

namespace {
namespace signal_pages_test {

using TextLines = std::vector<std::string>;

// The titles must match the printed lines letter for letter, odd spelling included, because Has
// and Section compare whole lines.
const std::string kSelectableTones = "---Selectable Tone Parameterss---";
const std::string kDtmf = "---DTMF Setting Parameters---";
const std::string kNonStdCtcss = "---Non Standard CTCSS---";
const std::string kNonStdDcs = "---Non Standard DCS---";
const std::string kTwoToneEncode = "---2-Tone Encode---";

// Builds a line as the report lays it out: five blanks, the label padded to 23 characters, then a
// colon and a blank. The value thus starts at column 30, and tests that leave the value open
// compare substr(0, 30) with Item(label, ""). A label longer than 23 characters would be cut.
std::string Item(const std::string& label, const std::string& value) {
  std::string line = "     " + label;
  line.resize(5 + 23, ' ');
  return line + ": " + value;
}

// Encode entries `withTone` get the tones 1 and 2; the others none.
void SetEncodeTones(const std::vector<int>& withTone) {
  ToneEncodes encodes;
  encodes.LoadFromImage(RadioImage);
  // The code is a fixed field of eight characters padded with blanks, copied without a terminator.
  // All blanks means no tone, so entries from the built-in data can't slip into a test.
  for (auto& e : encodes.entries) std::memcpy(e.code, "        ", 8);
  for (int i : withTone) std::memcpy(encodes.entries[i].code, "12      ", 8);
  encodes.StoreToImage(RadioImage);
}

// The three flags say whether the section must be on page 3; false means it must be absent, not
// just empty.
struct Page3Case {
  const char* name;
  int productType, lcdType;
  bool selectableTones, dtmf, nonStdCtcss;
};

class Page3Sections : public PrintedPages, public testing::WithParamInterface<Page3Case> {};

TEST_P(Page3Sections, FollowRadioKindAndDisplay) {
  const Page3Case& c = GetParam();
  NewDocument(0, c.productType, c.lcdType);
  const TextLines page = Page(3);
  ASSERT_GE(page.size(), 2u);
  // The page number stands at the right edge: at least 81 blanks come before it on the first line.
  EXPECT_EQ(page[0].substr(0, 81), std::string(81, ' '));
  EXPECT_EQ(page[0].substr(page[0].size() - 9), "   Page 3");
  EXPECT_EQ(page[1], "                ********** Signalling DATA   **********");
  EXPECT_EQ(Has(page, kSelectableTones), c.selectableTones);
  EXPECT_EQ(Has(page, kDtmf), c.dtmf);
  EXPECT_TRUE(Has(page, kNonStdDcs));
  EXPECT_EQ(Has(page, kNonStdCtcss), c.nonStdCtcss);
  EXPECT_EQ(page.back(), "");
}

// The selectable tones need a display on either kind of radio. The DTMF section is missing only on
// handhelds without one, and the non-standard CTCSS section follows the handheld alone.
INSTANTIATE_TEST_SUITE_P(Report, Page3Sections,
                         testing::Values(Page3Case{"MobileDisplay", 0, 1, true, true, false},
                                         Page3Case{"MobileNoDisplay", 0, 0, false, true, false},
                                         Page3Case{"HandheldDisplay", 2, 1, true, true, true},
                                         Page3Case{"HandheldNoDisplay", 2, 0, false, false, true},
                                         Page3Case{"HandheldQ430NoDisplay", 3, 0, false, false,
                                                   true}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(PrintedPages, HandheldNonStandardDcsPrintsItsCodesModesAndSubCodes) {
  NewDocument(0, 2, 1);
  NonStdDcs dcs;
  dcs.LoadFromImage(RadioImage);
  // The number is the mode: 1 prints as Multi with the sub code, 0 as Normal. Entry 1 stores the
  // sub code 047 and still prints dashes, so it is the mode that hides it.
  dcs.entries[0] = {"", 1, "123", "456"};
  dcs.entries[1] = {"", 0, "047", "047"};
  dcs.StoreToImage(RadioImage);
  EXPECT_EQ(Section(Page(3), kNonStdDcs), (TextLines{
                                              Item("Non Standard DCS 1", "123  Multi   Sub 456"),
                                              Item("Non Standard DCS 2", "047  Normal  Sub ---"),
                                              Item("Non Standard DCS 3", "000  Normal  Sub ---"),
                                              Item("Non Standard DCS 4", "000  Normal  Sub ---"),
                                          }));
}

TEST_F(PrintedPages, MobileNonStandardDcsPrintsItsCodes) {
  NewDocument(0, 0, 1);
  NonStdDcs dcs;
  dcs.LoadFromImage(RadioImage);
  dcs.entries[2].code = "754";
  dcs.StoreToImage(RadioImage);
  const TextLines section = Section(Page(3), kNonStdDcs);
  ASSERT_EQ(section.size(), 4u);
  EXPECT_EQ(section[2], Item("Non Standard DCS 3", "754                 "));
}

TEST_F(PrintedPages, Mdc1200AniHasNoDtmfSettings) {
  NewDocument(0, 0, 1);
  AniSetting ani;
  DtmfData().LoadAni(ani, RadioImage);
  // With this type the section keeps its title and four labels, but each value is replaced by
  // dashes.
  ani.aniType = 1;
  DtmfData().StoreAni(ani, RadioImage);
  const std::string none = "----------          ";
  EXPECT_EQ(Section(Page(3), "---ANI Parameters---"),
            (TextLines{Item("ANI Transmit", none), Item("ANI Delay", none), Item("ANI Speed", none),
                       Item("ANI Code", none)}));
}

TEST_F(PrintedPages, EmptyPauseCodeHasNoPauseTimeAndTheTenthCodesAreNumberedZero) {
  NewDocument(0, 0, 1);
  DtmfSetting setting;
  DtmfData().LoadDtmfSetting(setting, RadioImage);
  setting.pauseCharacter.clear();
  // A time other than zero shows that the dashes come from the empty pause character and not from
  // the time.
  setting.pauseTime = 3;
  DtmfData().StoreDtmfSetting(setting, RadioImage);
  const TextLines page = Page(3);
  const TextLines dtmf = Section(page, kDtmf);
  ASSERT_GE(dtmf.size(), 2u);
  EXPECT_EQ(dtmf[1], Item("Pause Time", "----------          "));
  // Section ends before the blank line, so back() is the last code of the list, the tenth,
  // labelled 0.
  EXPECT_EQ(Section(page, "---DTMF Code---").back().substr(0, 30), Item("DTMF Code  0", ""));
  EXPECT_EQ(Section(page, "---Paging Code---").back().substr(0, 30), Item("Page Code  0", ""));
}

TEST_F(PrintedPages, TwoToneSystemFlagsPrintXWhenTheFieldIsZero) {
  NewDocument(0, 0, 1);
  // Entries 0 to 4 get tones so that callTone 4, set below, names an entry that has one.
  SetEncodeTones({0, 1, 2, 3, 4});
  ToneSystems systems;
  systems.LoadFromImage(RadioImage);
  ToneSystem& s = systems.entries[0];
  // Switch values 1 and 2 both print Close here, and 0 prints Open. For the flags, 0 prints X and
  // 1 a dash. callTone 4 prints as 5, since entries are numbered from one.
  s.monitorSwitch = 1, s.channelSwitch = 2, s.pttSwitch = 0;
  s.autoReset = 0, s.callTone = 4, s.callBack = 1, s.duty = 0, s.compare = 1;
  for (int& d : s.decodeOff) d = 1;
  s.decodeOff[0] = 0;
  systems.StoreToImage(RadioImage);
  std::string expected = "1   Close Close Open  X  5  - X -   X";
  // The literal already holds the first of the 16 decode columns, the X of decodeOff[0]; the loop
  // adds the other 15.
  for (int d = 1; d < 16; ++d) expected += "  -";
  EXPECT_TRUE(Has(Page(4), expected));
}

TEST_F(PrintedPages, EncodeTableWithoutFirstTonesPrintsOnlyTheTimings) {
  NewDocument(0, 0, 1);
  SetEncodeTones({});
  const TextLines encode = Section(Page(5), kTwoToneEncode);
  // Exactly five lines means that no table heading or entry follows the timings.
  ASSERT_EQ(encode.size(), 5u);
  EXPECT_EQ(encode[0].substr(0, 30), Item("1st Tone Period", ""));
  EXPECT_EQ(encode[4].substr(0, 30), Item("Lead Out Delay", ""));
}

// A call whose entry has no tone shows, as the Encode Option page does,
// the first entry that has one.
TEST_F(PrintedPages, CallWithoutToneShowsTheFirstEntryWithATone) {
  NewDocument(0, 0, 1);
  SetEncodeTones({2, 3});
  ToneCommon1 common;
  common.LoadFromImage(RadioImage);
  // Call 1 points to entry 0, which is blank, and falls to entry 2, printed as NO.3. Call 2 points
  // to entry 3, which has a tone, and keeps it as NO.4.
  common.callEncode[0] = 0;
  common.callEncode[1] = 3;
  common.StoreToImage(RadioImage);
  const TextLines page = Page(5);
  EXPECT_TRUE(Has(page, Item("Call 1", "ENC NO.3")));
  EXPECT_TRUE(Has(page, Item("Call 2", "ENC NO.4")));
  EXPECT_TRUE(Has(page, "No.      TAG        1st Tone     2nd Tone  SEL"));
}

TEST_F(PrintedPages, OnlyAHandheldsDecodeLinesHaveLedColumns) {
  NewDocument(0, 0, 1);
  EXPECT_TRUE(Has(Page(4), "No.    TAG       1st Tone  2nd Tone  Mode    Disp  Tone   Mode "));
  NewDocument(0, 2, 1);
  EXPECT_TRUE(Has(Page(4),
                  "No.    TAG       1st Tone  2nd Tone  Mode    Disp  Blink  Color   "
                  "Brightness  Tone   Mode "));
}

}  // namespace signal_pages_test
}  // namespace

namespace {
namespace signal_pages_test {

// With the family bit read, a 5-tone radio's signalling pages are its
// 5-tone settings.
TEST_F(PrintedPages, FiveToneRadioPrintsItsFiveToneSections) {
  NewDocument(0, 0, 1);
  ChooseFiveTone();
  const TextLines page4 = Page(4), page5 = Page(5);
  EXPECT_TRUE(Has(page4, "---5-Tone Common Paramerters---"));
  EXPECT_TRUE(Has(page4, "---5-Tone Table---"));
  EXPECT_TRUE(Has(page4, "---5-Tone System---"));
  EXPECT_FALSE(Has(page4, "---2-Tone Table---"));
  EXPECT_TRUE(Has(page5, "---5-Tone Status---"));
  // This title shares its line with column headings, so the whole line is needed to find the
  // section.
  const TextLines encode =
      Section(page5, "---5-Tone Encode---       Mute  1st Over   Tran  Grp    Input Digit  ");
  ASSERT_FALSE(encode.empty());
  EXPECT_EQ(encode.front(),
            "No  Code       TAG        Mode  Ext Wrt Dec Beep Dgt 1 2 3 4 5 6 7 8 ");
  EXPECT_FALSE(Has(page5, kTwoToneEncode));
}

TEST_F(PrintedPages, FiveToneCallWithoutCodeShowsTheFirstEntryWithACode) {
  NewDocument(0, 0, 1);
  ChooseFiveTone();
  // The 5-tone calls use the same encode entries: a code that is not blank counts as present here
  // too.
  SetEncodeTones({2, 3});
  ToneCommon1 common;
  common.LoadFromImage(RadioImage);
  common.callEncode[0] = 0;
  common.callEncode[5] = 3;
  common.StoreToImage(RadioImage);
  const TextLines page = Page(4);
  // Finds a call's value in the right half of the page. The label starts at column 50 and the
  // value 30 further on, at 80. The length test keeps compare and substr within the line.
  const auto call = [&](const std::string& label) {
    for (const std::string& line : page)
      if (line.size() > 50 + 30 && line.compare(50, label.size(), label) == 0)
        return line.substr(50 + 30);
    // A text no call prints, so a missing line fails the comparison below with a readable message.
    return std::string("<none>");
  };
  EXPECT_EQ(call("     Call 1   Encode Code"), "ENC No.3           ");
  EXPECT_EQ(call("     Call EMG Encode Code"), "ENC No.4           ");
}

TEST_F(PrintedPages, FiveToneStatusNamesNeedADisplay) {
  NewDocument(0, 0, 0);
  ChooseFiveTone();
  const TextLines status = Section(Page(5), "---5-Tone Status---");
  // The names run down the page in five columns of 20 lines, which is why neighbours on a line
  // differ by 20: 1, 21, 41, 61, 81.
  ASSERT_EQ(status.size(), 20u);
  EXPECT_EQ(status[1],
            "1 : ----------        21: ----------        41: ----------        61: ----------      "
            "  81: ----------   ");
}

}  // namespace signal_pages_test
}  // namespace

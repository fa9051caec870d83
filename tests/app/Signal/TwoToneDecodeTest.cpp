/*
 * Exercises the 2-tone decode sheet, a grid of sixteen entries and a page of options, on handheld
 * and mobile radios with and without a display. Each test calls Prepare for its kind of radio,
 * then Open, whose script works on the grid page and must close the sheet. Tone lists are answered
 * from listAnswers in order, so the answers have to be queued first. The edits go into the sheet's
 * own models, and tests that press OK reload the image to see what was stored, while the Cancel
 * test compares the image as a whole.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Signal/C2ToneDecPage1.h"
#include "Signal/C2ToneDecPage2.h"
#include "SignalScreenTest.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"
#include "model/Codecs.h"
#include "model/ShellGlobals.h"
#include "model/ToneAccessors.h"
#include "model/ToneCommon2.h"
#include "model/ToneFreqTables.h"
#include "platform/CMSFlexGrid.h"
#include "platform/PropertySheet.h"

namespace {
class TwoToneDecode : public SignalScreenTest {
 protected:
  void Prepare(int productType, int lcd) {
    NewDocument(0, productType, lcd);
    // Gives entries 0 to 7 the tones 3 and 4 and blanks the rest. It writes to the image, so it
    // has to come before the load below.
    PopulateCodes();
    ToneDecodes decodes;
    decodes.LoadFromImage(RadioImage);
    for (int i = 0; i < 16; ++i) {
      ToneDecode& d = decodes.entries[i];
      d.idDisplay = 1;
      d.tag = i == 0 ? " FIRE " : "D" + std::to_string(i);
      // Each remainder runs through all the choices of its column within the sixteen entries, so
      // every text of a list appears at least once.
      d.muteMode = i % 3;
      d.callDisplay = i % 4;
      d.ledBlink = i % 5;
      d.SetLedColor(i % 7);
      d.ledBright = i % 2;
      d.beepTone = i % 8;
      d.beepMode = i % 3;
      if (i == 1) std::memcpy(d.code, "AE      ", 8);
    }
    decodes.format(RadioImage);
    ToneFreqTables freq;
    freq.LoadFromImage(RadioImage);
    // Tenths of a hertz, one step per code digit: digit 3 gives 5750, shown as 575.0, and digit A
    // gives 5000 + 250 * 10 = 7500, shown as 750.0.
    for (int k = 0; k < 16; ++k) freq.tables[13].values[k] = 5000 + 250 * k;
    freq.StoreToImage(RadioImage);
    // Cleared last, so a later 1 comes from an edit on the sheet and not from this preparation.
    DataModified = 0;
  }
  // Opens the sheet by its command; script runs on its grid page.
  void Open(std::function<void(PropertySheet&, C2ToneDecPage1&)> script) {
    host.ExpectModal(0, [script](Window& w) {
      auto& sheet = dynamic_cast<PropertySheet&>(w);
      auto& page = dynamic_cast<C2ToneDecPage1&>(*sheet.GetPage(0));
      page.InputFocus(IDC_DECODE_GRID);
      script(sheet, page);
    });
    mainFrame.OnCommand(ID_TWO_TONE_DECODE, BN_CLICKED);
  }
  static void GoTo(C2ToneDecPage1& p, long row, long col) {
    p.Cells().Grid().SetRow(row);
    p.Cells().Grid().SetCol(col);
  }
};

// Builds the expected cell text with the formula Prepare used for the table. A blank digit gives a
// dash and k is then ignored; digit E with k = 14 gives E:850.0.
std::string ToneText(char digit, int k) {
  if (digit == ' ' || digit == '\0') return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%c:%5.1f", digit, (5000 + 250 * k) / 10.0);
  return buf;
}

TEST_F(TwoToneDecode, EveryCellIsTheModelsTextOnAHandheld) {
  Prepare(2, 1);
  // Loaded from the image and not taken from Prepare, so the expected texts follow what storing
  // made of the entries.
  ToneDecodes model;
  model.LoadFromImage(RadioImage);
  Open([&](PropertySheet& sheet, C2ToneDecPage1& p) {
    EXPECT_EQ(sheet.GetWindowText(), "2-Tone Decode");
    EXPECT_EQ(sheet.GetPage(1)->Title(), "Decode Option");
    const CMSFlexGrid& g = p.Cells().Grid();
    EXPECT_EQ(g.GetRows(), 18);  // entries 0-15; the group entry is not on this page
    EXPECT_EQ(g.GetTextMatrix(17, 0), " 16");
    for (int c : {6, 7, 8}) EXPECT_EQ(g.GetTextMatrix(0, c), "LED") << c;
    EXPECT_TRUE(g.GetMergeRow(0));
    EXPECT_EQ(g.GetTextMatrix(0, 9), "Beep");
    EXPECT_EQ(g.GetColWidth(8), 1120);
    static const char* const mute[] = {"-----", "Open ", "Close"};
    static const char* const call[] = {"-----", " On  ", "Blink", " Off "};
    static const char* const blink[] = {"OFF", "Mode1", "Mode2", "Mode3", "User"};
    static const char* const color[] = {"Blue", "Green", "Red", "Aqua", "Pink", "Yellow", "White"};
    static const char* const tone[] = {"A", "B", "C", "D", "E", "F", "G", "-"};
    static const char* const mode[] = {"Repeat", "Single", "Step"};
    for (int i = 0; i < 16; ++i) {
      const ToneDecode& d = model.entries[i];
      const long r = 2 + i;
      // The cell adds a 0xA0 byte on each side of the tag, and the tag's own blanks stay, as in
      // the first entry.
      EXPECT_EQ(g.GetTextMatrix(r, 1), "\xA0" + d.tag + "\xA0");
      EXPECT_EQ(g.GetTextMatrix(r, 2), ToneText(d.code[0], HexCharToCode(d.code[0])));
      EXPECT_EQ(g.GetTextMatrix(r, 3), ToneText(d.code[1], HexCharToCode(d.code[1])));
      EXPECT_EQ(g.GetTextMatrix(r, 4), mute[d.muteMode]);
      EXPECT_EQ(g.GetTextMatrix(r, 5), call[d.callDisplay]);
      EXPECT_EQ(g.GetTextMatrix(r, 6), blink[d.ledBlink]);
      EXPECT_EQ(g.GetTextMatrix(r, 7), color[d.GetLedColor()]);
      EXPECT_EQ(g.GetTextMatrix(r, 8), d.ledBright ? "Bright" : "Normal");
      EXPECT_EQ(g.GetTextMatrix(r, 9), tone[d.beepTone]);
      EXPECT_EQ(g.GetTextMatrix(r, 10), mode[d.beepMode]);
    }
    // Written out as literals so that these two cells do not depend on ToneText, which would
    // repeat an error in its formula.
    EXPECT_EQ(g.GetTextMatrix(3, 2), "A:750.0");
    EXPECT_EQ(g.GetTextMatrix(2, 2), "3:575.0");
    PressCancel(sheet);
  });
}

TEST_F(TwoToneDecode, OnAMobileRadioTheLedColumnsAreHiddenAndSkipped) {
  Prepare(0, 1);
  Open([&](PropertySheet& sheet, C2ToneDecPage1& p) {
    const CMSFlexGrid& g = p.Cells().Grid();
    // Hidden columns have width 0 but keep their numbers, so beep stays at column 9 and the arrows
    // must jump between 5 and 9.
    for (int c : {6, 7, 8}) EXPECT_EQ(g.GetColWidth(c), 0) << c;
    GoTo(p, 2, 5);
    p.InputKey(VK_RIGHT);
    EXPECT_EQ(g.GetCol(), 9);
    EXPECT_EQ(g.GetLeftCol(), 3);
    p.InputKey(VK_LEFT);
    EXPECT_EQ(g.GetCol(), 5);
    // Column 10 is the last one, and Right stays there instead of wrapping.
    GoTo(p, 2, 10);
    p.InputKey(VK_RIGHT);
    EXPECT_EQ(g.GetCol(), 10);
    PressCancel(sheet);
  });
}

TEST_F(TwoToneDecode, WithoutADisplayTheTagCannotBeReachedOrTyped) {
  Prepare(2, 0);
  Open([&](PropertySheet& sheet, C2ToneDecPage1& p) {
    const CMSFlexGrid& g = p.Cells().Grid();
    EXPECT_EQ(g.GetColWidth(1), 0);
    EXPECT_EQ(g.GetColWidth(5), 0);
    GoTo(p, 2, 2);
    p.InputKey(VK_LEFT);
    EXPECT_EQ(g.GetCol(), 2);
    GoTo(p, 2, 4);
    p.InputKey(VK_RIGHT);
    EXPECT_EQ(g.GetCol(), 6);
    // GoTo skips the key handling and can therefore place the cell in the hidden tag column, which
    // the arrows do not reach. Typing there must still not open the editor.
    GoTo(p, 2, 1);
    p.InputChar('X');
    p.InputKey(VK_RETURN);
    EXPECT_EQ(p.GetFocus(), IDC_DECODE_GRID);
    EXPECT_FALSE(sheet.IsEnded());
    PressCancel(sheet);
  });
}

TEST_F(TwoToneDecode, OffForTheFirstToneClearsBothAndStopsEverySystemDecodingIt) {
  Prepare(2, 1);
  listAnswers = {0};
  Open([&](PropertySheet& sheet, C2ToneDecPage1& p) {
    // Turns decoding of entry 2 on in every system, so the ones found later are the work of the
    // Off choice.
    for (auto& s : p.Systems()->entries) s.decodeOff[2] = 0;
    GoTo(p, 4, 2);
    p.InputKey(VK_SPACE);
    ASSERT_EQ(listRequests.size(), 1u);
    EXPECT_EQ(listRequests[0].mode, 1);
    EXPECT_EQ(listRequests[0].column, 102);
    // The list begins with Off at 0, so a digit is found one place further down. Answer 0
    // therefore means Off and not digit 0.
    EXPECT_EQ(listRequests[0].selection, 4);  // digit 3 + 1
    EXPECT_EQ(listRequests[0].entryNumber, 2);
    EXPECT_EQ(p.Cells().Grid().GetTextMatrix(4, 2), "-");
    EXPECT_EQ(p.Cells().Grid().GetTextMatrix(4, 3), "-");
    for (const auto& s : p.Systems()->entries) EXPECT_EQ(s.decodeOff[2], 1);
    GoTo(p, 4, 3);
    p.InputKey(VK_SPACE);  // no second tone without a first
    // The count is still one: with no first tone the key is ignored and no list is asked for.
    EXPECT_EQ(listRequests.size(), 1u);
    PressCancel(sheet);
  });
}

TEST_F(TwoToneDecode, PickedTonesAndTypedTagsReachTheImageOnOk) {
  Prepare(2, 1);
  // Answers are digit + 1 and are used up in order: 11 is A for the first tone and 15 is E for the
  // second.
  listAnswers = {11, 15};  // digit A, then E
  Open([&](PropertySheet& sheet, C2ToneDecPage1& p) {
    // Row 10 is entry 8, the first one without tones. The first tone has to be picked before the
    // second can be.
    GoTo(p, 10, 2);
    p.InputKey(VK_SPACE);
    GoTo(p, 10, 3);
    p.Cells().Grid().InputCellDoubleClick(10, 3);
    EXPECT_EQ(p.Cells().Grid().GetTextMatrix(10, 3), "E:850.0");
    GoTo(p, 10, 1);
    p.InputText("NEW TAG 12345");  // the editor takes twelve characters
    p.InputKey(VK_RETURN);
    // Thirteen characters were typed, so the final 5 is dropped.
    EXPECT_EQ(p.Decodes()->entries[8].tag, "NEW TAG 1234");
    EXPECT_FALSE(sheet.IsEnded());
    PressOk(sheet);
  });
  ToneDecodes stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(std::string(stored.entries[8].code, 2), "AE");
  EXPECT_EQ(stored.entries[8].tag.substr(0, 12), "NEW TAG 1234");
}

TEST_F(TwoToneDecode, TheLedColourCyclesThroughSevenColours) {
  Prepare(2, 1);
  Open([&](PropertySheet& sheet, C2ToneDecPage1& p) {
    // With all three colour flags at 0 the entry counts as Blue, the first of the seven. Seven
    // presses return to Blue, and the eighth shows that the cycle starts over with Green.
    p.Decodes()->entries[0].ledBlue = p.Decodes()->entries[0].ledGreen = 0;
    p.Decodes()->entries[0].ledRed = 0;
    GoTo(p, 2, 7);
    std::vector<std::string> seen;
    for (int k = 0; k < 8; ++k) {
      p.InputKey(VK_SPACE);
      seen.push_back(p.Cells().Grid().GetTextMatrix(2, 7));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Green", "Red", "Aqua", "Pink", "Yellow", "White",
                                              "Blue", "Green"}));
    PressCancel(sheet);
  });
}

TEST_F(TwoToneDecode, CancelLeavesTheImageByteIdentical) {
  Prepare(2, 1);
  const auto before = Image();
  listAnswers = {5};
  Open([&](PropertySheet& sheet, C2ToneDecPage1& p) {
    // Both pages get a change, a mute mode and a tone on the grid and a repeat count on the
    // options, so Cancel has to discard all of them.
    GoTo(p, 3, 4);
    p.InputKey(VK_SPACE);
    GoTo(p, 3, 2);
    p.InputKey(VK_RETURN);
    sheet.SetActivePage(1);
    Select(*sheet.GetPage(1), IDC_REPEAT_COUNT_LIST, 3);
    PressCancel(sheet);
  });
  EXPECT_EQ(Image(), before);
  // These globals point at models while the sheet is in use and must be null again once it has
  // closed.
  EXPECT_EQ(ActiveToneDecodes, nullptr);
  EXPECT_EQ(ActiveToneSystems, nullptr);
}

TEST_F(TwoToneDecode, DownAndPageKeysStayOnTheGrid) {
  Prepare(2, 1);
  Open([&](PropertySheet& sheet, C2ToneDecPage1& p) {
    const CMSFlexGrid& g = p.Cells().Grid();
    p.InputKey(VK_NEXT);
    // A page is nine rows: 2 to 11, then 20 is held to the last row, 17. Going back up, 17 - 9
    // gives 8.
    EXPECT_EQ(g.GetRow(), 11);
    p.InputKey(VK_NEXT);
    EXPECT_EQ(g.GetRow(), 17);
    p.InputKey(VK_DOWN);
    EXPECT_EQ(g.GetRow(), 17);
    // The model follows the cursor, and its entry is the row less the two header rows.
    EXPECT_EQ(p.Decodes()->currentEntry, 15);
    p.InputKey(VK_PRIOR);
    EXPECT_EQ(g.GetRow(), 8);
    EXPECT_EQ(g.GetTopRow(), 8);
    p.InputKey(VK_UP);
    EXPECT_EQ(g.GetRow(), 7);
    // The number cell of the current row carries the marker colour, so it has to move with the
    // cursor.
    EXPECT_EQ(g.CellAt(7, 0).backColor, LineColor);
    PressCancel(sheet);
  });
}

// One typed time: ctrl is the field it goes into, stored the whole number of units expected in the
// model, and shown the text after Enter.
struct TimeCase {
  const char* name;
  int ctrl;
  const char* typed;
  int stored;
  const char* shown;
};

class DecodeOptionTime : public TwoToneDecode, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(DecodeOptionTime, TypedTimeIsClampedIntoItsUnits) {
  const TimeCase& c = GetParam();
  Prepare(2, 1);
  Open([&](PropertySheet& sheet, C2ToneDecPage1&) {
    sheet.SetActivePage(1);
    auto& page = dynamic_cast<C2ToneDecPage2&>(*sheet.GetPage(1));
    Type(page, c.ctrl, c.typed);
    EXPECT_EQ(page.GetDlgItemText(c.ctrl), c.shown);
    const ToneCommon2& m = page.Common2();
    // A control other than the auto reset field is taken to be the beep interval, so a case for a
    // third field would need this choice extended, here and after OK.
    EXPECT_EQ(c.ctrl == IDC_AUTO_RESET_TIME_EDIT ? m.autoResetTime : m.beepRepeatInterval,
              c.stored);
    // The flag is already set by the edit, before OK has stored anything.
    EXPECT_EQ(DataModified, 1);
    EXPECT_FALSE(sheet.IsEnded());
    PressOk(sheet);
  });
  ToneCommon2 stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(c.ctrl == IDC_AUTO_RESET_TIME_EDIT ? stored.autoResetTime : stored.beepRepeatInterval,
            c.stored);
}

// The reset time counts in 0.5 seconds from 1 to 255, so 200 seconds would be 400 units and is
// held at 255, or 127.5. The interval counts in 2.5 seconds: 10 gives 4, and 37.4 gives 14.96, cut
// and not rounded to 14, which shows as 35.0. Its top is 15. Text that is no number falls to the
// lowest value.
INSTANTIATE_TEST_SUITE_P(
    Times, DecodeOptionTime,
    ::testing::Values(TimeCase{"ResetBelow", IDC_AUTO_RESET_TIME_EDIT, "0,3", 1, " 0.5 secs"},
                      TimeCase{"ResetAbove", IDC_AUTO_RESET_TIME_EDIT, "200", 255, "127.5 secs"},
                      TimeCase{"ResetMalformed", IDC_AUTO_RESET_TIME_EDIT, "..", 1, " 0.5 secs"},
                      TimeCase{"IntervalTen", IDC_BEEP_INTERVAL_EDIT, "10", 4, "10.0 secs"},
                      TimeCase{"IntervalCut", IDC_BEEP_INTERVAL_EDIT, "37.4", 14, "35.0 secs"},
                      TimeCase{"IntervalAbove", IDC_BEEP_INTERVAL_EDIT, "99", 15, "37.5 secs"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TwoToneDecode, TheOptionListsStoreTheirIndex) {
  Prepare(2, 1);
  Open([&](PropertySheet& sheet, C2ToneDecPage1&) {
    sheet.SetActivePage(1);
    Window& page = *sheet.GetPage(1);
    EXPECT_EQ(page.Item(IDC_REPEAT_COUNT_LIST).GetCount(), 16);
    // The model keeps the list index, so picking this last item stores 15 and not 75.
    EXPECT_EQ(page.Item(IDC_REPEAT_COUNT_LIST).GetLBText(15), "75 times");
    Select(page, IDC_AUTO_RESET_BEEP_LIST, 1);
    Select(page, IDC_REPEAT_COUNT_LIST, 15);
    Select(page, IDC_DECODE_OPTION_LIST, 1);
    Select(page, IDC_TAG_DISPLAY_LIST, 0);
    // Focus alone brings up the prompt; the value was already chosen above.
    page.InputFocus(IDC_DECODE_OPTION_LIST);
    EXPECT_EQ(sheet.StatusText(0), "Decode Option(Sub Audio + 2-Tone/2-Tone)");
    PressOk(sheet);
  });
  ToneCommon2 stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(stored.autoResetBeep, 1);
  EXPECT_EQ(stored.beepRepeatCount, 15);
  EXPECT_EQ(stored.decodeOption, 1);
  EXPECT_EQ(stored.GetTagDisplay(), 0);
}
}  // namespace

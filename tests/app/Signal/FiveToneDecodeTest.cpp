/*
 * Tests the 5-tone decode table in two ways: as a grid dialog driven by keys, and as a static
 * function that turns a model entry into report text. The dialog tests seed decodes and systems in
 * RadioImage, move the grid's current cell, send keys, and look at the cells, the screen's working
 * copies and, after OK, the image. The text tests need neither document nor window, since they
 * build their own ToneDecodes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Signal/C5ToneDecode.h"
#include "SignalScreenTest.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"
#include "platform/CMSFlexGrid.h"

namespace {
// A tag cell carries this byte on both sides of the tag, which is itself padded to 12 characters.
const std::string kNbsp(1, '\xA0');

class FiveToneDecode : public SignalScreenTest {
 protected:
  // Entry 0 has a tag mode, a tag and a transpond, while entry 1 has tag mode 0, so both sides of
  // the tag rule can be tested. decodeOff[1] is cleared in every system so that the 1 expected
  // after blanking a code has to come from the screen.
  void SetUp() override {
    NewDocument(0, 0, 1);
    SetSignallingFamilyOf(0);
    PopulateCodes();
    ToneDecodes decodes;
    decodes.LoadFromImage(RadioImage);
    decodes.entries[0].idDisplay = 1;
    decodes.entries[0].tag = "FIRE";
    decodes.entries[0].transpond = 3;
    decodes.entries[0].autoTx = 0;
    decodes.entries[0].beepMode = 0;
    decodes.entries[1].idDisplay = 0;
    decodes.format(RadioImage);
    ToneSystems systems;
    systems.LoadFromImage(RadioImage);
    for (auto& s : systems.entries) s.decodeOff[1] = 0;
    systems.StoreToImage(RadioImage);
    DataModified = 0;
  }
  void TearDown() override { SetSignallingFamilyOf(1); }
  void Open(std::function<void(C5ToneDecode&)> script) {
    RunCommand(ID_FIVE_TONE_DECODE, IDD_FIVE_TONE_DECODE, [script](Window& w) {
      auto& screen = dynamic_cast<C5ToneDecode&>(w);
      // Keys go to the control that has the focus, so the grid gets it before the script starts.
      screen.InputFocus(IDC_FIVE_TONE_DECODE_GRID);
      script(screen);
    });
  }
  // Grid rows run two ahead of the entries: row 2 is entry 0, row 3 is entry 1 and row 18 is the
  // group entry with index 16.
  static void GoTo(C5ToneDecode& s, long row, long col) {
    s.Cells().Grid().SetRow(row);
    s.Cells().Grid().SetCol(col);
  }
};

TEST_F(FiveToneDecode, ShowsTheEntriesAndTheGroupRow) {
  Open([&](C5ToneDecode& s) {
    const CMSFlexGrid& g = s.Cells().Grid();
    // Two rows above the entries, 16 numbered entries and the group row make 19.
    EXPECT_EQ(g.GetRows(), 19);
    EXPECT_EQ(g.GetCols(), 23);
    EXPECT_EQ(g.GetFixedCols(), 0);
    EXPECT_EQ(g.GetTextMatrix(18, 0), "Grp");
    EXPECT_EQ(g.GetTextMatrix(2, 0), "  1");
    EXPECT_EQ(g.GetTextMatrix(2, 1), "34      ");
    EXPECT_EQ(g.GetTextMatrix(2, 2), kNbsp + "FIRE        " + kNbsp);
    EXPECT_EQ(g.GetTextMatrix(3, 2), kNbsp + std::string(12, ' ') + kNbsp);
    EXPECT_EQ(g.GetTextMatrix(2, 3), "ENC-1 ");
    EXPECT_EQ(g.GetTextMatrix(2, 4), "ID Tag ");
    EXPECT_EQ(g.GetTextMatrix(2, 12), "Repeat");
    // An auto TX of 0 counts as set and is drawn as a picture, so the cell's text is a lone blank.
    EXPECT_EQ(g.GetTextMatrix(2, 14), " ");
    EXPECT_EQ(g.CellAt(2, 14).picture, 190);
    // The group row leaves the columns it has no setting for empty.
    EXPECT_EQ(g.GetTextMatrix(18, 3), "");
    EXPECT_EQ(g.GetTextMatrix(18, 14), "");
    EXPECT_EQ(g.GetTextMatrix(18, 18), "");
    EXPECT_EQ(g.GetColWidth(2), 1520);
    PressCancel(s);
  });
}

TEST_F(FiveToneDecode, TheTwoToneFamilyHidesItsColumnsAndShortensCodes) {
  // Overrides the family from SetUp and has to come before Open, because the columns are laid out
  // for the family in force.
  SetSignallingFamilyOf(1);
  Open([&](C5ToneDecode& s) {
    const CMSFlexGrid& g = s.Cells().Grid();
    for (long c : {3, 9, 10, 13, 17, 22}) EXPECT_EQ(g.GetColWidth(c), 0) << c;
    EXPECT_EQ(g.GetColWidth(8), 480);
    GoTo(s, 3, 1);
    s.InputText("123");
    s.InputKey(VK_RETURN);
    // Codes have two places in this family: the 3 is refused and the rest of the field stays
    // blank.
    EXPECT_EQ(std::string(s.Decodes()->entries[1].code, 2), "12");
    EXPECT_EQ(s.Decodes()->entries[1].code[2], ' ');
    PressCancel(s);
  });
}

TEST_F(FiveToneDecode, CodesAreTypedInUpperCaseAndOnlyDigitsAndAtoE) {
  Open([&](C5ToneDecode& s) {
    GoTo(s, 3, 1);
    // Lower case is raised and f and z are refused, which leaves 1A23E, padded to eight
    // characters.
    s.InputText("1a2fz3e");
    s.InputKey(VK_RETURN);
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(3, 1), "1A23E   ");
    EXPECT_FALSE(s.IsEnded());
    GoTo(s, 18, 1);  // the group entry takes no code
    s.InputText("5");
    // Focus still on the grid means that the keystroke opened no editor.
    EXPECT_EQ(s.GetFocus(), IDC_FIVE_TONE_DECODE_GRID);
    EXPECT_EQ(DataModified, 1);
    PressCancel(s);
  });
}

TEST_F(FiveToneDecode, TagsAreTypedOnlyWithATagModeAndEscRestores) {
  Open([&](C5ToneDecode& s) {
    GoTo(s, 3, 2);  // tag mode 0
    s.InputText("X");
    EXPECT_EQ(s.GetFocus(), IDC_FIVE_TONE_DECODE_GRID);
    GoTo(s, 2, 2);
    s.InputKey(VK_RETURN);
    // The editor gets the padded tag without the bytes that frame it in the cell.
    EXPECT_EQ(s.Cells().Editor().GetWindowText(), "FIRE        ");
    s.InputText("POLICE");
    s.InputKey(VK_ESCAPE);
    // Checked in the model and not in the cell, so a tag that was restored just on screen would
    // fail.
    EXPECT_EQ(s.Decodes()->entries[0].tag.substr(0, 4), "FIRE");
    GoTo(s, 2, 2);
    s.InputText("AMBULANCE");
    s.InputKey(VK_RETURN);
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(2, 2), kNbsp + "AMBULANCE   " + kNbsp);
    PressCancel(s);
  });
}

TEST_F(FiveToneDecode, BlankingACodeTakesItOutOfEverySystemAndOkStoresBoth) {
  Open([&](C5ToneDecode& s) {
    GoTo(s, 3, 1);
    s.InputKey(VK_RETURN);
    s.InputChar('\b');  // the whole code was selected
    s.InputKey(VK_RETURN);
    // The systems change as soon as the blank code is applied, in the screen's copies; the image
    // gets both tables with OK.
    for (const auto& sys : s.Systems()->entries) EXPECT_EQ(sys.decodeOff[1], 1);
    s.GotoDlgCtrl(IDOK);
    PressOk(s);
  });
  ToneSystems systems;
  systems.LoadFromImage(RadioImage);
  // One system, neither the first nor a special one, is sampled after the store.
  EXPECT_EQ(systems.entries[5].decodeOff[1], 1);
  ToneDecodes decodes;
  decodes.LoadFromImage(RadioImage);
  EXPECT_EQ(decodes.entries[1].code[0], ' ');
  // The pointer to the open screen's decodes must be cleared once the screen is gone.
  EXPECT_EQ(ActiveToneDecodes, nullptr);
}

TEST_F(FiveToneDecode, ActionsChangeTheirCellsAndTheGroupRowRefusesItsOwn) {
  // Queued before the screen opens: Space on the transpond cell asks for a list choice, and this
  // answers it with item 0, none.
  listAnswers = {0};
  Open([&](C5ToneDecode& s) {
    GoTo(s, 2, 12);
    // Space moves the beep mode on by one, from Repeat to Single, without asking for a choice.
    s.InputKey(VK_SPACE);
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(2, 12), "Single");
    GoTo(s, 2, 3);  // transpond back to none: auto TX and status request reset
    s.InputKey(VK_SPACE);
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(2, 3), "---------");
    // With no transpond the auto TX picture gives way to a dash.
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(2, 14), "-");
    // The group row refuses column 15, leaving the cell and the status line empty, but accepts
    // column 16 next to it.
    GoTo(s, 18, 15);
    s.InputKey(VK_SPACE);
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(18, 15), "");
    EXPECT_EQ(s.StatusText(0), "");
    GoTo(s, 18, 16);
    s.InputKey(VK_SPACE);
    EXPECT_EQ(s.StatusText(0), "Select Emergency Off (Off/On)");
    EXPECT_EQ(s.GetHelpContext(), 425u);
    PressCancel(s);
  });
}

// Column 0 has no topic: the frame opens no help there.
TEST_F(FiveToneDecode, ColumnZeroHasNoHelpTopic) {
  Open([&](C5ToneDecode& s) {
    GoTo(s, 2, 0);
    EXPECT_EQ(s.GetHelpContext(), 0u);
    GoTo(s, 2, 1);
    // Both topics tested equal the column plus 409: 410 for column 1 and 425 for column 16. Column
    // 0 does not follow this and gives 0.
    EXPECT_EQ(s.GetHelpContext(), 410u);
    PressCancel(s);
  });
}

TEST_F(FiveToneDecode, CancelLeavesTheImageByteIdentical) {
  const auto before = Image();
  Open([&](C5ToneDecode& s) {
    // Row 4 is entry 2. One change is made by an action key and one by typing, and both are
    // applied to the working copy before Cancel.
    GoTo(s, 4, 9);
    s.InputKey(VK_SPACE);
    GoTo(s, 4, 1);
    s.InputText("9");
    s.InputKey(VK_RETURN);
    PressCancel(s);
  });
  EXPECT_EQ(Image(), before);
}

// The report's texts come from the model alone: no screen is open.
struct DecodeTextCase {
  const char* name;
  // Counts entries from 0 with 16 as the group, without the two rows that the grid has on top.
  int row;
  int column;
  // In these cases 1 shows the tag, while 0 and 2 give dashes in its place.
  int lcdType;
  // 2 is a handheld, which has LED texts and blank ACC columns; 0 is a mobile set, where it is the
  // other way round.
  int productType;
  const char* text;
};

class FiveToneDecodeText : public ::testing::TestWithParam<DecodeTextCase> {
 protected:
  static ToneDecodes Model() {
    ToneDecodes m;
    // A code is eight bytes padded with blanks and without a terminator, hence memcpy. An entry
    // with a blank code yields empty text, so the codes are blanked first and just entries 0 and 9
    // get one.
    for (ToneDecode& d : m.entries) std::memcpy(d.code, "        ", 8);
    ToneDecode& first = m.entries[0];
    std::memcpy(first.code, "12345   ", 8);
    first.idDisplay = 1;
    first.tag = "FIRE";
    first.transpond = 3;
    first.callDisplay = 1;
    first.beepMode = 0;
    // Auto TX is inverted, so 1 reads as a dash, whereas an emergencyOff of 1 reads as X.
    first.autoTx = 1;
    first.emergencyOff = 1;
    first.ledBlink = 2;
    first.SetLedColor(5);
    first.ledBright = 0;
    // ACC columns start at 19, so index 0 is column 19 and index 3 is column 22. 2 reads as On and
    // 1 as Off.
    first.accControl[0] = 2;
    first.accControl[3] = 1;
    ToneDecode& tenth = m.entries[9];
    std::memcpy(tenth.code, "9       ", 8);
    tenth.ledBright = 1;
    ToneDecode& group = m.entries[ToneDecodes::kGroupEntry];
    // The group keeps a blank code and still has to give its texts, unlike a numbered entry.
    std::memcpy(group.code, "        ", 8);
    group.autoTx = 0;
    return m;
  }
};

TEST_P(FiveToneDecodeText, IsTheCellsReportText) {
  const DecodeTextCase& c = GetParam();
  EXPECT_EQ(C5ToneDecode::GetCellText(Model(), c.row, c.column, c.lcdType, c.productType), c.text);
}

// Texts are filled with trailing blanks to the column's width, so an eight-character code becomes
// nine. A text longer than its width, such as Repeat, is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Cells, FiveToneDecodeText,
    ::testing::Values(DecodeTextCase{"Number", 0, 0, 1, 0, "1  "},
                      DecodeTextCase{"NumberTen", 9, 0, 1, 0, "10 "},
                      DecodeTextCase{"GroupNumber", 16, 0, 1, 0, "Grp"},
                      DecodeTextCase{"Code", 0, 1, 1, 0, "12345    "},
                      DecodeTextCase{"EntryWithoutACode", 5, 1, 1, 0, ""},
                      DecodeTextCase{"Tag", 0, 2, 1, 0, "FIRE         "},
                      DecodeTextCase{"TagWithoutADisplay", 0, 2, 0, 0, "-----------  "},
                      DecodeTextCase{"TagOfAnotherDisplay", 0, 2, 2, 0, "-----------  "},
                      DecodeTextCase{"Transpond", 0, 3, 1, 0, "ENC-1     "},
                      DecodeTextCase{"GroupTranspond", 16, 3, 1, 0, "          "},
                      DecodeTextCase{"LedBlinkOfAHandheld", 0, 5, 1, 2, "Mode2 "},
                      DecodeTextCase{"LedColourOfAHandheld", 0, 6, 1, 2, "Yellow"},
                      DecodeTextCase{"LedNormal", 0, 7, 1, 2, "Normal "},
                      DecodeTextCase{"LedBright", 9, 7, 1, 2, "Bright"},
                      DecodeTextCase{"LedOfAMobileSet", 0, 5, 1, 0, ""},
                      DecodeTextCase{"CallDisplay", 0, 8, 1, 0, "On   "},
                      DecodeTextCase{"BeepModeLongerThanItsWidth", 0, 12, 1, 0, "Repeat"},
                      DecodeTextCase{"AutoTxClear", 0, 14, 1, 0, "-  "},
                      DecodeTextCase{"GroupAutoTxSet", 16, 14, 1, 0, "X  "},
                      DecodeTextCase{"EmergencyOffSet", 0, 16, 1, 0, "X   "},
                      DecodeTextCase{"AccOfAMobileSet", 0, 19, 1, 0, "On "},
                      DecodeTextCase{"AccOfAHandheld", 0, 19, 1, 2, "   "},
                      DecodeTextCase{"LastAcc", 0, 22, 1, 0, "Off"}),
    [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace

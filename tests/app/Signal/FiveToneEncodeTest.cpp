/*
 * Runs the five-tone encode dialog on a prepared radio image and checks its cells, its reaction to
 * typing, keys and double clicks, and what OK writes back. Each screen test passes a script to
 * Open, which sends the menu command, receives the live dialog and ends it with OK or Cancel. The
 * parameterized tests at the end need no dialog: they ask the static GetCellText about a model
 * built in memory. RadioImage and the signalling family are shared between tests, so SetUp
 * prepares both and TearDown sets the family back to 1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Signal/C5ToneEncode.h"
#include "SignalScreenTest.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"
#include "platform/CMSFlexGrid.h"

namespace {
namespace five_tone_encode_test {
// The grid puts this no-break space on both sides of a tag, so it is part of the expected cell
// text.
const std::string kNbsp(1, '\xA0');

class FiveToneEncode : public SignalScreenTest {
 protected:
  void SetUp() override { Prepare(1); }
  // May run twice in a test: SetUp prepares a document with a display, and a test that wants none
  // calls it again with 0, which starts over from a new document.
  void Prepare(int lcdType) {
    NewDocument(0, 0, lcdType);
    SetSignallingFamilyOf(0);
    PopulateCodes();
    ToneEncodes encodes;
    encodes.LoadFromImage(RadioImage);
    encodes.entries[0].tag = "BASE";
    encodes.entries[0].muteMode = 1;
    // In this flag 0 means set and 1 means clear, so entries 0 and 1 show both states in column 6:
    // a blank and a "-".
    encodes.entries[0].overwrite = 0;
    encodes.entries[1].overwrite = 1;
    encodes.StoreToImage(RadioImage);
    DataModified = 0;
  }
  void TearDown() override { SetSignallingFamilyOf(1); }
  void Open(std::function<void(C5ToneEncode&)> script) {
    RunCommand(ID_FIVE_TONE_ENCODE, IDD_FIVE_TONE_ENCODE, [script](Window& w) {
      // A reference cast throws if the command opened another dialog class, so the test fails here
      // and does not run the script on the wrong window.
      auto& screen = dynamic_cast<C5ToneEncode&>(w);
      screen.InputFocus(IDC_FIVE_TONE_ENCODE_GRID);
      script(screen);
    });
  }
  // Takes grid coordinates. Two header rows come first, so entry n is in row n + 2.
  static void GoTo(C5ToneEncode& s, long row, long col) {
    s.Cells().Grid().SetRow(row);
    s.Cells().Grid().SetCol(col);
  }
};

TEST_F(FiveToneEncode, ShowsTheEntries) {
  Open([&](C5ToneEncode& s) {
    const CMSFlexGrid& g = s.Cells().Grid();
    EXPECT_EQ(g.GetRows(), 34);
    EXPECT_EQ(g.GetCols(), 18);
    // Row 18 holds entry 16, which is numbered from one. The 32 entries and two header rows make
    // the 34 rows.
    EXPECT_EQ(g.GetTextMatrix(18, 0), " 17");
    EXPECT_EQ(g.GetTextMatrix(33, 0), " 32");
    EXPECT_EQ(g.GetTextMatrix(2, 1), "12      ");
    EXPECT_EQ(g.GetTextMatrix(2, 2), kNbsp + "BASE        " + kNbsp);
    EXPECT_EQ(g.GetTextMatrix(2, 3), "Open ");
    EXPECT_EQ(g.GetTextMatrix(2, 4), " ");  // entry 0 is selected
    EXPECT_EQ(g.GetTextMatrix(3, 4), "-");
    EXPECT_EQ(g.GetTextMatrix(2, 6), " ");
    EXPECT_EQ(g.GetTextMatrix(3, 6), "-");
    EXPECT_EQ(g.GetTextMatrix(0, 10), "Input Digit");
    EXPECT_EQ(g.GetColWidth(2), 1400);
    PressCancel(s);
  });
}

TEST_F(FiveToneEncode, TypingAndActionsChangeTheEntryAndEnterNeverCloses) {
  Open([&](C5ToneEncode& s) {
    GoTo(s, 4, 1);
    // Letters are stored in upper case and the code is filled with blanks to eight characters.
    s.InputText("7b8");
    s.InputKey(VK_RETURN);
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(4, 1), "7B8     ");
    GoTo(s, 4, 1);
    // The first Enter moves from the grid into the edit box; the second is pressed inside the box
    // and must not end the dialog either.
    s.InputKey(VK_RETURN);
    EXPECT_EQ(s.GetFocus(), IDC_FIVE_TONE_ENCODE_EDIT);
    s.InputKey(VK_RETURN);
    EXPECT_FALSE(s.IsEnded());
    GoTo(s, 4, 3);
    s.InputKey(VK_SPACE);
    EXPECT_EQ(s.Encodes()->entries[2].muteMode, 1);
    // The double click names its own cell, so no GoTo is needed before it.
    s.Cells().Grid().InputCellDoubleClick(4, 4);
    EXPECT_EQ(s.Encodes()->entries[2].selected, 1);
    EXPECT_EQ(s.StatusText(0), "");
    GoTo(s, 4, 12);
    EXPECT_EQ(s.GetHelpContext(), 440u);
    GoTo(s, 4, 0);
    EXPECT_EQ(s.GetHelpContext(), 430u);
    s.GotoDlgCtrl(IDOK);
    PressOk(s);
  });
  // Read afresh from the image once the dialog is gone, so the checks see what OK stored and not
  // the dialog's working copy.
  ToneEncodes stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(std::string(stored.entries[2].code, 3), "7B8");
  EXPECT_EQ(stored.entries[2].selected, 1);
  // The pointer to the dialog's model must be cleared on closing, or it would outlive the model.
  EXPECT_EQ(ActiveToneEncodes, nullptr);
}

TEST_F(FiveToneEncode, WithoutADisplayTagsAndDisplayFlagsRefuse) {
  Prepare(0);
  Open([&](C5ToneEncode& s) {
    // Entry 0 still has the tag "BASE" in the image; without a display the cell shows twelve
    // blanks instead.
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(2, 2), kNbsp + std::string(12, ' ') + kNbsp);
    GoTo(s, 2, 2);
    s.InputText("X");
    // Focus still on the grid proves that the typed letter did not open the edit box.
    EXPECT_EQ(s.GetFocus(), IDC_FIVE_TONE_ENCODE_GRID);
    const int before = s.Encodes()->entries[0].overwrite;
    GoTo(s, 2, 6);
    s.InputKey(VK_SPACE);
    EXPECT_EQ(s.Encodes()->entries[0].overwrite, before);
    PressCancel(s);
  });
}

TEST_F(FiveToneEncode, TheTwoToneFamilyHidesItsColumns) {
  SetSignallingFamilyOf(1);
  Open([&](C5ToneEncode& s) {
    const CMSFlexGrid& g = s.Cells().Grid();
    // Width 0 is how a column is hidden; the column numbers stay the same in both families.
    for (long c : {3, 5, 7, 8, 9, 12, 17}) EXPECT_EQ(g.GetColWidth(c), 0) << c;
    for (long c : {4, 6, 10, 11}) EXPECT_EQ(g.GetColWidth(c), 480) << c;
    PressCancel(s);
  });
}

// The report's texts come from the model alone: no screen is open.
struct EncodeTextCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Counts entries from 0 without the header rows, unlike a grid row: 10 gives the text "11 ".
  int row;
  int column;
  int lcdType;
  const char* text;
};

class FiveToneEncodeText : public ::testing::TestWithParam<EncodeTextCase> {
 protected:
  // Starts with the flags at 1, which reads as clear, then sets some in entry 0. The field
  // selected runs the other way: 1 is set and 0 is clear.
  static ToneEncodes Model() {
    ToneEncodes m;
    for (ToneEncode& e : m.entries) {
      // Copies exactly eight characters and no terminating null. Eight blanks mean an entry
      // without a code, whose report text is empty, as for entry 3.
      std::memcpy(e.code, "        ", 8);
      e.firstExtended = e.overwrite = e.transpondDecode = e.transpondBeep = e.groupDigit = 1;
      for (int& digit : e.inputDigit) digit = 1;
    }
    ToneEncode& first = m.entries[0];
    std::memcpy(first.code, "12345678", 8);
    first.tag = "AMBULANCE";
    first.muteMode = 1;
    first.selected = 1;
    first.firstExtended = 0;
    first.transpondBeep = 0;
    ToneEncode& eleventh = m.entries[10];
    std::memcpy(eleventh.code, "1       ", 8);
    eleventh.selected = 0;
    return m;
  }
};

TEST_P(FiveToneEncodeText, IsTheCellsReportText) {
  const EncodeTextCase& c = GetParam();
  EXPECT_EQ(C5ToneEncode::GetCellText(Model(), c.row, c.column, c.lcdType), c.text);
}

// Report texts are padded to a fixed width per column: a tag takes 13 characters whether it is
// "AMBULANCE" or the dashes shown without a display. Set flags print "X", except in column 4,
// which keeps the grid's blank.
INSTANTIATE_TEST_SUITE_P(Cells, FiveToneEncodeText,
                         ::testing::Values(EncodeTextCase{"Number", 0, 0, 1, "1  "},
                                           EncodeTextCase{"NumberEleven", 10, 0, 1, "11 "},
                                           EncodeTextCase{"Code", 0, 1, 1, "12345678 "},
                                           EncodeTextCase{"EntryWithoutACode", 3, 5, 1, ""},
                                           EncodeTextCase{"Tag", 0, 2, 1, "AMBULANCE    "},
                                           EncodeTextCase{"TagWithoutADisplay", 0, 2, 0,
                                                          "-----------  "},
                                           EncodeTextCase{"MuteMode", 0, 3, 1, "Open   "},
                                           EncodeTextCase{"SelSetKeepsItsCellText", 0, 4, 1, " "},
                                           EncodeTextCase{"SelClear", 10, 4, 1, "-"},
                                           EncodeTextCase{"FirstDigitExtendSet", 0, 5, 1, "X   "},
                                           EncodeTextCase{"OverwriteClear", 0, 6, 1, "-   "},
                                           EncodeTextCase{"TranspondBeepSet", 0, 8, 1, "X    "},
                                           EncodeTextCase{"LastInputDigitClear", 0, 17, 1, "- "}),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace five_tone_encode_test
}  // namespace

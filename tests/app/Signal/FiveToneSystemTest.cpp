/*
 * Drives the five-tone system dialog, a grid of 16 entries by 34 columns, and compares it with an
 * independent description of what each column should show. SetUp writes a varied pattern into the
 * radio image, and Expected turns a model entry and a column into the cell text. The tests open
 * the dialog through Open, act on it with keys, double clicks or prepared list answers, then look
 * at the cells, at the dialog's own model and, after closing, at the image. The signalling family
 * and DeveloperMode are global, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Signal/C5ToneSystem.h"
#include "SignalScreenTest.h"
#include "SpaceActionCase.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"
#include "model/ToneAccessors.h"
#include "platform/CMSFlexGrid.h"

namespace {
class FiveToneSystem : public SignalScreenTest {
 protected:
  // Gives the fields different cycles, so that the 16 entries differ and each value of a field set
  // here occurs at least once. The fields flow and aniTransmit are not touched and keep what the
  // new document holds.
  void SetUp() override {
    NewDocument(0, 0, 1);
    SetSignallingFamilyOf(0);
    PopulateCodes();
    ToneSystems systems;
    systems.LoadFromImage(RadioImage);
    for (int i = 0; i < ToneSystems::kCount; ++i) {
      ToneSystem& s = systems.entries[i];
      s.monitorSwitch = i % 4;
      s.channelSwitch = i % 3;
      s.pttSwitch = i % 2;
      // Nonzero means off: entries 2 and 3, 6 and 7 and so on have no repeater, and their columns
      // 4 to 6 show dashes.
      s.repeaterOff = (i / 2) % 2;
      s.repeaterTable = i % 12;
      s.repeaterTone = i % 5;
      s.callTable = (i + 3) % 12;
      s.callTone = i % 5;
      s.idTone = (i + 1) % 5;
      s.callBack = (i + 1) % 2;
      s.autoReset = (i / 4) % 2;
      s.compare = (i / 8) % 2;
      s.duty = (i / 2) % 2;
      s.statusMode = i % 3;
      s.statusDigit = i % 2;
      // 0 means set. For entry 1 the digit k = 2 gives (1 + 2) % 3 = 0, so it is set, which the
      // Decode3 case relies on.
      for (int k = 0; k < 16; ++k) s.decodeOff[k] = (i + k) % 3 == 0 ? 0 : 1;
    }
    systems.StoreToImage(RadioImage);
    // Cleared after the preparation, so that a later 1 can only come from the dialog.
    DataModified = 0;
  }
  void TearDown() override {
    SetSignallingFamilyOf(1);
    DeveloperMode = 0;
  }
  void Open(std::function<void(C5ToneSystem&)> script) {
    RunCommand(ID_FIVE_TONE_SYSTEM, IDD_FIVE_TONE_SYSTEM, [script](Window& w) {
      auto& screen = dynamic_cast<C5ToneSystem&>(w);
      screen.InputFocus(IDC_FIVE_TONE_SYSTEM_GRID);
      script(screen);
    });
  }
  // Takes grid coordinates; with two header rows, entry n is in row n + 2.
  static void GoTo(C5ToneSystem& s, long row, long col) {
    s.Cells().Grid().SetRow(row);
    s.Cells().Grid().SetCol(col);
  }
};

// Indexed by the table number stored in an entry. The names are filled to six characters, as in
// the cells.
const char* const kTables[] = {"ZVEI1 ", "ZVEI2 ", "ZVEI3 ", "PZVEI ", "DZVEI ", "PDZVEI",
                               "CCIR1 ", "CCIR2 ", "PCCIR ", "EEA   ", "EIA   ", "User  "};

// Tones are stored from 0 and shown from 1, right-aligned in three places with a blank after them:
// 3 becomes "  4 ".
std::string Number(int index) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d ", index + 1);
  return buf;
}

// What each column shows, from the model's fields.
std::string Expected(const ToneSystem& s, int column) {
  // The arrays are indexed with the raw fields, so an entry must hold values in range: 0 to 3 for
  // the monitor switch and the ANI transmission, 0 to 2 for the channel switch, the flow and the
  // status mode.
  static const char* const monitor[] = {"-----", "Close", "Open ", "Both "};
  static const char* const channel[] = {"-----", "Open ", "Close"};
  static const char* const flow[] = {" Single ", "ID+Call", "Call+ID"};
  static const char* const ani[] = {" Both  ", " Press ", "Release", "-------"};
  static const char* const status[] = {"--------", " ID+St ", "Call+St"};
  // A set flag has a blank text because the grid marks it with a picture; a clear one shows "-".
  auto check = [](int field) { return std::string(field == 0 ? " " : "-"); };
  // When the repeater is off, columns 4 to 6 show dashes whatever table and tone the entry still
  // holds.
  const bool rep = s.repeaterOff == 0;
  switch (column) {
    case 1:
      return monitor[s.monitorSwitch];
    case 2:
      return channel[s.channelSwitch];
    case 3:
      return check(s.pttSwitch);
    case 4:
      return rep ? "On" : "--";
    case 5:
      return rep ? kTables[s.repeaterTable] : "------";
    case 6:
      return rep ? Number(s.repeaterTone) : "--";
    case 7:
      return kTables[s.callTable];
    case 8:
      return Number(s.callTone);
    case 9:
      return check(s.callBack);
    case 10:
      return Number(s.idTone);
    case 11:
      return flow[s.flow];
    case 12:
      return ani[s.aniTransmit];
    case 13:
      return check(s.autoReset);
    case 14:
      return check(s.compare);
    case 15:
      return check(s.duty);
    case 16:
      return status[s.statusMode];
    case 17:
      return s.statusDigit ? "2" : "1";
    default:
      // Columns 18 to 33 are decode digits 0 to 15. Column 0 must not be asked for, since it would
      // end up here with a negative index.
      return check(s.decodeOff[column - 18]);
  }
}

TEST_F(FiveToneSystem, EveryCellIsTheModelsText) {
  ToneSystems model;
  model.LoadFromImage(RadioImage);
  Open([&](C5ToneSystem& s) {
    const CMSFlexGrid& g = s.Cells().Grid();
    EXPECT_EQ(g.GetRows(), 18);
    // The entry number, 17 settings and 16 decode digits.
    EXPECT_EQ(g.GetCols(), 34);
    EXPECT_EQ(g.GetFixedCols(), 0);
    EXPECT_EQ(g.GetTextMatrix(0, 4), "Rep");
    EXPECT_EQ(g.GetTextMatrix(1, 33), "16");
    EXPECT_EQ(g.GetColWidth(12), 960);
    for (int i = 0; i < ToneSystems::kCount; ++i) {
      // Numbers are right-aligned in three places: "  9", then " 10".
      EXPECT_EQ(g.GetTextMatrix(2 + i, 0), (i < 9 ? "  " : " ") + std::to_string(i + 1));
      for (int c = 1; c < 34; ++c)
        EXPECT_EQ(g.GetTextMatrix(2 + i, c), Expected(model.entries[i], c)) << i << "/" << c;
    }
    // The text of a set flag is blank, so only the picture tells that it is set.
    EXPECT_EQ(g.CellAt(2, 3).picture, 190);  // entry 0: PTT switch 0 is set
    EXPECT_EQ(g.CellAt(3, 3).picture, 0);
    EXPECT_EQ(g.GetRow(), 2);
    EXPECT_EQ(g.GetCol(), 0);
    PressCancel(s);
  });
}

TEST_F(FiveToneSystem, TheTwoToneFamilyHidesTheFamilyColumnsButKeepsTheirTexts) {
  SetSignallingFamilyOf(1);
  Open([&](C5ToneSystem& s) {
    const CMSFlexGrid& g = s.Cells().Grid();
    for (long c : {4, 5, 6, 10, 11, 12}) {
      EXPECT_EQ(g.GetColWidth(c), 0) << c;
      // Hiding a column sets its width to 0 but must still fill its text.
      EXPECT_FALSE(g.GetTextMatrix(2, c).empty()) << c;
    }
    EXPECT_EQ(g.GetColWidth(7), 720);
    EXPECT_EQ(s.GetCellText(0, 5), "ZVEI1  ");
    PressCancel(s);
  });
}

using ActionCase = SpaceActionCase<ToneSystem>;

// The fixture already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring that base in a second time.
class FiveToneSystemAction : public FiveToneSystem,
                             public ::testing::WithParamInterface<ActionCase> {};

TEST_P(FiveToneSystemAction, SpaceChangesTheFieldAndTheCell) {
  const ActionCase& c = GetParam();
  Open([&](C5ToneSystem& s) {
    // Row 3 is entry 1, whose repeater is on and whose flags are a mix of set and clear.
    GoTo(s, 3, c.column);
    s.InputKey(VK_SPACE);
    const ToneSystem& e = s.Systems()->entries[1];
    EXPECT_EQ(c.field(e), c.after);
    // Checks the whole row, because one action may redraw other cells: turning the repeater off
    // must also put dashes into columns 5 and 6.
    for (int col = 1; col < 34; ++col)
      EXPECT_EQ(s.Cells().Grid().GetTextMatrix(3, col), Expected(e, col)) << col;
    // The document counts as modified as soon as the field changes, while the dialog is still
    // open.
    EXPECT_EQ(DataModified, 1);
    PressCancel(s);
  });
}

// The last value is the field after one Space, starting from the SetUp pattern for entry 1: the
// monitor switch goes from 1 % 4 = 1 to 2, the status digit from 1 % 2 = 1 back to 0.
INSTANTIATE_TEST_SUITE_P(
    Columns, FiveToneSystemAction,
    ::testing::Values(
        ActionCase{"Monitor", 1, [](const ToneSystem& s) { return s.monitorSwitch; }, 2},
        ActionCase{"Channel", 2, [](const ToneSystem& s) { return s.channelSwitch; }, 2},
        ActionCase{"Ptt", 3, [](const ToneSystem& s) { return s.pttSwitch; }, 0},
        ActionCase{"RepeaterEncode", 4, [](const ToneSystem& s) { return s.repeaterOff; }, 1},
        ActionCase{"CallBack", 9, [](const ToneSystem& s) { return s.callBack; }, 1},
        ActionCase{"Flow", 11, [](const ToneSystem& s) { return s.flow; }, 1},
        ActionCase{"AutoReset", 13, [](const ToneSystem& s) { return s.autoReset; }, 1},
        ActionCase{"Complement", 14, [](const ToneSystem& s) { return s.compare; }, 1},
        ActionCase{"Duty", 15, [](const ToneSystem& s) { return s.duty; }, 1},
        ActionCase{"StatusMode", 16, [](const ToneSystem& s) { return s.statusMode; }, 2},
        ActionCase{"StatusDigit", 17, [](const ToneSystem& s) { return s.statusDigit; }, 0},
        ActionCase{"Decode3", 20, [](const ToneSystem& s) { return s.decodeOff[2]; }, 1}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(FiveToneSystem, PickersSetTablesAndTonesAndAnOffRepeaterRefusesThem) {
  // Answers for the list dialogs, used in order: 6 picks the call table CCIR1, 3 picks the ID tone
  // shown as 4.
  listAnswers = {6, 3};
  Open([&](C5ToneSystem& s) {
    GoTo(s, 2, 7);  // entry 0: call table
    s.InputKey(VK_SPACE);
    EXPECT_EQ(s.Systems()->entries[0].callTable, 6);
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(2, 7), "CCIR1 ");
    s.Cells().Grid().InputCellDoubleClick(2, 10);  // ID tone
    EXPECT_EQ(s.Systems()->entries[0].idTone, 3);
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(2, 10), "  4 ");
    // An unchanged count afterwards proves that no list was opened for the entry without a
    // repeater.
    const size_t asked = listRequests.size();
    GoTo(s, 4, 5);  // entry 2: repeater off
    s.InputKey(VK_SPACE);
    EXPECT_EQ(listRequests.size(), asked);
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(4, 5), "------");
    EXPECT_FALSE(s.IsEnded());
    PressCancel(s);
  });
}

TEST_F(FiveToneSystem, EnterAndHeaderDoubleClicksDoNothingAndOnlyOkStores) {
  const auto before = Image();
  Open([&](C5ToneSystem& s) {
    GoTo(s, 2, 1);
    s.InputKey(VK_RETURN);
    EXPECT_FALSE(s.IsEnded());
    s.Cells().Grid().InputCellDoubleClick(0, 1);
    EXPECT_EQ(s.Systems()->entries[0].monitorSwitch, 0);
    // Entry 3 holds monitor switch 3, the last value, so Space wraps it round to 0.
    GoTo(s, 5, 1);
    s.InputKey(VK_SPACE);
    // There is a real change to throw away here, so the comparison below does test Cancel.
    PressCancel(s);
  });
  EXPECT_EQ(Image(), before);
  Open([&](C5ToneSystem& s) {
    GoTo(s, 5, 1);
    s.InputKey(VK_SPACE);
    PressOk(s);
  });
  ToneSystems stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(stored.entries[3].monitorSwitch, 0);  // 3 cycled to 0
  // Bytes may change only inside the 16 system records of the signalling area; the upper bound is
  // the first byte after them.
  for (int at : ChangedOffsets(before, Image()))
    EXPECT_TRUE(at >= FieldOffset(Area::Signalling, kSystemBase) &&
                at < FieldOffset(Area::Signalling, kSystemBase + 16 * kSystemSize))
        << at;
  EXPECT_EQ(ActiveToneSystems, nullptr);
}

TEST_F(FiveToneSystem, HelpAndPromptFollowTheColumn) {
  Open([&](C5ToneSystem& s) {
    GoTo(s, 2, 0);
    EXPECT_EQ(s.GetHelpContext(), 0u);  // column 0: no help
    GoTo(s, 2, 17);
    EXPECT_EQ(s.GetHelpContext(), 406u);
    GoTo(s, 2, 30);
    EXPECT_EQ(s.GetHelpContext(), 407u);
    // Moving the focus to a button must not change the help, which follows the grid's current
    // column.
    s.GotoDlgCtrl(IDCANCEL);
    EXPECT_EQ(s.GetHelpContext(), 407u);  // whatever has the focus
    s.InputFocus(IDC_FIVE_TONE_SYSTEM_GRID);
    GoTo(s, 2, 12);
    s.InputKey(VK_SPACE);
    EXPECT_EQ(s.StatusText(0), "Select ANI Transmission(Off/Both/Press/Release)");
    PressCancel(s);
  });
}

TEST_F(FiveToneSystem, ShiftF9OpensTheFileDataDialogInDeveloperModeOnly) {
  int opened = 0;
  SetFileDataHandler([&](Window*) {
    ++opened;
    return false;
  });
  Open([&](C5ToneSystem& s) {
    // Leaves out one condition at a time: first Shift+F9 without developer mode, then F9 without
    // Shift, and only then both together.
    s.InputKey(VK_F9, MOD_SHIFT);
    EXPECT_EQ(opened, 0);
    DeveloperMode = 1;
    s.InputKey(VK_F9);
    EXPECT_EQ(opened, 0);
    s.InputKey(VK_F9, MOD_SHIFT);
    EXPECT_EQ(opened, 1);
    PressCancel(s);
  });
  // The handler refers to the local counter, so it must be removed before the test returns and the
  // counter is gone.
  SetFileDataHandler(nullptr);
}

TEST_F(FiveToneSystem, ReportTextsArePaddedToTheirColumns) {
  // Here the row is the entry index without header rows. Flags print "X" or "-" since a report
  // text has no picture: entry 0 has decode digit 0 set and digit 1 clear. Entry 4 has call tone
  // 4, printed as "5 ".
  Open([&](C5ToneSystem& s) {
    EXPECT_EQ(s.GetCellText(0, 0), "1  ");
    EXPECT_EQ(s.GetCellText(9, 0), "10 ");
    EXPECT_EQ(s.GetCellText(1, 1), "Close ");
    EXPECT_EQ(s.GetCellText(0, 3), "X ");
    EXPECT_EQ(s.GetCellText(1, 3), "- ");
    EXPECT_EQ(s.GetCellText(4, 8), "5 ");
    EXPECT_EQ(s.GetCellText(0, 18), "X ");
    EXPECT_EQ(s.GetCellText(0, 19), "- ");
    PressCancel(s);
  });
}
}  // namespace

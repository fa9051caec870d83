/*
 * Runs the system parameter screen from its menu command and compares its grid, its edits and its
 * stored result with the ToneSystems model. SetUp gives the 16 entries patterned values, Open
 * starts the screen with the grid focused, and Expected turns a model entry into the text a cell
 * must show. Space changes a field in the screen's own copy of the systems, reached through
 * Systems(); the image changes on OK alone. Entry i is on row i + 2, and the last 16 columns are
 * the decode pairs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Signal/C2ToneSystem.h"
#include "SignalScreenTest.h"
#include "SpaceActionCase.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"
#include "model/ShellGlobals.h"
#include "model/ToneAccessors.h"
#include "platform/CMSFlexGrid.h"

namespace {
namespace two_tone_system_test {
class TwoToneSystem : public SignalScreenTest {
 protected:
  // Runs before each test. The remainders walk through the values of every switch, while PTT, auto
  // reset, duty and compare follow the four bits of i, so neighbouring entries differ and a
  // mixed-up column or row shows.
  void SetUp() override {
    NewDocument(0, 0, 1);
    PopulateCodes();
    ToneSystems systems;
    systems.LoadFromImage(RadioImage);
    for (int i = 0; i < ToneSystems::kCount; ++i) {
      ToneSystem& s = systems.entries[i];
      s.monitorSwitch = i % 4;
      s.channelSwitch = i % 3;
      s.pttSwitch = i % 2;
      s.autoReset = (i / 2) % 2;
      s.callTone = i % 5;
      s.callBack = (i + 1) % 2;
      s.duty = (i / 4) % 2;
      s.compare = (i / 8) % 2;
      // Entry i has pair k on (0) whenever i + k is a multiple of 3. For entry 1 that means pairs
      // 2, 5, 8 and so on.
      for (int k = 0; k < 16; ++k) s.decodeOff[k] = (i + k) % 3 == 0 ? 0 : 1;
    }
    systems.StoreToImage(RadioImage);
    DataModified = 0;
  }
  // Opens the screen by its command; script runs on it.
  void Open(std::function<void(C2ToneSystem&)> script) {
    // The focus goes to the grid before the script runs, so that its keys reach the grid.
    RunCommand(ID_TWO_TONE_SYSTEM, IDD_TWO_TONE_SYSTEM, [script](Window& w) {
      auto& screen = dynamic_cast<C2ToneSystem&>(w);
      screen.InputFocus(IDC_TWO_TONE_SYSTEM_GRID);
      script(screen);
    });
  }
  static void GoTo(C2ToneSystem& s, long row, long col) {
    s.Cells().Grid().SetRow(row);
    s.Cells().Grid().SetCol(col);
  }
};

// What each column shows for entry i, from the model's fields.
std::string Expected(const ToneSystem& s, int column) {
  // The blanks inside these texts count, since the cells are compared character by character.
  static const char* const monitor[] = {"-----", "Close", "Open ", "Both "};
  static const char* const channel[] = {"-----", "Open ", "Close"};
  static const char* const ptt[] = {"Open", "  -  "};
  // These flags are inverted: 0 is on and gives a blank text, which leaves room for the picture,
  // and other values give a dash.
  auto check = [](int field) { return std::string(field == 0 ? " " : "-"); };
  switch (column) {
    case 1:
      return monitor[s.monitorSwitch];
    case 2:
      return channel[s.channelSwitch];
    case 3:
      return ptt[s.pttSwitch];
    case 4:
      return check(s.autoReset);
    case 5: {
      char buf[16];
      // The tone is stored from 0 and shown from 1, so callTone 3 reads as two blanks, 4 and a
      // blank.
      std::snprintf(buf, sizeof buf, "%3d ", s.callTone + 1);
      return buf;
    }
    case 6:
      return check(s.callBack);
    case 7:
      return check(s.duty);
    case 8:
      return check(s.compare);
    default:
      // Columns 9 to 24 map to decodeOff[0] to decodeOff[15]. A column below 1 or above 24 would
      // index outside the array, so callers must stay within that range.
      return check(s.decodeOff[column - 9]);
  }
}

TEST_F(TwoToneSystem, EveryCellIsTheModelsText) {
  ToneSystems model;
  model.LoadFromImage(RadioImage);
  Open([&](C2ToneSystem& s) {
    const CMSFlexGrid& g = s.Cells().Grid();
    // Two header rows and 16 entries; one number column, eight fields and 16 decode pairs.
    EXPECT_EQ(g.GetRows(), 18);
    EXPECT_EQ(g.GetCols(), 25);
    // The group heading is repeated in its columns, so the first and the last one are both
    // checked.
    EXPECT_EQ(g.GetTextMatrix(0, 9), "Decode 2-Tone Pair");
    EXPECT_EQ(g.GetTextMatrix(0, 24), "Decode 2-Tone Pair");
    EXPECT_EQ(g.GetTextMatrix(1, 24), "16");
    EXPECT_EQ(g.GetColWidth(3), 640);
    for (int i = 0; i < ToneSystems::kCount; ++i) {
      EXPECT_EQ(g.GetTextMatrix(2 + i, 0), (i < 9 ? "  " : " ") + std::to_string(i + 1));
      for (int c = 1; c < 25; ++c)
        EXPECT_EQ(g.GetTextMatrix(2 + i, c), Expected(model.entries[i], c)) << i << "/" << c;
    }
    // SetUp gives entry 1 the call back (1 + 1) % 2 = 0, hence the picture; entry 0 has 1 and
    // none.
    EXPECT_EQ(g.CellAt(3, 6).picture, 190);  // entry 1: call back 0 is on
    EXPECT_EQ(g.CellAt(2, 6).picture, 0);
    PressCancel(s);
  });
}

using ActionCase = SpaceActionCase<ToneSystem>;

class TwoToneSystemAction : public TwoToneSystem,
                            public ::testing::WithParamInterface<ActionCase> {};

TEST_P(TwoToneSystemAction, SpaceChangesTheFieldAndTheCell) {
  const ActionCase& c = GetParam();
  Open([&](C2ToneSystem& s) {
    // Row 3 is entry 1, whose values from SetUp are the starting point of each case below.
    GoTo(s, 3, c.column);
    s.InputKey(VK_SPACE);
    const ToneSystem& e = s.Systems()->entries[1];
    EXPECT_EQ(c.field(e), c.after);
    // The expected text comes from the entry after the key, so a cell that was not repainted fails
    // even when the field is right.
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(3, c.column), Expected(e, c.column));
    EXPECT_EQ(DataModified, 1);
    PressCancel(s);
  });
}

// The last number is the value after one Space on entry 1. Monitor and channel step from 1 to 2;
// the others flip. DecodePair3 starts at 0 since 1 + 2 is a multiple of 3, and DecodePair8 at 1
// since 1 + 7 is not. Column 5 is left out because Space opens a picker there.
INSTANTIATE_TEST_SUITE_P(
    Columns, TwoToneSystemAction,
    ::testing::Values(
        ActionCase{"Monitor", 1, [](const ToneSystem& s) { return s.monitorSwitch; }, 2},
        ActionCase{"Channel", 2, [](const ToneSystem& s) { return s.channelSwitch; }, 2},
        ActionCase{"Ptt", 3, [](const ToneSystem& s) { return s.pttSwitch; }, 0},
        ActionCase{"AutoReset", 4, [](const ToneSystem& s) { return s.autoReset; }, 1},
        ActionCase{"CallBack", 6, [](const ToneSystem& s) { return s.callBack; }, 1},
        ActionCase{"Duty", 7, [](const ToneSystem& s) { return s.duty; }, 1},
        ActionCase{"Complement", 8, [](const ToneSystem& s) { return s.compare; }, 1},
        ActionCase{"DecodePair3", 11, [](const ToneSystem& s) { return s.decodeOff[2]; }, 1},
        ActionCase{"DecodePair8", 16, [](const ToneSystem& s) { return s.decodeOff[7]; }, 0}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TwoToneSystem, ADecodePairWithoutATonecannotBeToggled) {
  Open([&](C2ToneSystem& s) {
    GoTo(s, 3, 9 + 8);  // decode entry 8 has no first tone
    // Read from the screen's copy before the key, so the test does not depend on the pattern SetUp
    // wrote.
    const int before = s.Systems()->entries[1].decodeOff[8];
    s.InputKey(VK_SPACE);
    EXPECT_EQ(s.Systems()->entries[1].decodeOff[8], before);
    EXPECT_EQ(DataModified, 0);
    PressCancel(s);
  });
}

TEST_F(TwoToneSystem, TheCallToneComesFromTheEncodeNumberPicker) {
  // The first picker returns 3; the second returns -1, which stands for cancelling.
  listAnswers = {3, -1};
  Open([&](C2ToneSystem& s) {
    GoTo(s, 4, 5);
    s.InputKey(VK_SPACE);
    ASSERT_EQ(listRequests.size(), 1u);
    EXPECT_EQ(listRequests[0].mode, 0);
    EXPECT_EQ(listRequests[0].column, 8);
    // The picker opens on the current value: row 4 is entry 2, and its callTone is 2 % 5 = 2.
    EXPECT_EQ(listRequests[0].selection, 2);
    EXPECT_EQ(listRequests[0].entryNumber, 2);
    EXPECT_EQ(s.Systems()->entries[2].callTone, 3);
    EXPECT_EQ(s.Cells().Grid().GetTextMatrix(4, 5), "  4 ");
    s.Cells().Grid().InputCellDoubleClick(4, 5);  // cancelled: unchanged
    EXPECT_EQ(s.Systems()->entries[2].callTone, 3);
    EXPECT_FALSE(s.IsEnded());
    PressCancel(s);
  });
}

TEST_F(TwoToneSystem, EnterNeitherClosesNorStoresAndUpDownStopAtTheEnds) {
  const auto before = Image();
  Open([&](C2ToneSystem& s) {
    GoTo(s, 2, 1);
    s.InputKey(VK_RETURN);
    EXPECT_FALSE(s.IsEnded());
    s.InputKey(VK_UP);
    EXPECT_EQ(s.Cells().Grid().GetRow(), 2);
    GoTo(s, 17, 1);
    s.InputKey(VK_DOWN);
    EXPECT_EQ(s.Cells().Grid().GetRow(), 17);
    s.InputKey(VK_UP);
    EXPECT_EQ(s.Cells().Grid().GetRow(), 16);
    // The current entry follows the cursor, 16 - 2 = 14, and its number cell carries the highlight
    // colour.
    EXPECT_EQ(s.Systems()->currentEntry, 14);
    EXPECT_EQ(s.Cells().Grid().CellAt(16, 0).backColor, LineColor);
    PressCancel(s);
  });
  EXPECT_EQ(Image(), before);
}

TEST_F(TwoToneSystem, OkStoresTheSystemsAndCancelLeavesTheImageByteIdentical) {
  const auto before = Image();
  Open([&](C2ToneSystem& s) {
    // The same two edits are made in both passes, first cancelled and then stored, so only the
    // button differs.
    GoTo(s, 5, 1);
    s.InputKey(VK_SPACE);
    GoTo(s, 5, 9);
    s.InputKey(VK_SPACE);
    PressCancel(s);
  });
  EXPECT_EQ(Image(), before);
  ToneSystems edited;
  Open([&](C2ToneSystem& s) {
    GoTo(s, 5, 1);
    s.InputKey(VK_SPACE);
    GoTo(s, 5, 9);
    s.InputKey(VK_SPACE);
    // Copied while the screen is open, because Systems() can only be asked inside the script.
    edited = *s.Systems();
    PressOk(s);
  });
  ToneSystems stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(stored.entries[3].monitorSwitch, edited.entries[3].monitorSwitch);
  EXPECT_EQ(stored.entries[3].decodeOff[0], edited.entries[3].decodeOff[0]);
  // Exactly the system records changed.
  for (int at : ChangedOffsets(before, Image()))
    EXPECT_TRUE(at >= FieldOffset(Area::Signalling, kSystemBase) &&
                at < FieldOffset(Area::Signalling, kSystemBase + 16 * kSystemSize))
        << at;
  // Closing the screen must also clear the global pointer to its systems.
  EXPECT_EQ(ActiveToneSystems, nullptr);
}

TEST_F(TwoToneSystem, TheCommandIsEnabledAndHelpFollowsTheColumn) {
  CmdUI cmd;
  cmd.id = ID_TWO_TONE_SYSTEM;
  mainFrame.OnUpdateCmdUI(cmd);
  EXPECT_TRUE(cmd.enabled);
  EXPECT_EQ(mainFrame.CommandPrompt(ID_TWO_TONE_SYSTEM), "2-Tone System Parameters");
  Open([&](C2ToneSystem& s) {
    GoTo(s, 2, 20);
    // The help context depends on the grid's column while the grid has the focus, and on the
    // button once Cancel has it.
    EXPECT_EQ(s.GetHelpContext(), 358u);
    GoTo(s, 2, 3);
    EXPECT_EQ(s.GetHelpContext(), 352u);
    s.InputKey(VK_SPACE);
    EXPECT_EQ(s.StatusText(0), "Select PTT SW AF Open(Disable/Open)");
    s.GotoDlgCtrl(IDCANCEL);
    EXPECT_EQ(s.GetHelpContext(), 0x200E0u);
    PressCancel(s);
  });
  // One refresh of the view is expected even though the screen was cancelled.
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}
}  // namespace two_tone_system_test
}  // namespace

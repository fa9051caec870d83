/*
 * Checks that the five 5-tone commands are disabled in a new document and open their screens once
 * the Signalling Type dialog has stored family 0. Each parameter runs the whole path: command
 * state, dialog, command state again, then the command itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "Signal/CSgType.h"
#include "SignalScreenTest.h"
#include "dialogs/600_signal.h"
#include "dialogs/610_signal_codes.h"
#include "menus/128_mainframe.h"
#include "model/CommandMaskTable.h"
#include "model/OptionState.h"

namespace {
struct CommandCase {
  // Becomes the test name's suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  int command;
  int templateId;  // 0: a sheet
};

// A radio set to the 5-tone family by the Signalling Type screen reaches
// each 5-tone screen by its command; the 2-tone family does not.
class FiveToneCommand : public SignalScreenTest, public ::testing::WithParamInterface<CommandCase> {
 protected:
  void SetUp() override { NewDocument(0, 0, 1); }
  // The family outlives the test; family 1 is put back so that the 0 chosen here does not reach
  // later tests.
  void TearDown() override { SetSignallingFamilyOf(1); }
  // Asks the main frame's update handler, the same route a menu item takes.
  bool Enabled(int id) {
    CmdUI cmd;
    cmd.id = id;
    mainFrame.OnUpdateCmdUI(cmd);
    return cmd.enabled;
  }
  void ChooseFiveTone() {
    RunCommand(ID_SIGNALLING_TYPE, IDD_SIGNALLING_TYPE, [](Window& w) {
      Select(w, IDC_SIGNALLING_TYPE_LIST, 0);
      PressOk(w);
    });
  }
};

TEST_P(FiveToneCommand, OpensOnARadioSetToTheFiveToneFamily) {
  const CommandCase& c = GetParam();
  EXPECT_FALSE(Enabled(c.command));
  ChooseFiveTone();
  ASSERT_EQ(TheOptionState->signallingFamily, 0);
  EXPECT_TRUE(Enabled(c.command));
  EXPECT_TRUE(IsCommandEnabled(mainFrame.ActiveCommandMask(), c.command));
  bool opened = false;
  // Registered before OnCommand because the modal screen runs inside that call. The flag catches a
  // command that returns without opening anything.
  host.ExpectModal(c.templateId, [&](Window& w) {
    opened = true;
    EXPECT_FALSE(w.GetWindowText().empty());
    w.InputClick(IDCANCEL);
  });
  mainFrame.OnCommand(c.command, BN_CLICKED);
  EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FiveToneCommand,
    ::testing::Values(CommandCase{"Table", ID_FIVE_TONE_TABLE, IDD_FIVE_TONE_TABLE},
                      CommandCase{"System", ID_FIVE_TONE_SYSTEM, IDD_FIVE_TONE_SYSTEM},
                      CommandCase{"StatusTable", ID_STATUS_5TONE, 0},
                      CommandCase{"Decode", ID_FIVE_TONE_DECODE, IDD_FIVE_TONE_DECODE},
                      CommandCase{"Encode", ID_FIVE_TONE_ENCODE, IDD_FIVE_TONE_ENCODE}),
    [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace

/*
 * Drives the OTAR and modem setting screens as a user would and compares the radio image
 * afterwards with one built through the matching data class. Table entries pair screen steps with
 * the change they should make; ExpectEdit replays them with OK and then with Cancel from the same
 * starting image. Single tests cover list texts, pasting and a refused entry, and the last suite
 * checks when the main frame enables the two commands. The screens work on the shared RadioImage
 * and DataModified, so SetUp begins with a new document.
 */
#include <gtest/gtest.h>

#include "ScreenSteps.h"
#include "common/CCmModem.h"
#include "common/CCmOtar.h"
#include "menus/128_mainframe.h"
#include "model/ModemData.h"
#include "model/OtarData.h"

namespace {
// M is the data class behind the screen. The steps run in order on one open screen, and change
// states their net effect on the image; an empty body says that the image must stay as it was.
template <class M>
struct EditCase {
  const char* name;
  std::vector<Step> steps;
  std::function<void(M&)> change;
};
// Found by googletest through argument lookup, so a failing case is reported by its name instead
// of a dump of the struct's bytes.
template <class M>
void PrintTo(const EditCase<M>& c, std::ostream* os) {
  *os << c.name;
}

class OtarModemScreen : public StepScreenTest {
 protected:
  // Product type 0 with LCD type 1 is the mobile with a display.
  void SetUp() override { NewDocument(0, 0, 1); }
  // Edits with OK against the expected image, then the same with Cancel.
  template <class Screen, class M>
  void ExpectEdit(const EditCase<M>& c) {
    const auto before = Image();
    {
      // The inner scope destroys the first screen before the image is put back and the second one
      // is built.
      Screen screen;
      EXPECT_EQ(RunSteps(screen, c.steps, true), IDOK);
    }
    // Comparing the differing offsets with an empty list makes a failure print where the images
    // disagree, which covers stray writes to other fields as well as a missing change.
    EXPECT_EQ(ChangedOffsets(Image(), With<M>(before, c.change)), std::vector<int>{});
    // Holds for refused entries too: Misc256KeepsTheOld leaves the image alone and still has to
    // mark the document as modified.
    EXPECT_EQ(DataModified, 1);
    // Without this the Cancel run would begin with the edit already stored, and the last
    // comparison would fail.
    std::copy(before.begin(), before.end(), RadioImage);
    Screen again;
    EXPECT_EQ(RunSteps(again, c.steps, false), IDCANCEL);
    EXPECT_EQ(Image(), before);
  }
};

using OtarCase = EditCase<OtarData>;
class OtarEdit : public OtarModemScreen, public ::testing::WithParamInterface<OtarCase> {};
TEST_P(OtarEdit, OkStoresExactlyTheEditedFieldCancelNothing) { ExpectEdit<CCmOtar>(GetParam()); }
// List items are stored by index: item 15 of the duration list is stored as 15 and reads "16 sec".
// The two IsOne cases type 55 first, so the 1 they expect has to come from the second entry and
// not from a value that was there before.
const OtarCase kOtarEdits[] = {
    {"Enable", {Pick(IDC_OTAR_ENABLE, 1)}, [](OtarData& o) { o.SetEnable(1); }},
    {"Rsi", {Enter(IDC_OTAR_RSI, "1234567")}, [](OtarData& o) { o.SetRsi(1234567); }},
    {"RsiZeroIsOne",
     {Enter(IDC_OTAR_RSI, "55"), Enter(IDC_OTAR_RSI, "0")},
     [](OtarData& o) { o.SetRsi(1); }},
    {"RsiBlankIsOne",
     {Enter(IDC_OTAR_RSI, "55"), Enter(IDC_OTAR_RSI, " ")},
     [](OtarData& o) { o.SetRsi(1); }},
    {"TekAlias", {Pick(IDC_OTAR_TEK_DISPLAY, 1)}, [](OtarData& o) { o.SetTekDisplay(1); }},
    {"TenRetries", {Pick(IDC_OTAR_RETRY_COUNT, 10)}, [](OtarData& o) { o.SetRetryCount(10); }},
    {"Duration16",
     {Pick(IDC_OTAR_RETRY_DURATION, 15)},
     [](OtarData& o) { o.SetRetryDuration(15); }},
};
INSTANTIATE_TEST_SUITE_P(Fields, OtarEdit, ::testing::ValuesIn(kOtarEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Every way of showing the key that the screen offers comes back as chosen
// when the screen opens again: none is lost on OK.
TEST_F(OtarModemScreen, EveryTekChoiceOfferedSurvivesOk) {
  // Declared outside the block because the count is read inside the callback, while the window is
  // open, and is needed after that screen is gone.
  int offered = 0;
  {
    CCmOtar screen;
    Run(screen, [&](Window& w) {
      offered = w.Item(IDC_OTAR_TEK_DISPLAY).GetCount();
      PressCancel(w);
    });
  }
  EXPECT_EQ(offered, 2) << "the image keeps one bit for the key's display";
  for (int item = 0; item < offered; ++item) {
    CCmOtar screen;
    RunSteps(screen, {Pick(IDC_OTAR_TEK_DISPLAY, item)}, true);
    // A second screen object has to read the choice back from what OK stored, not from the first
    // screen's own state.
    CCmOtar reopened;
    Run(reopened, [&](Window& w) {
      EXPECT_EQ(w.Item(IDC_OTAR_TEK_DISPLAY).GetCurSel(), item);
      PressCancel(w);
    });
  }
}

TEST_F(OtarModemScreen, RetryListsReadAsTheRadioCountsThem) {
  CCmOtar screen;
  Run(screen, [](Window& w) {
    // Item 0 turns retries off, so from item 1 on the index equals the number of tries. Numbers
    // are padded to two columns, hence the two blanks in "1  time" and one in "10 times".
    Control& count = w.Item(IDC_OTAR_RETRY_COUNT);
    EXPECT_EQ(count.GetCount(), 11);
    EXPECT_EQ(count.GetLBText(0), "Disable");
    EXPECT_EQ(count.GetLBText(1), "1  time");
    EXPECT_EQ(count.GetLBText(2), "2  times");
    EXPECT_EQ(count.GetLBText(10), "10 times");
    EXPECT_EQ(w.Item(IDC_OTAR_RETRY_DURATION).GetLBText(15), "16 sec");
    EXPECT_FALSE(w.Item(IDC_OTAR_RESPONSE_KIND).IsWindowVisible());
    PressCancel(w);
  });
}

TEST_F(OtarModemScreen, NothingCanBePastedIntoTheRsi) {
  host.SetClipboardText("4242");
  CCmOtar screen;
  Run(screen, [](Window& w) {
    const std::string before = w.GetDlgItemText(IDC_OTAR_RSI);
    w.InputFocus(IDC_OTAR_RSI);
    // Three ways to paste are tried in turn: the Ctrl+V key press, the control character 0x16 that
    // this key produces, and the context menu.
    w.InputKey('V', MOD_CONTROL);
    w.InputChar(0x16, MOD_CONTROL);
    w.InputContextMenu(IDC_OTAR_RSI, 4, 4);
    EXPECT_EQ(w.GetDlgItemText(IDC_OTAR_RSI), before);
    PressCancel(w);
  });
}

using ModemCase = EditCase<ModemData>;
class ModemEdit : public OtarModemScreen, public ::testing::WithParamInterface<ModemCase> {};
TEST_P(ModemEdit, OkStoresExactlyTheEditedFieldCancelNothing) { ExpectEdit<CCmModem>(GetParam()); }
// 255 is accepted and 256 refused, which pins the upper limit of a one-byte entry, while a blank
// entry counts as 0. Item 15 of the fade list is 7.5 seconds, counting in halves from 0.
const ModemCase kModemEdits[] = {
    {"Function0", {Enter(IDC_MODEM_FUNC0, "200")}, [](ModemData& m) { m.modemFunc0 = 200; }},
    {"Function1Empty", {Enter(IDC_MODEM_FUNC1, " ")}, [](ModemData& m) { m.modemFunc1 = 0; }},
    {"Function2", {Enter(IDC_MODEM_FUNC2, "255")}, [](ModemData& m) { m.modemFunc2 = 255; }},
    {"Misc256KeepsTheOld", {Enter(IDC_MODEM_MISC, "256")}, [](ModemData&) {}},
    {"Fade7Half", {Pick(IDC_MODEM_FADE_TIMER, 15)}, [](ModemData& m) { m.fadeTimer = 15; }},
    {"PttFailHalf", {Pick(IDC_MODEM_PTT_FAIL_TIMER, 0)}, [](ModemData& m) { m.pttFailTimer = 0; }},
};
INSTANTIATE_TEST_SUITE_P(Fields, ModemEdit, ::testing::ValuesIn(kModemEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(OtarModemScreen, ModemShowsTheOldValueAfterARefusalAndHalfSeconds) {
  CCmModem screen;
  Run(screen, [](Window& w) {
    // The refused 256 must give way to the 5 that a new document holds here.
    Type(w, IDC_MODEM_MISC, "256");
    EXPECT_EQ(w.GetDlgItemText(IDC_MODEM_MISC), "5");
    EXPECT_EQ(w.Item(IDC_MODEM_FADE_TIMER).GetLBText(0), "0 sec");
    EXPECT_EQ(w.Item(IDC_MODEM_FADE_TIMER).GetLBText(3), "1.5 sec");
    // This list starts at half a second, not at 0, so item n means (n + 1) / 2 seconds: item 15 is
    // 8 sec, where the fade list would have 7.5.
    EXPECT_EQ(w.Item(IDC_MODEM_PTT_FAIL_TIMER).GetLBText(0), "0.5 sec");
    EXPECT_EQ(w.Item(IDC_MODEM_PTT_FAIL_TIMER).GetLBText(15), "8 sec");
    PressCancel(w);
  });
}

// The commands of both screens: Modem setting only in developer mode, OTAR
// only for a radio with the P25 encryption option.
struct CommandCase {
  // The first two values after the name are the inputs; modem and otar are the expected enabled
  // states of the two commands.
  const char* name;
  int developer;
  bool encryption;
  bool modem;
  bool otar;
};
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class OtarModemCommands : public OtarModemScreen,
                          public ::testing::WithParamInterface<CommandCase> {};
TEST_P(OtarModemCommands, FollowDeveloperModeAndTheOption) {
  const CommandCase& c = GetParam();
  DeveloperMode = c.developer;
  // Bit 0x02 of image byte 3 carries the encryption option. It is set or cleared explicitly,
  // leaving the other bits alone, so the case does not depend on what the new document holds.
  if (c.encryption)
    RadioImage[3] |= 0x02;
  else
    RadioImage[3] &= ~0x02;
  // Called once the mode and the option bit are in place and before the commands are queried.
  mainFrame.SelectCommandMaskTable();
  // Asks the main frame as a menu update would: a fresh CmdUI gets the command id, and the
  // handler's answer is read from its enabled flag.
  auto enabled = [this](int id) {
    CmdUI cmd;
    cmd.id = id;
    mainFrame.OnUpdateCmdUI(cmd);
    return cmd.enabled;
  };
  EXPECT_EQ(enabled(ID_MODEM), c.modem);
  EXPECT_EQ(enabled(ID_OTAR), c.otar);
}
// All four combinations, showing that neither condition influences the other command.
const CommandCase kCommands[] = {
    {"Plain", 0, false, false, false},
    {"Developer", 1, false, true, false},
    {"Encryption", 0, true, false, true},
    {"DeveloperAndEncryption", 1, true, true, true},
};
INSTANTIATE_TEST_SUITE_P(Radios, OtarModemCommands, ::testing::ValuesIn(kCommands),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace

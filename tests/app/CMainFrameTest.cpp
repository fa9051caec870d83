/*
 * Drives the main frame's commands and checks which are enabled, which prompt, screen, view call
 * or help topic they lead to, and what closing and destroying the frame does. The tests set up the
 * radio through shared globals such as RadioImage, TheOptionState and DeveloperMode, then ask
 * Update for a command's state or send the command and read what the view and the host recorded. A
 * screen command counts as available once a screen is registered for it, so registration comes
 * before an enabled state is expected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FrameFixture.h"
#include "Inc/CPtSheetS.h"
#include "Inc/HelpContextSource.h"
#include "app/ShellScreens.h"
#include "dialogs/210_serial.h"
#include "menus/128_mainframe.h"
#include "model/AniSetting.h"
#include "model/ChannelTable.h"
#include "model/DtmfData.h"
#include "model/OptionUnitAccessors.h"
#include "model/SetupAccessors.h"
#include "platform/IniFile.h"
#include "platform/PropertyPage.h"
#include "platform/StringTable.h"

namespace {
// The variants' words as the command table gives them, word 0 to 6.
struct MaskRow {
  const char* name;
  int productType;
  int family;  // 1 2-tone, 0 5-tone
  // Bit n of word w stands for the command kFirstIds[w] + n.
  std::uint32_t words[7];
};
// Mobile and handheld rows differ in words 1 and 5 only, 2-tone and 5-tone rows in word 2 only.
const MaskRow kMaskRows[] = {
    {"TwoToneMobile", 0, 1, {0xF, 0x5FFF, 0x20FFF, 0x3F, 5, 0x17FFFDF, 3}},
    {"TwoToneHandheld", 2, 1, {0xF, 0x73FF, 0x20FFF, 0x3F, 5, 0x1EFFFFF, 3}},
    {"FiveToneMobile", 0, 0, {0xF, 0x5FFF, 0x3F87F, 0x3F, 5, 0x17FFFDF, 3}},
    {"FiveToneHandheld", 2, 0, {0xF, 0x73FF, 0x3F87F, 0x3F, 5, 0x1EFFFFF, 3}},
};
// Runs in parallel with kLastIds and the seven words. Both ends belong to the range, and the ids
// between them have to be consecutive for the bit arithmetic to hold.
const int kFirstIds[7] = {ID_CONFIGURE,     ID_HARDWARE, ID_SIGNALLING_TYPE, ID_UPLOAD,
                          ID_CHANNEL_ALLOC, ID_ITEM_PRI, ID_GET_STARTED};
const int kLastIds[7] = {ID_CONFIGURE,        ID_OTAR, ID_NONSTD_CTCSS, ID_HW_INIT, ID_P25_SYSTEM,
                         ID_ITEM_TALK_AROUND, ID_ABOUT};

class CommandMasks : public FrameTest, public ::testing::WithParamInterface<MaskRow> {};

// Every command of every mask word, with the conditions of the special
// rules set so that the table alone decides where it can: developer mode,
// a display, no keypad microphone, the MDC1200 option bit without the
// encryption option, DTMF ANI.
TEST_P(CommandMasks, EnableExactlyTheTablesCommands) {
  const MaskRow& row = GetParam();
  DeveloperMode = 1;
  MakeModel(row.productType);
  RadioImage[3] = 0x01;
  fsetKeypadMic(RadioImage, 0);
  fsetModelVariant(RadioImage, 0);
  DtmfData dtmf;
  AniSetting ani;
  // The ANI type is kept in the image, so it is loaded, changed and stored back; changing ani
  // alone would not reach the frame.
  dtmf.LoadAni(ani, RadioImage);
  ani.aniType = 0;
  dtmf.StoreAni(ani, RadioImage);
  TheOptionState->signallingFamily = static_cast<std::uint8_t>(row.family);
  // Called once the product type, the option byte and the signalling family are in place, so the
  // table is chosen from this row's values.
  mainFrame.SelectCommandMaskTable();
  RegisterAll();
  const bool mobile = row.productType == 0;

  for (int w = 0; w < 7; ++w) {
    for (int id = kFirstIds[w]; id <= kLastIds[w]; ++id) {
      // Word 4 is 5, binary 101: the first and third commands of its range are expected enabled,
      // the second disabled.
      const int bit = id - kFirstIds[w];
      std::uint32_t word = row.words[w];
      if (w == 5) {
        const unsigned unit = TheOptionState->unitCode;
        // For mobiles word 5 is replaced outright. Against the table's 0x17FFFDF both values set
        // bit 23, and bit 11 stays set only for unit codes 1 and 6.
        if (mobile) word = (unit == 1 || unit == 6) ? 0x1FFFFDF : 0x1FFF7DF;
        // Handhelds keep the table's word but lose bit 19: 0x1EFFFFF becomes 0x1E7FFFF.
        if (!mobile) word &= ~(1u << 19);
      }
      bool expected = (word >> bit) & 1u;
      if (id == ID_FIELD_PROGRAM) expected = false;           // Field Program: edition F only
      if (id == ID_OTAR) expected = false;                    // OTAR: no encryption option
      // Word 2 is the same for mobiles and handhelds, so the kind of radio has to be ruled out
      // here and not by the row. These exclusions follow the bit test because they override a set
      // bit.
      if (id == ID_NONSTD_CTCSS && mobile) expected = false;  // Non Standard CTCSS
      EXPECT_EQ(Update(id).enabled, expected) << "command " << id;
    }
  }
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(FourVariants, CommandMasks, ::testing::ValuesIn(kMaskRows),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(FrameTest, SpecialEnablingRules) {
  RegisterAll();
  // The third argument is the display type. The value 0 means no display, which the Selectable
  // Tone and DTMF Code checks below depend on.
  MakeModel(0, 0, 0);
  // Field Program follows edition F whatever its bit.
  EditionF = 3;
  // EditionF counts as on at 3 and off at 2. No table is chosen between the two checks, so the
  // rule has to read the flag at each Update.
  EXPECT_TRUE(Update(ID_FIELD_PROGRAM).enabled);
  EditionF = 2;
  EXPECT_FALSE(Update(ID_FIELD_PROGRAM).enabled);
  // OTAR follows the encryption option bit in every variant.
  RadioImage[3] = 0x02;
  // The table is chosen again after each change of the option byte, so the checks see the new
  // bits.
  mainFrame.SelectCommandMaskTable();
  EXPECT_TRUE(Update(ID_OTAR).enabled);
  RadioImage[3] = 0x00;
  mainFrame.SelectCommandMaskTable();
  EXPECT_FALSE(Update(ID_OTAR).enabled);
  EXPECT_FALSE(Update(ID_MDC1200).enabled);  // MDC1200 without its option bit
  // Without a display: Selectable Tone and DTMF Code.
  EXPECT_FALSE(Update(ID_SELECTABLE_TONE).enabled);
  EXPECT_FALSE(Update(ID_DTMF_CODE).enabled);
  // Modem setting and Hardware Data Initialize need developer mode.
  EXPECT_FALSE(Update(ID_MODEM).enabled);
  EXPECT_FALSE(Update(ID_HW_INIT).enabled);
  DeveloperMode = 1;
  // Developer mode takes effect at the next Update, without choosing the table again.
  EXPECT_TRUE(Update(ID_HW_INIT).enabled);
}

// Type 1 is the MDC1200 ANI and disables the column, type 0 is DTMF and enables it. The table is
// not chosen again in between, so a frame that remembered the type would fail the second check.
TEST_F(FrameTest, AniColumnFollowsTheAniTypeAtEachUpdate) {
  RegisterAll();
  MakeModel(2);
  DtmfData dtmf;
  AniSetting ani;
  dtmf.LoadAni(ani, RadioImage);
  ani.aniType = 1;
  dtmf.StoreAni(ani, RadioImage);
  EXPECT_FALSE(Update(ID_ITEM_ANI).enabled);
  ani.aniType = 0;
  dtmf.StoreAni(ani, RadioImage);
  EXPECT_TRUE(Update(ID_ITEM_ANI).enabled);
}

TEST_F(FrameTest, ColumnAndFixedColumnChecks) {
  MakeModel(2);
  ItemVisible[2] = 0;
  EXPECT_EQ(Update(ID_ITEM_TAG).check, 0);
  ItemVisible[2] = 1;
  EXPECT_EQ(Update(ID_ITEM_TAG).check, 1);
  // The fixed column commands act as one group: the command whose number equals FixedColumns is
  // checked and its neighbour is not.
  FixedColumns = 3;
  EXPECT_EQ(Update(ID_FIXED_3).check, 1);
  EXPECT_EQ(Update(ID_FIXED_2).check, 0);
  // The globals outlive the test, so the value is put back for the tests that follow.
  FixedColumns = 0;
}

// The same command is tried before and after RegisterAll. Without a screen the prompt carries a
// reason in brackets and the command does nothing; with one the bare prompt returns.
TEST_F(FrameTest, CommandsWithoutTheirScreenAreDisabledAndSaySo) {
  MakeModel(2);
  EXPECT_FALSE(Update(ID_SCANNING).enabled);
  mainFrame.CreateStatusBar({"", "", "", "", ""});
  mainFrame.SendMessage(WM_SETMESSAGESTRING, ID_SCANNING);
  EXPECT_EQ(mainFrame.StatusText(0), "Scan Parameters (not available in this version)");
  mainFrame.OnCommand(ID_SCANNING, 0);  // nothing runs, nothing fails
  RegisterAll();
  EXPECT_TRUE(Update(ID_SCANNING).enabled);
  mainFrame.SendMessage(WM_SETMESSAGESTRING, ID_SCANNING);
  EXPECT_EQ(mainFrame.StatusText(0), "Scan Parameters");
}

// A command disabled by a rule; the rule's condition is set up, the prompt
// names it.
struct Disabled {
  const char* name;
  int productType;
  int family;  // 1 2-tone, 0 5-tone
  int lcdType;
  // Adds what the product type, family and display type can't express; many rows need nothing
  // more.
  std::function<void()> setUp;
  int id;
  const char* prompt;
};
// Lets GoogleTest print the row's name in a failure message instead of its raw bytes. It has to
// stay in the namespace of Disabled to be found.
void PrintTo(const Disabled& d, std::ostream* os) { *os << d.name; }
class DisabledCommands : public FrameTest, public ::testing::WithParamInterface<Disabled> {};

// Where two rules guard one command, a row meets one so that the other must be the reason shown.
// The Ext Mic column is tried on a mobile without developer mode, then on a handheld with it.
const Disabled kDisabled[] = {
    {"ModemNeedsDeveloperMode", 0, 1, 1, [] {}, ID_MODEM, "Modem setting (developer mode only)"},
    {"HardwareInitNeedsDeveloperMode", 0, 1, 1, [] {}, ID_HW_INIT,
     "Initialize the hardware data of the radio (developer mode only)"},
    {"ExtMicColumnNeedsDeveloperMode", 0, 1, 1, [] {}, ID_ITEM_EXT_MIC,
     "Ext Mic (developer mode only)"},
    {"ExtMicColumnIsForMobiles", 2, 1, 1, [] { DeveloperMode = 1; }, ID_ITEM_EXT_MIC,
     "Ext Mic (mobile radios only)"},
    {"DsubIsForMobiles", 2, 1, 1, [] {}, ID_DSUB, "DSUB-15 (mobile radios only)"},
    {"PowerSaveColumnIsForHandhelds", 0, 1, 1, [] {}, ID_ITEM_POWER_SAVE,
     "Power Save (handheld radios only)"},
    {"CtcssIsForHandhelds", 0, 1, 1, [] {}, ID_NONSTD_CTCSS,
     "Non Standard CTCSS (handheld radios only)"},
    {"TwoToneTableIsForTwoTone", 0, 0, 1, [] {}, ID_TWO_TONE_TABLE,
     "2-Tone Table (2-tone signalling only)"},
    {"SelectableToneNeedsADisplay", 0, 1, 0, [] {}, ID_SELECTABLE_TONE,
     "Selectable Tone (radios with a display only)"},
    {"DtmfCodeWithoutKeypadMic", 0, 1, 1, [] { fsetKeypadMic(RadioImage, 1); }, ID_DTMF_CODE,
     "DTMF Code (keypad microphone disabled)"},
    {"Mdc1200NotForThisModel", 0, 1, 1, [] { RadioImage[3] = 0; }, ID_MDC1200,
     "MDC1200 (not for this model)"},
    {"OtarNeedsEncryption", 0, 1, 1, [] { RadioImage[3] = 0; }, ID_OTAR,
     "OTAR Setting (needs the P25 encryption option)"},
    {"FieldProgramIsEditionF", 2, 1, 1, [] {}, ID_FIELD_PROGRAM, "Field Program (edition F only)"},
    {"AniColumnWithMdc1200Ani", 0, 1, 1,
     [] {
       DtmfData dtmf;
       AniSetting ani;
       dtmf.LoadAni(ani, RadioImage);
       ani.aniType = 1;
       dtmf.StoreAni(ani, RadioImage);
     },
     ID_ITEM_ANI, "ANI (the ANI type is MDC1200)"},
};

TEST_P(DisabledCommands, SayWhyInTheStatusBar) {
  const Disabled& d = GetParam();
  RegisterAll();
  MakeModel(d.productType, 0, d.lcdType);
  TheOptionState->signallingFamily = static_cast<std::uint8_t>(d.family);
  // Runs after MakeModel and before the table is chosen, so the image and flags are in their final
  // state when the rules look at them.
  d.setUp();
  mainFrame.SelectCommandMaskTable();
  mainFrame.CreateStatusBar({"", "", "", "", ""});
  EXPECT_FALSE(Update(d.id).enabled);
  mainFrame.SendMessage(WM_SETMESSAGESTRING, static_cast<WPARAM>(d.id));
  // The whole prompt is compared, so a command that is disabled for some other reason still fails.
  EXPECT_EQ(mainFrame.StatusText(0), d.prompt);
}
INSTANTIATE_TEST_SUITE_P(Rules, DisabledCommands, ::testing::ValuesIn(kDisabled),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The one view call, if any, that must follow a command when its screen ends with the given
// result.
struct AfterStep {
  const char* name;
  int id;
  int result;
  const char* viewCall;  // "" none
};
// Rows with IDCANCEL and a view call are commands that refresh even after a cancel, such as
// ID_OPTION. Pairs such as MarketingOk and MarketingCancel show commands that refresh after OK
// alone.
const AfterStep kAfterSteps[] = {
    {"Scanning", ID_SCANNING, IDOK, ""},
    {"OptionRebuilds", ID_OPTION, IDCANCEL, "RefreshAll"},
    {"MarketingOk", ID_MARKETING, IDOK, "RefreshAll"},
    {"MarketingCancel", ID_MARKETING, IDCANCEL, ""},
    {"Miscellaneous", ID_MISC, IDCANCEL, "RefreshAll"},
    {"Password", ID_PASSWORD, IDCANCEL, "UpdateStatusLines"},
    {"Dsub", ID_DSUB, IDOK, "UpdateStatusLines"},
    {"Sqc", ID_SQC, IDOK, "UpdateStatusLines"},
    {"AniOk", ID_ANI, IDOK, "RefreshAll"},
    {"AniCancel", ID_ANI, IDCANCEL, ""},
    {"PagingCode", ID_PAGING_CODE, IDCANCEL, "RefreshAll"},
    {"TwoToneDecode", ID_TWO_TONE_DECODE, IDOK, ""},
    {"Mdc1200", ID_MDC1200, IDCANCEL, "RefreshAll"},
    {"ChannelAllocationOk", ID_CHANNEL_ALLOC, IDOK, "RefreshAll"},
    {"P25SystemCancel", ID_P25_SYSTEM, IDCANCEL, ""},
    {"ConfigureOk", ID_CONFIGURE, IDOK, "UpdateStatusLines"},
    {"VisibleOk", ID_VISIBLE, IDOK, "RefreshAll"},
    {"ColorOfLineOk", ID_LINE_COLOR, IDOK, "PaintCurrentRow"},
    {"ColorOfLineCancel", ID_LINE_COLOR, IDCANCEL, ""},
};
class ScreenCommands : public FrameTest, public ::testing::WithParamInterface<AfterStep> {};

TEST_P(ScreenCommands, RefreshTheViewAsTheCommandSays) {
  const AfterStep& step = GetParam();
  MakeModel(2);
  // Every screen registered here ends with the row's result, which stands for the user's OK or
  // Cancel.
  RegisterAll(step.result);
  mainFrame.OnCommand(step.id, 0);
  // Without this check the rows that expect no view call would also pass if the command had never
  // run.
  EXPECT_EQ(runs[step.id], 1);
  const std::vector<std::string> expected =
      *step.viewCall ? std::vector<std::string>{step.viewCall} : std::vector<std::string>{};
  // The full list is compared, so a second or additional refresh fails as well.
  EXPECT_EQ(view.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(AfterSteps, ScreenCommands, ::testing::ValuesIn(kAfterSteps),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(FrameTest, ScreensWorkOnTheStoredModelAndTheFrameDecodesTheirChanges) {
  MakeModel(2);
  // A model change not yet in the image reaches the screen.
  TheChannelTable->groupTags[0] = "EDITED";
  std::string seen;
  mainFrame.RegisterScreen(ID_DIRECT_CH, [&](ScreenRun& run) {
    ChannelTable fromImage;
    // Decoding the image handed to the screen shows that the frame stored the model into it before
    // the screen started.
    fromImage.LoadFromImage(run.image);
    seen = fromImage.groupTags[0];
    // This changes the model but not the image, and the screen ends with OK, so only a fresh
    // decode by the frame can remove it.
    TheChannelTable->groupTags[0] = "NOTSTORED";
    run.result = IDOK;
  });
  mainFrame.OnCommand(ID_DIRECT_CH, 0);
  // Only the first six characters count; whatever the decoded tag holds after them does not
  // matter.
  EXPECT_EQ(seen.substr(0, 6), "EDITED");
  // The frame decoded the image again: the screen's stray change is gone.
  EXPECT_EQ(TheChannelTable->groupTags[0].substr(0, 6), "EDITED");
}

TEST_F(FrameTest, KeyFunctionVariantByKindDisplayAndKeypadMicrophone) {
  int variant = 0;
  mainFrame.RegisterScreen(ID_KEY_FUNCTION, [&](ScreenRun& run) { variant = run.variant; });
  // The handheld gets variant 1 and the mobile with a display variant 2, even with the microphone
  // flag set. On a mobile without a display the flag decides: 0 gives 3, and 1, a disabled keypad
  // microphone, gives 4.
  const struct {
    int productType, lcd, mic, variant;
  } rows[] = {{2, 0, 0, 1}, {0, 1, 1, 2}, {0, 0, 0, 3}, {0, 0, 1, 4}};
  for (auto r : rows) {
    MakeModel(r.productType, 0, r.lcd);
    TheRadioSetup->lcdType = static_cast<std::uint8_t>(r.lcd);
    fsetKeypadMic(RadioImage, static_cast<unsigned>(r.mic));
    mainFrame.RunScreenCommand(ID_KEY_FUNCTION);
    // Each row expects a different number and none expects 0, so a value left over from the row
    // before can't pass.
    EXPECT_EQ(variant, r.variant) << "product " << r.productType << " lcd " << r.lcd;
  }
}

TEST_F(FrameTest, ViewCommandsGoToTheView) {
  MakeModel(2);
  std::vector<std::string> expected;
  // The view records each command as text with its id, so the comparison covers the order too and
  // would show a command lost or sent twice.
  for (int id : {ID_ITEM_PRI, ID_FIXED_0, ID_FILE_PRINT, ID_EDIT_COPY, ID_EDIT_PASTE}) {
    mainFrame.OnCommand(id, 0);
    expected.push_back("command " + std::to_string(id));
  }
  EXPECT_EQ(view.calls, expected);
}

TEST_F(FrameTest, HelpRouting) {
  MakeModel(2);
  view.helpContext = 305;
  mainFrame.OnCommand(ID_HELP, 0);  // F1 on the main window: the grid column
  // A control with a context of its own gets its own topic. The zeroed HelpInfo below names none,
  // so the frame falls back to the view's topic, 305.
  const HelpInfo overControl{2010, 0x806607DA};
  const HelpInfo inView{};
  mainFrame.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&overControl));
  mainFrame.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&inView));
  // This context is translated to topic 1000, while 0x20066 passes unchanged. With 0x200E5 opening
  // nothing, the seven requests of this test leave six topics.
  mainFrame.WinHelp(0x18067, 1);
  mainFrame.WinHelp(0x200E5, 1);  // tuning dialogs have no help
  mainFrame.WinHelp(0x20066, 1);
  mainFrame.OnCommand(ID_GET_STARTED, 0);
  EXPECT_EQ(host.HelpContexts(),
            (std::vector<unsigned>{305, 0x806607DA, 305, 1000, 0x20066, 98385}));
  // Shift+F1 is swallowed; F1 alone goes on.
  Msg shiftF1{&mainFrame, 0, WM_KEYDOWN, VK_F1, MOD_SHIFT};
  Msg f1{&mainFrame, 0, WM_KEYDOWN, VK_F1, 0};
  EXPECT_TRUE(mainFrame.PreTranslateMessage(shiftF1));
  EXPECT_FALSE(mainFrame.PreTranslateMessage(f1));
}

TEST_F(FrameTest, ClockPaneText) {
  // Both results begin with a blank. The hour is not padded but the minutes are, so 9 and 5 give
  // 9:05 after the blank.
  EXPECT_EQ(CMainFrame::ClockText(9, 5), " 9:05");
  EXPECT_EQ(CMainFrame::ClockText(23, 59), " 23:59");
}

TEST_F(FrameTest, TitleFollowsTheDocument) {
  mainFrame.TitleChanged("radio.K31");
  // Twelve characters cover the nine of the file name and the separator; the program title after
  // them is left out of the check.
  EXPECT_EQ(mainFrame.GetWindowText().substr(0, 12), "radio.K31 - ");
}

TEST_F(FrameTest, CloseAsksToSaveOnlyWithChangesAndNotWhilePrinting) {
  MakeModel(2);
  mainFrame.Create();
  DataModified = 1;
  // The answer is queued before WM_CLOSE is sent, because the question is asked and answered
  // inside SendMessage.
  host.ExpectMessageBox(IDCANCEL, "Do you want to save changes ?");
  mainFrame.SendMessage(WM_CLOSE);
  EXPECT_TRUE(mainFrame.IsCreated());
  // Yes, then the Save As dialog cancelled: nothing is lost, the run goes on.
  host.ExpectMessageBox(IDYES, "Do you want to save changes ?");
  host.ExpectFileDialog("");
  mainFrame.SendMessage(WM_CLOSE);
  EXPECT_TRUE(mainFrame.IsCreated());
  EXPECT_EQ(DataModified, 1);
  // DataModified is still 1, but no message box is queued: while printing, the frame must close
  // without asking.
  PrintingActive = 1;
  mainFrame.SendMessage(WM_CLOSE);
  PrintingActive = 0;
  EXPECT_FALSE(mainFrame.IsCreated());
  DataModified = 0;
}

TEST_F(FrameTest, DestroyWritesTheExitSettings) {
  IniFile profile(dir.Path() + "/KM31Win.ini");
  // The profile is attached before the frame is created and destroyed, so the exit settings land
  // in the test's own directory.
  mainFrame.Attach(&doc, &profile);
  MakeModel(2, 1, 1);
  mainFrame.Create();
  // WM_SIZE carries the width in the low word and the height in the high word, so 700 and 600 must
  // come back as CX and CY.
  mainFrame.SendMessage(WM_SIZE, 0, static_cast<LPARAM>(MAKEWPARAM(700, 600)));
  mainFrame.DestroyWindow();
  // The defaults here and below differ from the expected values, so a key that was never written
  // fails the check.
  EXPECT_EQ(profile.GetInt("Initialize", "CX", 0), 700);
  EXPECT_EQ(profile.GetInt("Initialize", "CY", 0), 600);
  EXPECT_EQ(profile.GetInt("End Status", "ProductType", -1), 2);
  EXPECT_EQ(profile.GetInt("End Status", "Freq.Band", -1), 1);
}

// A grid page that knows its topic by its current column.
class GridPage : public PropertyPage, public HelpContextSource {
 public:
  explicit GridPage(int templateId) : PropertyPage(templateId) {}
  // Returns the field as it stands at the moment of the request, which lets the test change the
  // topic while the sheet is open.
  unsigned GetHelpContext() override { return context; }
  unsigned context = 0;
};
const DialogTemplate kPageTemplate = {203, "ST Table 1", "", 9, 0, 100, 60, nullptr, 0};
// Names no control and no context, so the topic can only come from the page.
const HelpInfo kNoControl{};

TEST_F(FrameTest, F1InASheetReachesTheFramesHelpThroughTheActivePage) {
  MakeModel(2);
  mainFrame.Create();
  GridPage page(203);
  page.UseTemplate(&kPageTemplate);
  page.context = 0x1234;
  CPtSheetS sheet("Selectable Tone");
  // The sheet gets the address of a local page, so the page is declared first and outlives it.
  sheet.AddPage(&page);
  sheet.Create();
  sheet.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&kNoControl));
  page.context = 0;  // a column without help opens nothing
  sheet.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&kNoControl));
  // Two requests were sent but one topic is expected: the context of 0 must neither open help nor
  // fall back to another topic.
  EXPECT_EQ(host.HelpContexts(), std::vector<unsigned>{0x1234});
  sheet.DestroyWindow();
}

TEST_F(FrameTest, ConfigureOpensTheConfigurationDialogAndRedrawsTheHeader) {
  MakeModel(2);
  // OK in the dialog may write the port settings back to these globals, so they are kept here and
  // restored at the end.
  const std::string port = ComPort;
  const int baud = BaudIndex;
  // Registers the program's own screens in place of the recording ones from RegisterAll, so the
  // command runs the real dialog.
  RegisterShellScreens(mainFrame);
  EXPECT_TRUE(Update(ID_CONFIGURE).enabled);
  host.ExpectModal(IDD_CONFIG, [](Window& dlg) { dlg.InputClick(IDOK); });
  mainFrame.OnCommand(ID_CONFIGURE, 0);
  EXPECT_EQ(view.calls, std::vector<std::string>{"UpdateStatusLines"});
  EXPECT_EQ(host.ErrorText(), "");
  ComPort = port;
  BaudIndex = baud;
}

}  // namespace

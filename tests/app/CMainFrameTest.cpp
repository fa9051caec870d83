#include <gtest/gtest.h>

#include <functional>

#include "FrameFixture.h"
#include "Inc/CPtSheetS.h"
#include "Inc/HelpContextSource.h"
#include "app/ShellScreens.h"
#include "dialogs/210_serial.h"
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
  std::uint32_t words[7];
};
const MaskRow kMaskRows[] = {
    {"TwoToneMobile", 0, 1, {0xF, 0x5FFF, 0x20FFF, 0x3F, 5, 0x17FFFDF, 3}},
    {"TwoToneHandheld", 2, 1, {0xF, 0x73FF, 0x20FFF, 0x3F, 5, 0x1EFFFFF, 3}},
    {"FiveToneMobile", 0, 0, {0xF, 0x5FFF, 0x3F87F, 0x3F, 5, 0x17FFFDF, 3}},
    {"FiveToneHandheld", 2, 0, {0xF, 0x73FF, 0x3F87F, 0x3F, 5, 0x1EFFFFF, 3}},
};
const int kFirstIds[7] = {32891, 32772, 32791, 32851, 32861, 32821, 32881};
const int kLastIds[7] = {32891, 32787, 32808, 32856, 32863, 32845, 32882};

class CommandMasks : public FrameTest, public ::testing::WithParamInterface<MaskRow> {};
}  // namespace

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
  dtmf.LoadAni(ani, RadioImage);
  ani.aniType = 0;
  dtmf.StoreAni(ani, RadioImage);
  TheOptionState->signallingFamily = static_cast<std::uint8_t>(row.family);
  mainFrame.SelectCommandMaskTable();
  RegisterAll();
  const bool mobile = row.productType == 0;

  for (int w = 0; w < 7; ++w) {
    for (int id = kFirstIds[w]; id <= kLastIds[w]; ++id) {
      const int bit = id - kFirstIds[w];
      std::uint32_t word = row.words[w];
      if (w == 5) {
        const unsigned unit = TheOptionState->unitCode;
        if (mobile) word = (unit == 1 || unit == 6) ? 0x1FFFFDF : 0x1FFF7DF;
        if (!mobile) word &= ~(1u << 19);
      }
      bool expected = (word >> bit) & 1u;
      if (id == 32785) expected = false;            // Field Program: edition F only
      if (id == 32787) expected = false;            // OTAR: no encryption option
      if (id == 32808 && mobile) expected = false;  // Non Standard CTCSS
      EXPECT_EQ(Update(id).enabled, expected) << "command " << id;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FourVariants, CommandMasks, ::testing::ValuesIn(kMaskRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, SpecialEnablingRules) {
  RegisterAll();
  MakeModel(0, 0, 0);
  // Field Program follows edition F whatever its bit.
  EditionF = 3;
  EXPECT_TRUE(Update(32785).enabled);
  EditionF = 2;
  EXPECT_FALSE(Update(32785).enabled);
  // OTAR follows the encryption option bit in every variant.
  RadioImage[3] = 0x02;
  mainFrame.SelectCommandMaskTable();
  EXPECT_TRUE(Update(32787).enabled);
  RadioImage[3] = 0x00;
  mainFrame.SelectCommandMaskTable();
  EXPECT_FALSE(Update(32787).enabled);
  EXPECT_FALSE(Update(32802).enabled);  // MDC1200 without its option bit
  // Without a display: Selectable Tone and DTMF Code.
  EXPECT_FALSE(Update(32792).enabled);
  EXPECT_FALSE(Update(32795).enabled);
  // Modem setting and Hardware Data Initialize need developer mode.
  EXPECT_FALSE(Update(32786).enabled);
  EXPECT_FALSE(Update(32856).enabled);
  DeveloperMode = 1;
  EXPECT_TRUE(Update(32856).enabled);
}

TEST_F(FrameTest, AniColumnFollowsTheAniTypeAtEachUpdate) {
  RegisterAll();
  MakeModel(2);
  DtmfData dtmf;
  AniSetting ani;
  dtmf.LoadAni(ani, RadioImage);
  ani.aniType = 1;
  dtmf.StoreAni(ani, RadioImage);
  EXPECT_FALSE(Update(32831).enabled);
  ani.aniType = 0;
  dtmf.StoreAni(ani, RadioImage);
  EXPECT_TRUE(Update(32831).enabled);
}

TEST_F(FrameTest, ColumnAndFixedColumnChecks) {
  MakeModel(2);
  ItemVisible[2] = 0;
  EXPECT_EQ(Update(32823).check, 0);
  ItemVisible[2] = 1;
  EXPECT_EQ(Update(32823).check, 1);
  FixedColumns = 3;
  EXPECT_EQ(Update(32877).check, 1);
  EXPECT_EQ(Update(32876).check, 0);
  FixedColumns = 0;
}

TEST_F(FrameTest, CommandsWithoutTheirScreenAreDisabledAndSaySo) {
  MakeModel(2);
  EXPECT_FALSE(Update(32774).enabled);
  mainFrame.CreateStatusBar({"", "", "", "", ""});
  mainFrame.SendMessage(WM_SETMESSAGESTRING, 32774);
  EXPECT_EQ(mainFrame.StatusText(0), "Scan Parameters (not available in this version)");
  mainFrame.OnCommand(32774, 0);  // nothing runs, nothing fails
  RegisterAll();
  EXPECT_TRUE(Update(32774).enabled);
  mainFrame.SendMessage(WM_SETMESSAGESTRING, 32774);
  EXPECT_EQ(mainFrame.StatusText(0), "Scan Parameters");
}

namespace {
// A command disabled by a rule; the rule's condition is set up, the prompt
// names it.
struct Disabled {
  const char* name;
  int productType;
  int family;  // 1 2-tone, 0 5-tone
  int lcdType;
  std::function<void()> setUp;
  int id;
  const char* prompt;
};
void PrintTo(const Disabled& d, std::ostream* os) { *os << d.name; }
class DisabledCommands : public FrameTest, public ::testing::WithParamInterface<Disabled> {};

const Disabled kDisabled[] = {
    {"ModemNeedsDeveloperMode", 0, 1, 1, [] {}, 32786, "Modem setting (developer mode only)"},
    {"HardwareInitNeedsDeveloperMode", 0, 1, 1, [] {}, 32856,
     "Initialize the hardware data of the radio (developer mode only)"},
    {"ExtMicColumnNeedsDeveloperMode", 0, 1, 1, [] {}, 32840, "Ext Mic (developer mode only)"},
    {"ExtMicColumnIsForMobiles", 2, 1, 1, [] { DeveloperMode = 1; }, 32840,
     "Ext Mic (mobile radios only)"},
    {"DsubIsForMobiles", 2, 1, 1, [] {}, 32782, "DSUB-15 (mobile radios only)"},
    {"PowerSaveColumnIsForHandhelds", 0, 1, 1, [] {}, 32826, "Power Save (handheld radios only)"},
    {"CtcssIsForHandhelds", 0, 1, 1, [] {}, 32808, "Non Standard CTCSS (handheld radios only)"},
    {"TwoToneTableIsForTwoTone", 0, 0, 1, [] {}, 32798, "2-Tone Table (2-tone signalling only)"},
    {"SelectableToneNeedsADisplay", 0, 1, 0, [] {}, 32792,
     "Selectable Tone (radios with a display only)"},
    {"DtmfCodeWithoutKeypadMic", 0, 1, 1, [] { fsetKeypadMic(RadioImage, 1); }, 32795,
     "DTMF Code (keypad microphone disabled)"},
    {"Mdc1200NotForThisModel", 0, 1, 1, [] { RadioImage[3] = 0; }, 32802,
     "MDC1200 (not for this model)"},
    {"OtarNeedsEncryption", 0, 1, 1, [] { RadioImage[3] = 0; }, 32787,
     "OTAR Setting (needs the P25 encryption option)"},
    {"FieldProgramIsEditionF", 2, 1, 1, [] {}, 32785, "Field Program (edition F only)"},
    {"AniColumnWithMdc1200Ani", 0, 1, 1,
     [] {
       DtmfData dtmf;
       AniSetting ani;
       dtmf.LoadAni(ani, RadioImage);
       ani.aniType = 1;
       dtmf.StoreAni(ani, RadioImage);
     },
     32831, "ANI (the ANI type is MDC1200)"},
};
}  // namespace

TEST_P(DisabledCommands, SayWhyInTheStatusBar) {
  const Disabled& d = GetParam();
  RegisterAll();
  MakeModel(d.productType, 0, d.lcdType);
  TheOptionState->signallingFamily = static_cast<std::uint8_t>(d.family);
  d.setUp();
  mainFrame.SelectCommandMaskTable();
  mainFrame.CreateStatusBar({"", "", "", "", ""});
  EXPECT_FALSE(Update(d.id).enabled);
  mainFrame.SendMessage(WM_SETMESSAGESTRING, static_cast<WPARAM>(d.id));
  EXPECT_EQ(mainFrame.StatusText(0), d.prompt);
}
INSTANTIATE_TEST_SUITE_P(Rules, DisabledCommands, ::testing::ValuesIn(kDisabled),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct AfterStep {
  const char* name;
  int id;
  int result;
  const char* viewCall;  // "" none
};
const AfterStep kAfterSteps[] = {
    {"Scanning", 32774, IDOK, ""},
    {"OptionRebuilds", 32773, IDCANCEL, "RefreshAll"},
    {"MarketingOk", 32779, IDOK, "RefreshAll"},
    {"MarketingCancel", 32779, IDCANCEL, ""},
    {"Miscellaneous", 32780, IDCANCEL, "RefreshAll"},
    {"Password", 32781, IDCANCEL, "UpdateStatusLines"},
    {"Dsub", 32782, IDOK, "UpdateStatusLines"},
    {"Sqc", 32783, IDOK, "UpdateStatusLines"},
    {"AniOk", 32793, IDOK, "RefreshAll"},
    {"AniCancel", 32793, IDCANCEL, ""},
    {"PagingCode", 32796, IDCANCEL, "RefreshAll"},
    {"TwoToneDecode", 32800, IDOK, ""},
    {"Mdc1200", 32802, IDCANCEL, "RefreshAll"},
    {"ChannelAllocationOk", 32861, IDOK, "RefreshAll"},
    {"P25SystemCancel", 32863, IDCANCEL, ""},
    {"ConfigureOk", 32891, IDOK, "UpdateStatusLines"},
    {"VisibleOk", 32860, IDOK, "RefreshAll"},
    {"ColorOfLineOk", 32873, IDOK, "PaintCurrentRow"},
    {"ColorOfLineCancel", 32873, IDCANCEL, ""},
};
class ScreenCommands : public FrameTest, public ::testing::WithParamInterface<AfterStep> {};
}  // namespace

TEST_P(ScreenCommands, RefreshTheViewAsTheCommandSays) {
  const AfterStep& step = GetParam();
  MakeModel(2);
  RegisterAll(step.result);
  mainFrame.OnCommand(step.id, 0);
  EXPECT_EQ(runs[step.id], 1);
  const std::vector<std::string> expected =
      *step.viewCall ? std::vector<std::string>{step.viewCall} : std::vector<std::string>{};
  EXPECT_EQ(view.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(AfterSteps, ScreenCommands, ::testing::ValuesIn(kAfterSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, ScreensWorkOnTheStoredModelAndTheFrameDecodesTheirChanges) {
  MakeModel(2);
  // A model change not yet in the image reaches the screen.
  TheChannelTable->groupTags[0] = "EDITED";
  std::string seen;
  mainFrame.RegisterScreen(32784, [&](ScreenRun& run) {
    ChannelTable fromImage;
    fromImage.LoadFromImage(run.image);
    seen = fromImage.groupTags[0];
    TheChannelTable->groupTags[0] = "NOTSTORED";
    run.result = IDOK;
  });
  mainFrame.OnCommand(32784, 0);
  EXPECT_EQ(seen.substr(0, 6), "EDITED");
  // The frame decoded the image again: the screen's stray change is gone.
  EXPECT_EQ(TheChannelTable->groupTags[0].substr(0, 6), "EDITED");
}

TEST_F(FrameTest, KeyFunctionVariantByKindDisplayAndKeypadMicrophone) {
  int variant = 0;
  mainFrame.RegisterScreen(32777, [&](ScreenRun& run) { variant = run.variant; });
  const struct {
    int productType, lcd, mic, variant;
  } rows[] = {{2, 0, 0, 1}, {0, 1, 1, 2}, {0, 0, 0, 3}, {0, 0, 1, 4}};
  for (auto r : rows) {
    MakeModel(r.productType, 0, r.lcd);
    TheRadioSetup->lcdType = static_cast<std::uint8_t>(r.lcd);
    fsetKeypadMic(RadioImage, static_cast<unsigned>(r.mic));
    mainFrame.RunScreenCommand(32777);
    EXPECT_EQ(variant, r.variant) << "product " << r.productType << " lcd " << r.lcd;
  }
}

TEST_F(FrameTest, ViewCommandsGoToTheView) {
  MakeModel(2);
  for (int id : {32821, 32874, 57607, 57634, 57637}) mainFrame.OnCommand(id, 0);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"command 32821", "command 32874", "command 57607",
                                                  "command 57634", "command 57637"}));
}

TEST_F(FrameTest, HelpRouting) {
  MakeModel(2);
  view.helpContext = 305;
  mainFrame.OnCommand(57670, 0);  // F1 on the main window: the grid column
  const HelpInfo overControl{2010, 0x806607DA};
  const HelpInfo inView{};
  mainFrame.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&overControl));
  mainFrame.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&inView));
  mainFrame.WinHelp(0x18067, 1);
  mainFrame.WinHelp(0x200E5, 1);  // tuning dialogs have no help
  mainFrame.WinHelp(0x20066, 1);
  mainFrame.OnCommand(32881, 0);
  EXPECT_EQ(host.HelpContexts(),
            (std::vector<unsigned>{305, 0x806607DA, 305, 1000, 0x20066, 98385}));
  // Shift+F1 is swallowed; F1 alone goes on.
  Msg shiftF1{&mainFrame, 0, WM_KEYDOWN, VK_F1, MOD_SHIFT};
  Msg f1{&mainFrame, 0, WM_KEYDOWN, VK_F1, 0};
  EXPECT_TRUE(mainFrame.PreTranslateMessage(shiftF1));
  EXPECT_FALSE(mainFrame.PreTranslateMessage(f1));
}

TEST_F(FrameTest, ClockPaneText) {
  EXPECT_EQ(CMainFrame::ClockText(9, 5), " 9:05");
  EXPECT_EQ(CMainFrame::ClockText(23, 59), " 23:59");
}

TEST_F(FrameTest, TitleFollowsTheDocument) {
  mainFrame.TitleChanged("radio.K31");
  EXPECT_EQ(mainFrame.GetWindowText().substr(0, 12), "radio.K31 - ");
}

TEST_F(FrameTest, CloseAsksToSaveOnlyWithChangesAndNotWhilePrinting) {
  MakeModel(2);
  mainFrame.Create();
  DataModified = 1;
  host.ExpectMessageBox(IDCANCEL, "Do you want to save changes ?");
  mainFrame.SendMessage(WM_CLOSE);
  EXPECT_TRUE(mainFrame.IsCreated());
  // Yes, then the Save As dialog cancelled: nothing is lost, the run goes on.
  host.ExpectMessageBox(IDYES, "Do you want to save changes ?");
  host.ExpectFileDialog("");
  mainFrame.SendMessage(WM_CLOSE);
  EXPECT_TRUE(mainFrame.IsCreated());
  EXPECT_EQ(DataModified, 1);
  PrintingActive = 1;
  mainFrame.SendMessage(WM_CLOSE);
  PrintingActive = 0;
  EXPECT_FALSE(mainFrame.IsCreated());
  DataModified = 0;
}

TEST_F(FrameTest, DestroyWritesTheExitSettings) {
  IniFile profile(dir.Path() + "/KM31Win.ini");
  mainFrame.Attach(&doc, &profile);
  MakeModel(2, 1, 1);
  mainFrame.Create();
  mainFrame.SendMessage(WM_SIZE, 0, static_cast<LPARAM>(MAKEWPARAM(700, 600)));
  mainFrame.DestroyWindow();
  EXPECT_EQ(profile.GetInt("Initialize", "CX", 0), 700);
  EXPECT_EQ(profile.GetInt("Initialize", "CY", 0), 600);
  EXPECT_EQ(profile.GetInt("End Status", "ProductType", -1), 2);
  EXPECT_EQ(profile.GetInt("End Status", "Freq.Band", -1), 1);
}

namespace {
// A grid page that knows its topic by its current column.
class GridPage : public PropertyPage, public HelpContextSource {
 public:
  explicit GridPage(int templateId) : PropertyPage(templateId) {}
  unsigned GetHelpContext() override { return context; }
  unsigned context = 0;
};
const DialogTemplate kPageTemplate = {203, "ST Table 1", "", 9, 0, 100, 60, nullptr, 0};
const HelpInfo kNoControl{};
}  // namespace

TEST_F(FrameTest, F1InASheetReachesTheFramesHelpThroughTheActivePage) {
  MakeModel(2);
  mainFrame.Create();
  GridPage page(203);
  page.UseTemplate(&kPageTemplate);
  page.context = 0x1234;
  CPtSheetS sheet("Selectable Tone");
  sheet.AddPage(&page);
  sheet.Create();
  sheet.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&kNoControl));
  page.context = 0;  // a column without help opens nothing
  sheet.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&kNoControl));
  EXPECT_EQ(host.HelpContexts(), std::vector<unsigned>{0x1234});
  sheet.DestroyWindow();
}

TEST_F(FrameTest, ConfigureOpensTheConfigurationDialogAndRedrawsTheHeader) {
  MakeModel(2);
  const std::string port = ComPort;
  const int baud = BaudIndex;
  RegisterShellScreens(mainFrame);
  EXPECT_TRUE(Update(32891).enabled);
  host.ExpectModal(IDD_CONFIG, [](Window& dlg) { dlg.InputClick(IDOK); });
  mainFrame.OnCommand(32891, 0);
  EXPECT_EQ(view.calls, std::vector<std::string>{"UpdateStatusLines"});
  EXPECT_EQ(host.ErrorText(), "");
  ComPort = port;
  BaudIndex = baud;
}

/*
 * Tests the emergency settings screen: what an edit stores, which fields a radio kind enables, and
 * how some fields depend on the channel and LED choices. Scripts work the screen by list choices
 * and typed entries, and the image is then compared with one built by changing EmergencyData
 * directly. The edit rows run twice, once ended by OK and once by Cancel. Tests that need a
 * special starting state write it into the image before the screen opens.
 */
#include <gtest/gtest.h>

#include "CommonScreenTest.h"
#include "common/CCmEmergency.h"
#include "model/ChannelTable.h"
#include "model/EmergencyData.h"

namespace {
using E = EmergencyData;

// A user step: choose a list item by its text, or type into an entry field.
struct ChoiceStep {
  int id;
  const char* choice;
  // Set for an entry field, where choice is null. The default lets a list step give just two
  // values.
  const char* typed = nullptr;
};
class EmergencyScreen : public ScreenTest {
 protected:
  // The typed text decides the way in. Without it choice must be set, because Choose takes a
  // std::string and that may not be made from a null pointer.
  static void Do(Window& w, const ChoiceStep& s) {
    if (s.typed)
      Type(w, s.id, s.typed);
    else
      Choose(w, s.id, s.choice);
  }
  int RunEmergency(const std::function<void(Window&)>& script) {
    CCmEmergency screen;
    return Run(screen, script);
  }
  // The data set with channel 2 in use beside channel 1.
  void NewDocumentOf(const Kind& kind) {
    NewDocument(kind.band, kind.productType, kind.lcdType);
    // Index 1 is channel 2, the one the DirectChannel row types in.
    TheChannelTable->records[1].flags |= 1;
    StoreModelToImage();
    LoadModelFromImage();
  }
  void UseImage(const std::vector<std::uint8_t>& image) {
    // Replaces the image only; models already loaded keep their values. The copy has no bounds
    // check, so the image must not be longer than RadioImage, which holds for one derived from
    // Image().
    std::copy(image.begin(), image.end(), RadioImage);
  }
};

struct EmergencyEdit {
  const char* name;
  Kind kind;
  // Done in order, since a step can enable the field of the next one, as DIRECT does for the
  // channel number.
  std::vector<ChoiceStep> steps;
  std::function<void(E&)> change;
};

class EmergencyEdits : public EmergencyScreen,
                       public ::testing::WithParamInterface<EmergencyEdit> {};

TEST_P(EmergencyEdits, OkStoresExactlyTheEditedFields) {
  const EmergencyEdit& c = GetParam();
  NewDocumentOf(c.kind);
  const auto before = Image();
  EXPECT_EQ(RunEmergency([&c](Window& w) {
              for (const ChoiceStep& s : c.steps) Do(w, s);
              PressOk(w);
            }),
            IDOK);
  // Built from the bytes before the run, so a stray change to some other field shows up as a
  // differing offset.
  const auto expected = WithModel<E>(before, c.change);
  EXPECT_NE(expected, before) << "the steps must change something";
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

TEST_P(EmergencyEdits, CancelStoresNothing) {
  const EmergencyEdit& c = GetParam();
  NewDocumentOf(c.kind);
  const auto before = Image();
  RunEmergency([&c](Window& w) {
    for (const ChoiceStep& s : c.steps) Do(w, s);
    PressCancel(w);
  });
  EXPECT_EQ(Image(), before);
}

const Kind kMobile{0, 0, 1}, kHandheld{0, 2, 1};
// The time fields hold codes and not the times themselves: 150 mins, 160 secs, 75 secs and 80 Min
// are each stored as 15 in their own field, while a key hold of 3 secs is 3. Letters typed into
// the DTMF code are stored as capitals, so 12a*#D becomes 12A*#D.
const EmergencyEdit kEmergencyEdits[] = {
    {"AfMuteEnable", kMobile, {{IDC_EMG_AF_MUTE, "Enable"}}, [](E& e) { e.audioMute = 1; }},
    {"LcdEnable", kMobile, {{IDC_EMG_LCD, "Enable"}}, [](E& e) { e.emgLcd = 1; }},
    {"MicEnable", kMobile, {{IDC_EMG_MIC, "Enable"}}, [](E& e) { e.emgMic = 1; }},
    {"KeyInhibitEnable", kMobile, {{IDC_EMG_KEY_INH, "Enable"}}, [](E& e) { e.emgKeyInhibit = 1; }},
    {"DspEnable", kMobile, {{IDC_EMG_DSP, "Enable"}}, [](E& e) { e.emgDsp = 1; }},
    {"Time150", kMobile, {{IDC_EMG_TIME, "150 mins"}}, [](E& e) { e.emgTime = 15; }},
    {"RxTime160", kMobile, {{IDC_EMG_RX_TIME, "160 secs"}}, [](E& e) { e.emgRxTime = 15; }},
    {"TxTime75", kMobile, {{IDC_EMG_TX_TIME, "75 secs"}}, [](E& e) { e.emgTxTime = 15; }},
    {"KeyHold3", kMobile, {{IDC_EMG_KEY_HOLD, "3 secs"}}, [](E& e) { e.emgKeyHoldTime = 3; }},
    {"DtmfCode",
     kMobile,
     {{IDC_EMG_DTMF_CODE, nullptr, "12a*#D"}},
     [](E& e) { e.dtmfCode = "12A*#D"; }},
    {"DirectChannel",
     kHandheld,
     {{IDC_EMG_CHANNEL, "DIRECT"}, {IDC_EMG_CHANNEL_NO, nullptr, "2"}},
     [](E& e) {
       // Channel and group both count from 1 here, unlike the direct channel screen, which stores
       // them from 0. The group is not typed but follows from the channel.
       e.emgChannelSel = 1;
       e.emgCurrent = 0;
       e.emgChannel = 2;
       e.emgGroup = static_cast<std::uint8_t>(GroupOfOrdinal(2));
     }},
    {"CurrentChannel",
     kHandheld,
     {{IDC_EMG_CHANNEL, "Current"}},
     [](E& e) {
       // Current has no selector value of its own: the selector is 0 and a separate flag is set,
       // whereas DIRECT clears that flag.
       e.emgChannelSel = 0;
       e.emgCurrent = 1;
     }},
    {"LedYellowMode2Bright",
     kHandheld,
     {{IDC_EMG_LED, "Enable"},
      {IDC_EMG_LED_COLOR, "Yellow"},
      {IDC_EMG_LED_BLINK, "Mode2"},
      {IDC_EMG_LED_BRIGHT, "Bright"}},
     [](E& e) {
       // One colour choice sets three fields, as yellow is made of green and red without blue. The
       // LED is enabled first because blink, colour and brightness are disabled while it is off.
       e.emgLed = 1;
       e.ledColorBlue = 0;
       e.ledColorGreen = 1;
       e.ledColorRed = 1;
       e.ledBlinkMode = 2;
       e.ledBright = 1;
     }},
    {"LoneWorker80",
     kHandheld,
     {{IDC_EMG_LONE_WORKER, "80 Min"}},
     [](E& e) { e.loneWorkerTimer = 15; }},
    {"SilentOn", kHandheld, {{IDC_EMG_SILENT, "On"}}, [](E& e) { e.emgSilent = 1; }},
};
INSTANTIATE_TEST_SUITE_P(Rows, EmergencyEdits, ::testing::ValuesIn(kEmergencyEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- Enabling by radio kind and display -------------------------------------

struct EmergencyEnabling {
  const char* name;
  Kind kind;
  // Compared element by element, so the ids must stand in the order in which the test collects
  // them: first the run of ids going up, then the channel number and the DTMF code.
  std::vector<int> disabled;  // every other field is enabled
};

class EmergencyEnablings : public EmergencyScreen,
                           public ::testing::WithParamInterface<EmergencyEnabling> {};

TEST_P(EmergencyEnablings, FollowTheRadioKindAndDisplay) {
  const EmergencyEnabling& c = GetParam();
  // Both developer modes share one expected list, so the mode must make no difference to the
  // enabling.
  for (int developer : {0, 1}) {
    NewDocument(c.kind.band, c.kind.productType, c.kind.lcdType);
    DeveloperMode = developer;
    RunEmergency([&c](Window& w) {
      std::vector<int> disabled;
      // Relies on the ids from IDC_EMG_CHANNEL to IDC_EMG_RX_FLASH following one another without a
      // gap; the two entry fields are asked for separately.
      for (int id = IDC_EMG_CHANNEL; id <= IDC_EMG_RX_FLASH; ++id)
        if (!w.Item(id).IsWindowEnabled()) disabled.push_back(id);
      for (int id : {IDC_EMG_CHANNEL_NO, IDC_EMG_DTMF_CODE})
        if (!w.Item(id).IsWindowEnabled()) disabled.push_back(id);
      EXPECT_EQ(disabled, c.disabled);
      PressCancel(w);
    });
  }
}

// The default data sets keep Emergency LED off and the channel on "Pri".
const EmergencyEnabling kEmergencyEnablings[] = {
    {"Mobile",
     {0, 0, 1},
     {IDC_EMG_LED_BLINK, IDC_EMG_LED_COLOR, IDC_EMG_LED_BRIGHT, IDC_EMG_LONE_WORKER, IDC_EMG_SILENT,
      IDC_EMG_RX_FLASH, IDC_EMG_CHANNEL_NO}},
    {"HandheldWithDisplay",
     {0, 2, 1},
     {IDC_EMG_LED_BLINK, IDC_EMG_LED_COLOR, IDC_EMG_LED_BRIGHT, IDC_EMG_RX_FLASH,
      IDC_EMG_CHANNEL_NO}},
    {"HandheldWithoutDisplay",
     {0, 3, 0},
     {IDC_EMG_LCD, IDC_EMG_LED_BLINK, IDC_EMG_LED_COLOR, IDC_EMG_LED_BRIGHT, IDC_EMG_DSP,
      IDC_EMG_RX_FLASH, IDC_EMG_CHANNEL_NO}},
};
INSTANTIATE_TEST_SUITE_P(Kinds, EmergencyEnablings, ::testing::ValuesIn(kEmergencyEnablings),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(EmergencyScreen, DirectAndLedEnableTheirDependentFieldsOnAHandheld) {
  NewDocument(0, 2, 1);
  RunEmergency([](Window& w) {
    Choose(w, IDC_EMG_CHANNEL, "DIRECT");
    EXPECT_TRUE(w.Item(IDC_EMG_CHANNEL_NO).IsWindowEnabled());
    // Moving away from DIRECT must disable the number again, so the field has to follow each new
    // choice and not just the first.
    Choose(w, IDC_EMG_CHANNEL, "Current");
    EXPECT_FALSE(w.Item(IDC_EMG_CHANNEL_NO).IsWindowEnabled());
    Choose(w, IDC_EMG_LED, "Enable");
    for (int id : {IDC_EMG_LED_BLINK, IDC_EMG_LED_COLOR, IDC_EMG_LED_BRIGHT})
      EXPECT_TRUE(w.Item(id).IsWindowEnabled()) << id;
    PressCancel(w);
  });
}

TEST_F(EmergencyScreen, AMobileOffersPriAndHomeAndShowsTheHomeChannel) {
  NewDocument(0, 0, 1);
  RunEmergency([](Window& w) {
    EXPECT_EQ(ListTexts(w, IDC_EMG_CHANNEL), (std::vector<std::string>{"Pri", "Home"}));
    Choose(w, IDC_EMG_CHANNEL, "Home");
    // The test reads the home channel from the image itself, so it does not depend on what number
    // the default data set holds.
    E e;
    e.LoadFromImage(RadioImage);
    char text[32];
    // Both numbers are padded on the right: channel 12 in group 3 reads "12  (Group 3 )".
    std::snprintf(text, sizeof text, "%-3d (Group %-2d)", e.homeChannel, e.homeGroup);
    EXPECT_EQ(w.GetDlgItemText(IDC_EMG_CHANNEL_NO), text);
    EXPECT_FALSE(w.Item(IDC_EMG_CHANNEL_NO).IsWindowEnabled());
    PressCancel(w);
  });
}

struct ChannelEntry {
  const char* name;
  const char* typed;
  bool taken;
};

class EmergencyChannelEntries : public EmergencyScreen,
                                public ::testing::WithParamInterface<ChannelEntry> {};

TEST_P(EmergencyChannelEntries, TakeOnlyAChannelInUse) {
  const ChannelEntry& c = GetParam();
  NewDocument(0, 2, 1);
  // Starting from channel 2 makes a taken entry visible: 0 and 1 both change the channel to 1,
  // while a refused entry leaves the 2.
  UseImage(WithModel<E>(Image(), [](E& e) {
    e.emgChannelSel = 1;
    e.emgChannel = 2;
    e.emgGroup = static_cast<std::uint8_t>(GroupOfOrdinal(2));
  }));
  const auto before = Image();
  RunEmergency([&c](Window& w) {
    Type(w, IDC_EMG_CHANNEL_NO, c.typed);
    PressOk(w);
  });
  // The images must be equal exactly when the entry is refused.
  EXPECT_EQ(Image() == before, !c.taken);
  EXPECT_EQ(DataModified, 1) << "taken or not";
  E e;
  e.LoadFromImage(RadioImage);
  EXPECT_EQ(e.emgChannel, c.taken ? 1 : 2);
}

// The default handheld data set uses channels 1-16 of group 1.
const ChannelEntry kChannelEntries[] = {
    {"ZeroIsTheFirst", "0", true},
    {"First", "1", true},
    {"BeyondTheChannels", "500", false},
    {"NotInUse", "17", false},
};
INSTANTIATE_TEST_SUITE_P(Entries, EmergencyChannelEntries, ::testing::ValuesIn(kChannelEntries),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(EmergencyScreen, LedColourBitsSelectTheirItem) {
  NewDocument(0, 2, 1);
  // Green and red without blue is the pattern that the edit row for Yellow stores; here it is read
  // back.
  UseImage(WithModel<E>(Image(), [](E& e) {
    e.ledColorGreen = 1;
    e.ledColorRed = 1;
    e.ledColorBlue = 0;
  }));
  RunEmergency([](Window& w) {
    EXPECT_EQ(Shown(w, IDC_EMG_LED_COLOR), "Yellow");
    PressCancel(w);
  });
  UseImage(WithModel<E>(Image(), [](E& e) { e.ledColorGreen = e.ledColorRed = 0; }));
  RunEmergency([](Window& w) {
    // With no colour bit set, no item fits and the list stays without a selection instead of
    // falling back to its first item.
    EXPECT_EQ(w.Item(IDC_EMG_LED_COLOR).GetCurSel(), -1);
    PressCancel(w);
  });
}

TEST_F(EmergencyScreen, NothingCanBePastedIntoTheDtmfCode) {
  NewDocument(0, 0, 1);
  const auto before = Image();
  host.SetClipboardText("xyz");
  RunEmergency([](Window& w) {
    // Read from the screen and not written out here, so the check holds for whatever code the data
    // set starts with.
    const std::string shown = w.GetDlgItemText(IDC_EMG_DTMF_CODE);
    w.InputFocus(IDC_EMG_DTMF_CODE);
    w.InputKey(VK_RETURN);
    // 0x16 is the character that Ctrl+V produces.
    w.InputChar(0x16, MOD_CONTROL);
    w.InputKey(VK_RETURN);
    EXPECT_EQ(w.GetDlgItemText(IDC_EMG_DTMF_CODE), shown);
    // Ending with OK also catches a paste that the field did not show but that would have been
    // stored.
    PressOk(w);
  });
  EXPECT_EQ(Image(), before);
}
}  // namespace

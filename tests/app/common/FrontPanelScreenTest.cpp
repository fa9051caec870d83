/*
 * Tests the front panel screen: what a choice stores, which rows a radio kind can use, and what
 * the lists offer. The edit rows run once with OK and once with Cancel, and the image is compared
 * with one built through KeyFunctions. The offers depend on the band, the option unit, the
 * assigned keys and the choice made for the other LED. Key assignments are put into the image
 * before the screen opens, while band, unit and priorities are set in the model.
 */
#include <gtest/gtest.h>

#include "CommonScreenTest.h"
#include "common/CCmFrontPanel.h"
#include "model/ChannelTable.h"
#include "model/KeyFunctions.h"
#include "model/OptionState.h"
#include "model/RadioSetup.h"

namespace {
using K = KeyFunctions;

class FrontPanelScreen : public ScreenTest {
 protected:
  int RunFrontPanel(const std::function<void(Window&)>& script) {
    CCmFrontPanel screen;
    return Run(screen, script);
  }
};

struct FrontPanelEdit {
  const char* name;
  Kind kind;
  int id;
  const char* choice;
  std::function<void(K&)> change;
};

class FrontPanelEdits : public FrontPanelScreen,
                        public ::testing::WithParamInterface<FrontPanelEdit> {};

TEST_P(FrontPanelEdits, OkStoresExactlyTheChosenField) {
  const FrontPanelEdit& c = GetParam();
  NewDocument(c.kind.band, c.kind.productType, c.kind.lcdType);
  const auto before = Image();
  EXPECT_EQ(RunFrontPanel([&c](Window& w) {
              Choose(w, c.id, c.choice);
              PressOk(w);
            }),
            IDOK);
  // The change is applied to the snapshot, so anything the screen stored beyond the chosen field
  // shows up as a differing offset.
  const auto expected = WithModel<K>(before, c.change);
  EXPECT_NE(expected, before) << "the choice must change something";
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

TEST_P(FrontPanelEdits, CancelStoresNothing) {
  const FrontPanelEdit& c = GetParam();
  NewDocument(c.kind.band, c.kind.productType, c.kind.lcdType);
  const auto before = Image();
  EXPECT_EQ(RunFrontPanel([&c](Window& w) {
              Choose(w, c.id, c.choice);
              PressCancel(w);
            }),
            IDCANCEL);
  EXPECT_EQ(Image(), before);
}

const Kind kMobileLcd{0, 0, 1}, kMobileNoLcd{0, 0, 0}, kHandheldLcd{0, 2, 1};
// Some rows run against intuition. The set mode field is a lock, so Disable stores 1. The LED
// lists are crossed with the array: IDC_FP_LED_P2 goes with panelLed[0] and IDC_FP_LED_P1 with
// panelLed[1]. The key hold time is a code, 3 for 650 msecs.
const FrontPanelEdit kFrontPanelEdits[] = {
    {"SetModeDisable", kMobileLcd, IDC_FP_SET_MODE, "Disable", [](K& k) { k.setModeLock = 1; }},
    {"PttLockOn", kMobileLcd, IDC_FP_PTT_LOCK, "On", [](K& k) { k.pttLock = 1; }},
    {"KeyLockOff", kMobileLcd, IDC_FP_KEY_LOCK, "Off", [](K& k) { k.keyLock = 0; }},
    {"FirstLedMon", kMobileNoLcd, IDC_FP_LED_P2, "MON", [](K& k) { k.panelLed[0] = 1; }},
    {"SecondLedHome", kMobileNoLcd, IDC_FP_LED_P1, "HOME", [](K& k) { k.panelLed[1] = 8; }},
    {"RotaryGroup", kHandheldLcd, IDC_FP_ROTARY, "Group", [](K& k) { k.rotarySwitchMode = 1; }},
    {"DialLockOff", kHandheldLcd, IDC_FP_DIAL_LOCK, "Off", [](K& k) { k.dialLock = 0; }},
    {"KeyHold650", kHandheldLcd, IDC_FP_KEY_HOLD, "650 msecs", [](K& k) { k.keyHoldTime = 3; }},
};
INSTANTIATE_TEST_SUITE_P(Rows, FrontPanelEdits, ::testing::ValuesIn(kFrontPanelEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- Which rows can be used, by radio kind and display ----------------------

struct FrontPanelEnabling {
  const char* name;
  Kind kind;
  unsigned combos;  // bit i: combo 2200 + i enabled
  unsigned labels;  // bit i: label 2210 + i enabled
};

class FrontPanelEnablings : public FrontPanelScreen,
                            public ::testing::WithParamInterface<FrontPanelEnabling> {};

TEST_P(FrontPanelEnablings, RowsFollowTheRadioKindAndDisplay) {
  const FrontPanelEnabling& c = GetParam();
  // The same masks are expected in both developer modes, so the mode must not change a row.
  for (int developer : {0, 1}) {
    NewDocument(c.kind.band, c.kind.productType, c.kind.lcdType);
    DeveloperMode = developer;
    RunFrontPanel([&c](Window& w) {
      for (int i = 0; i < 8; ++i) {
        // Adding i to the first id needs the eight combos, and likewise the eight labels, to have
        // consecutive ids. The shift binds tighter than the &, so bit i is taken out before it is
        // compared.
        EXPECT_EQ(w.Item(IDC_FP_SET_MODE + i).IsWindowEnabled(), (c.combos >> i & 1u) != 0)
            << "combo " << IDC_FP_SET_MODE + i;
        EXPECT_EQ(w.Item(IDC_FP_LABEL_FIRST + i).IsWindowEnabled(), (c.labels >> i & 1u) != 0)
            << "label " << IDC_FP_LABEL_FIRST + i;
      }
      PressCancel(w);
    });
  }
}

// 0x15 is binary 10101: combos 2200, 2202 and 2204 are enabled and the other five are not. In the
// last row the masks differ in bits 6 and 7, so labels 2216 and 2217 are enabled although their
// combos are disabled.
const FrontPanelEnabling kFrontPanelEnablings[] = {
    {"MobileWithDisplay", {0, 0, 1}, 0x15, 0x15},
    {"MobileWithoutDisplay", {0, 0, 0}, 0xD4, 0xD4},
    {"HandheldWithDisplay", {0, 2, 1}, 0x3F, 0x3F},
    {"HandheldWithoutDisplay", {0, 3, 0}, 0x3E, 0xFE},
};
INSTANTIATE_TEST_SUITE_P(Kinds, FrontPanelEnablings, ::testing::ValuesIn(kFrontPanelEnablings),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- What the lists offer ---------------------------------------------------

TEST_F(FrontPanelScreen, AnLedFunctionTakenByOneLedLeavesTheOther) {
  NewDocument(0, 0, 0);
  RunFrontPanel([](Window& w) {
    // Shows that MON was on offer to begin with; otherwise its absence further down would prove
    // nothing.
    EXPECT_TRUE(Lists(w, IDC_FP_LED_P1, "MON"));
    Choose(w, IDC_FP_LED_P2, "MON");
    // The first LED list is read once it has the focus, after the other has taken MON. The list
    // that holds MON must still offer it.
    w.InputFocus(IDC_FP_LED_P1);
    EXPECT_FALSE(Lists(w, IDC_FP_LED_P1, "MON"));
    EXPECT_TRUE(Lists(w, IDC_FP_LED_P2, "MON"));
    PressCancel(w);
  });
}

struct LedOffer {
  const char* name;
  int band;
  int unit;
  const char* function;
  bool offered;
};

class FrontPanelLedOffers : public FrontPanelScreen,
                            public ::testing::WithParamInterface<LedOffer> {};

TEST_P(FrontPanelLedOffers, FollowTheOptionUnitAndBand) {
  const LedOffer& c = GetParam();
  NewDocument(0, 0, 0);
  // The low bands have no data set of their own: the VHF set on band 4 or 5.
  TheRadioSetup->band = static_cast<std::uint8_t>(c.band);
  // Band and unit are changed in the model only, after the document is made and before the screen
  // opens, so the offers have to follow the model.
  TheOptionState->unitCode = static_cast<std::uint8_t>(c.unit);
  RunFrontPanel([&c](Window& w) {
    EXPECT_EQ(Lists(w, IDC_FP_LED_P1, c.function), c.offered);
    EXPECT_EQ(Lists(w, IDC_FP_LED_P2, c.function), c.offered);
    PressCancel(w);
  });
}

// The NB rows keep the unit at 0 and the Encryption and REC/PLAY rows keep the band at 0, so a
// single value decides each offer.
const LedOffer kLedOffers[] = {
    {"EncryptionWithUnit1", 0, 1, "Encryption", true},
    {"NoEncryptionWithUnit2", 0, 2, "Encryption", false},
    {"RecPlayWithAnyUnit", 0, 3, "REC/PLAY", true},
    {"NoRecPlayWithoutUnit", 0, 0, "REC/PLAY", false},
    {"NoiseBlankerOnBand4", 4, 0, "NB", true},
    {"NoiseBlankerOnBand5", 5, 0, "NB", true},
    {"NoNoiseBlankerOnVhf", 0, 0, "NB", false},
};
INSTANTIATE_TEST_SUITE_P(Functions, FrontPanelLedOffers, ::testing::ValuesIn(kLedOffers),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(FrontPanelScreen, AGroupKeyLeavesOnlyChannelForTheRotarySwitch) {
  NewDocument(0, 2, 1);
  auto image = WithModel<K>(Image(), [](K& k) {
    // Mode 1 is Group, so starting from 0 leaves no chosen Group that the list might have to keep.
    k.rotarySwitchMode = 0;
    k.handheldKeys[0] = 10;  // Group Up
  });
  std::copy(image.begin(), image.end(), RadioImage);
  RunFrontPanel([](Window& w) {
    EXPECT_EQ(ListTexts(w, IDC_FP_ROTARY), std::vector<std::string>{"Channel"});
    PressCancel(w);
  });
}

TEST_F(FrontPanelScreen, OkWithADualWatchKeyAndNoPriorityGroupRemindsAndStores) {
  NewDocument(0, 2, 1);
  auto image = WithModel<K>(Image(), [](K& k) { k.handheldKeys[0] = K::kDualWatch; });
  std::copy(image.begin(), image.end(), RadioImage);
  // Every group is cleared, as the reminder is for a dual watch key without a priority group.
  for (int g = 0; g < kGroups; ++g) TheChannelTable->priority[g] = 0;
  // The message box and its answer are announced before the run, because it comes up while OK is
  // being handled.
  host.ExpectMessageBoxId(IDOK, 54);
  EXPECT_EQ(RunFrontPanel([](Window& w) {
              Choose(w, IDC_FP_KEY_HOLD, "300 msecs");
              PressOk(w);
            }),
            IDOK);
  EXPECT_EQ(host.MessageBoxes().size(), 1u);
  // The reminder does not hold back the storing: the new key hold time, code 2 for 300 msecs, is
  // in the image and nothing else has changed.
  EXPECT_EQ(Image(), WithModel<K>(image, [](K& k) { k.keyHoldTime = 2; }));
}
}  // namespace

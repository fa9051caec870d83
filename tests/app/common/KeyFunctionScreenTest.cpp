/*
 * Opens the key function screens through the main frame's command for several radio kinds, scripts
 * a choice in them and compares the radio image with the same change made on the KeyFunctions
 * model. Other tests check which rows are hidden or disabled, and how a function taken by one row
 * leaves the lists of others. The last group calls OffersKeyFunction directly, without a screen.
 * Tests that compare images make the radio first and take their snapshot before the screen opens,
 * since OK writes to that same image.
 */
#include <gtest/gtest.h>

#include "CommonScreenTest.h"
#include "common/CCmKeyFunction1.h"
#include "common/CCmKeyFunction2.h"
#include "common/CCmKeyFunction3.h"
#include "common/CCmKeyFunction4.h"
#include "common/KeyFunctionRules.h"
#include "menus/128_mainframe.h"
#include "model/KeyAccessors.h"
#include "model/KeyFunctions.h"
#include "model/OptionUnitAccessors.h"

namespace {
namespace key_function_screen_test {
using K = KeyFunctions;

// A radio kind and what makes the command choose its screen.
struct Radio {
  Kind kind;
  bool keypadMicDisabled = false;
};
// The numbers are band, product type and display type. Product types 2 and 3 are the handhelds and
// 0 is the mobile.
const Radio kHandheld{{0, 2, 1}}, kHandheldType3{{0, 3, 0}}, kHandheldType3Display{{0, 3, 1}},
    kMobileDisplay{{0, 0, 1}}, kMobileKeypad{{0, 0, 0}}, kMobileNoKeypad{{0, 0, 0}, true};

class KeyFunctionScreen : public ScreenTest {
 protected:
  void NewRadio(const Radio& r) {
    NewDocument(r.kind.band, r.kind.productType, r.kind.lcdType);
    // The flag lives in the image and is not part of the kind, so it is written after NewDocument
    // has set the image up; 1 means disabled.
    if (r.keypadMicDisabled) fsetKeypadMic(RadioImage, 1);
  }
  void UseImage(const std::vector<std::uint8_t>& image) {
    std::copy(image.begin(), image.end(), RadioImage);
  }
  // Opens the screen the command chooses for the radio.
  void RunKeyFunction(int templateId, const std::function<void(Window&)>& script) {
    RunCommand(ID_KEY_FUNCTION, templateId, script);
  }
};

// --- The command chooses the screen by radio kind ---------------------------

// The second handheld type has no side key and no toggle switch.
void ClearHiddenRows(K& k) {
  // These are rows 1 and 12 to 14 of the handheld screen, the same ones kKeyRows lists as hidden
  // for this type.
  k.handheldKeys[1] = 0;
  for (auto& t : k.toggleSwitch) t = 0;
}

struct VariantCase {
  const char* name;
  Radio radio;
  int templateId;
  // Null means that opening changes nothing, and OK without an edit must then leave DataModified
  // at 0.
  void (*opening)(K&) = nullptr;  // what opening the screen changes
};

class KeyFunctionVariants : public KeyFunctionScreen,
                            public ::testing::WithParamInterface<VariantCase> {};

TEST_P(KeyFunctionVariants, FollowTheRadioKind) {
  const VariantCase& c = GetParam();
  NewRadio(c.radio);
  // Proves that the script ran; otherwise the checks inside it could be skipped unnoticed.
  bool opened = false;
  RunKeyFunction(c.templateId, [&opened](Window& w) {
    opened = true;
    EXPECT_EQ(w.GetWindowText(), "Key Function");
    PressCancel(w);
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(host.ErrorText(), "");
}

// Both handheld rows share one template, while a mobile without a display is split further by its
// keypad microphone.
const VariantCase kVariants[] = {
    {"HandheldWithDisplay", kHandheld, IDD_KEY_FUNCTION1},
    {"HandheldWithoutDisplay", kHandheldType3, IDD_KEY_FUNCTION1, ClearHiddenRows},
    {"MobileWithDisplay", kMobileDisplay, IDD_KEY_FUNCTION2},
    {"MobileWithKeypadMic", kMobileKeypad, IDD_KEY_FUNCTION3},
    {"MobileWithoutKeypadMic", kMobileNoKeypad, IDD_KEY_FUNCTION4},
};
INSTANTIATE_TEST_SUITE_P(Kinds, KeyFunctionVariants, ::testing::ValuesIn(kVariants),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- Opening changes nothing but the hidden rows ---------------------------

TEST_P(KeyFunctionVariants, OkWithoutAChangeStoresWhatWasThere) {
  const VariantCase& c = GetParam();
  NewRadio(c.radio);
  // Puts the image into the form the model writes, so that the store by OK cannot show up as a
  // mere difference of encoding.
  StoreModelToImage();
  const auto before = Image();
  RunKeyFunction(c.templateId, [](Window& w) { PressOk(w); });
  const auto expected = c.opening ? WithModel<K>(before, c.opening) : before;
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, c.opening ? 1 : 0);
}

// The handheld data set keeps "Low" on toggle position A: on the second
// handheld type, which has no toggle switch, that must not hold "Low Power"
// back from the keys.
TEST_F(KeyFunctionScreen, HandheldType3ClearsItsHiddenRowsOnOpening) {
  NewRadio(kHandheldType3Display);
  StoreModelToImage();
  const auto before = Image();
  ASSERT_EQ(fgetToggleSwitch(RadioImage, 0), 3u);
  ASSERT_EQ(before[2196], 0x30);
  ASSERT_EQ(before[2197], 0x93);
  RunKeyFunction(IDD_KEY_FUNCTION1, [](Window& w) {
    w.InputFocus(IDC_KF1_FIRST);
    EXPECT_TRUE(Lists(w, IDC_KF1_FIRST, "Low Power"));
    PressCancel(w);
  });
  // Cancel must leave the image and DataModified as they were, although the hidden rows were
  // already cleared for the list check. Only the second run, ended by OK, stores the zeros.
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(DataModified, 0);
  RunKeyFunction(IDD_KEY_FUNCTION1, [](Window& w) { PressOk(w); });
  EXPECT_EQ(Image(), WithModel<K>(before, ClearHiddenRows));
  // Byte 2196 loses the 3 of position 0. In byte 2197 the upper half, 9, belongs to position 2 and
  // is cleared, while the lower 3 is another setting and must survive, so 0x93 becomes 0x03.
  EXPECT_EQ(Image()[2196], 0x00);
  EXPECT_EQ(Image()[2197], 0x03);
  EXPECT_EQ(DataModified, 1);
}

// The handheld data set keeps "LCD INV" on toggle position B, which no
// toggle list offers: it is shown and kept.
TEST_F(KeyFunctionScreen, AHandheldKeepsAFunctionItsListDoesNotOffer) {
  NewRadio(kHandheld);
  ASSERT_EQ(fgetToggleSwitch(RadioImage, 2), 9u);  // settings byte 661 = 0x93
  const auto before = Image();
  RunKeyFunction(IDD_KEY_FUNCTION1, [](Window& w) {
    EXPECT_EQ(Shown(w, IDC_KF1_FIRST + 14), "LCD INV");
    EXPECT_EQ(DataModified, 0) << "opening marks nothing modified";
    // Editing the neighbouring position makes OK store a real change, so the 9 in position 2 would
    // be seen to vanish if the screen could write back only functions from its list.
    Choose(w, IDC_KF1_FIRST + 13, "SCAN");
    PressOk(w);
  });
  EXPECT_EQ(fgetToggleSwitch(RadioImage, 2), 9u);
  EXPECT_EQ(Image(), WithModel<K>(before, [](K& k) { k.toggleSwitch[1] = 1; }));
}

// --- Load, edit, OK ----------------------------------------------------------

struct KeyEdit {
  const char* name;
  Radio radio;
  int templateId;
  int id;
  const char* choice;
  std::function<void(K&)> change;
};

class KeyFunctionEdits : public KeyFunctionScreen, public ::testing::WithParamInterface<KeyEdit> {};

TEST_P(KeyFunctionEdits, OkStoresExactlyTheChosenFunction) {
  const KeyEdit& c = GetParam();
  NewRadio(c.radio);
  StoreModelToImage();
  const auto before = Image();
  RunKeyFunction(c.templateId, [&c](Window& w) {
    Choose(w, c.id, c.choice);
    PressOk(w);
  });
  const auto expected = WithModel<K>(before, c.change);
  EXPECT_NE(expected, before) << "the choice must change something";
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

TEST_P(KeyFunctionEdits, CancelStoresNothing) {
  const KeyEdit& c = GetParam();
  NewRadio(c.radio);
  StoreModelToImage();
  const auto before = Image();
  RunKeyFunction(c.templateId, [&c](Window& w) {
    Choose(w, c.id, c.choice);
    PressCancel(w);
  });
  EXPECT_EQ(Image(), before);
}

// On the first three screens the row offset of a key is also its array index, and the handheld
// toggle rows start at 12. The fourth screen breaks this: its row 1 writes mobileKeys[2].
const KeyEdit kKeyEdits[] = {
    {"HandheldTopSelScan", kHandheld, IDD_KEY_FUNCTION1, IDC_KF1_FIRST, "SCAN",
     [](K& k) { k.handheldKeys[0] = 3; }},
    {"HandheldMicKeyTxSave", kHandheld, IDD_KEY_FUNCTION1, IDC_KF1_FIRST + 4, "TXSAVE Disable",
     [](K& k) { k.handheldKeys[4] = 7; }},
    {"HandheldToggleADw", kHandheld, IDD_KEY_FUNCTION1, IDC_KF1_FIRST + 12, "DW",
     [](K& k) { k.toggleSwitch[0] = 2; }},
    {"PanelUpScan", kMobileDisplay, IDD_KEY_FUNCTION2, IDC_KF2_FIRST, "SCAN",
     [](K& k) { k.mobileKeys[0] = 3; }},
    {"KeypadAOptionSw1", kMobileDisplay, IDD_KEY_FUNCTION2, IDC_KF2_FIRST + 8, "Option SW1",
     [](K& k) { k.mobileKeys[8] = 27; }},
    {"NoDisplayP2CodeSet", kMobileKeypad, IDD_KEY_FUNCTION3, IDC_KF3_FIRST + 3, "Code SET",
     [](K& k) { k.mobileKeys[3] = 23; }},
    {"NoDisplayKeypadBP25Encryption", kMobileKeypad, IDD_KEY_FUNCTION3, IDC_KF3_FIRST + 9,
     "Encryption(P25)", [](K& k) { k.mobileKeys[9] = 58; }},
    {"NoKeypadMonHornAlert", kMobileNoKeypad, IDD_KEY_FUNCTION4, IDC_KF4_FIRST + 1, "Horn Alert",
     [](K& k) { k.mobileKeys[2] = 31; }},
};
INSTANTIATE_TEST_SUITE_P(Keys, KeyFunctionEdits, ::testing::ValuesIn(kKeyEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- A function taken by one key leaves the others ---------------------------

TEST_F(KeyFunctionScreen, AFunctionTakenByOneKeyLeavesTheOtherKeys) {
  NewRadio(kHandheld);
  RunKeyFunction(IDD_KEY_FUNCTION1, [](Window& w) {
    EXPECT_TRUE(Lists(w, IDC_KF1_FIRST + 1, "SCAN"));
    Choose(w, IDC_KF1_FIRST, "SCAN");
    w.InputFocus(IDC_KF1_FIRST + 1);
    EXPECT_FALSE(Lists(w, IDC_KF1_FIRST + 1, "SCAN"));
    // Exclusion has to go by function and not by number, since SCAN is stored as 3 for a key but
    // as 1 for the toggle switch.
    EXPECT_FALSE(Lists(w, IDC_KF1_FIRST + 12, "SCAN")) << "the toggle switch's SCAN too";
    // The row that holds the function must go on listing it, or its own choice would be missing
    // from its list.
    EXPECT_TRUE(Lists(w, IDC_KF1_FIRST, "SCAN"));
    PressCancel(w);
  });
}

TEST_F(KeyFunctionScreen, AToggleFunctionLeavesTheKeysAtOnce) {
  NewRadio(kHandheld);
  RunKeyFunction(IDD_KEY_FUNCTION1, [](Window& w) {
    // The other direction: a toggle choice has to reach the key lists, and here the key row is not
    // given the focus before it is checked.
    Choose(w, IDC_KF1_FIRST + 12, "SCAN");
    EXPECT_FALSE(Lists(w, IDC_KF1_FIRST, "SCAN"));
    PressCancel(w);
  });
}

TEST_F(KeyFunctionScreen, TheMicrophoneKeysExcludeOnlyEachOther) {
  NewRadio(kHandheld);
  RunKeyFunction(IDD_KEY_FUNCTION1, [](Window& w) {
    Choose(w, IDC_KF1_FIRST + 4, "SCAN");
    EXPECT_FALSE(Lists(w, IDC_KF1_FIRST + 5, "SCAN"));
    EXPECT_TRUE(Lists(w, IDC_KF1_FIRST, "SCAN"));
    // SCAN may now sit on a microphone row and on row 0 together. The second choice takes it from
    // row 1, which the first one did not affect.
    Choose(w, IDC_KF1_FIRST, "SCAN");
    EXPECT_FALSE(Lists(w, IDC_KF1_FIRST + 1, "SCAN"));
    PressCancel(w);
  });
}

TEST_F(KeyFunctionScreen, PanelAndKeypadKeysKeepMarksOfTheirOwn) {
  NewRadio(kMobileDisplay);
  RunKeyFunction(IDD_KEY_FUNCTION2, [](Window& w) {
    Choose(w, IDC_KF2_FIRST, "SCAN");
    EXPECT_FALSE(Lists(w, IDC_KF2_FIRST + 1, "SCAN"));
    // Row 8 belongs to the keypad, so one function may be on a panel key and a keypad key at the
    // same time.
    EXPECT_TRUE(Lists(w, IDC_KF2_FIRST + 8, "SCAN"));
    PressCancel(w);
  });
}

// --- Which rows can be used ---------------------------------------------------

struct KeyRows {
  const char* name;
  Radio radio;
  int templateId;
  int firstId;
  int rows;
  // Rows that are visible but cannot be used. A hidden row is counted only in the next list,
  // whatever its enabled state.
  std::vector<int> disabledSlots;
  std::vector<int> hiddenSlots;
};

class KeyFunctionRows : public KeyFunctionScreen, public ::testing::WithParamInterface<KeyRows> {};

TEST_P(KeyFunctionRows, FollowTheRadio) {
  const KeyRows& c = GetParam();
  // Developer mode must make no difference to these rows. The radio is made again for each pass,
  // so the second starts from a new document.
  for (int developer : {0, 1}) {
    NewRadio(c.radio);
    DeveloperMode = developer;
    RunKeyFunction(c.templateId, [&c](Window& w) {
      std::vector<int> disabled, hidden;
      for (int i = 0; i < c.rows; ++i) {
        const int id = c.firstId + i;
        if (!w.Item(id).IsWindowVisible()) {
          hidden.push_back(i);
          // One offset serves all four screens, so each label's id must stay kLabelOffset above
          // that of its row.
          EXPECT_FALSE(w.Item(id + CCmKeyFunction1::kLabelOffset).IsWindowVisible())
              << "label of " << id;
        } else if (!w.Item(id).IsWindowEnabled()) {
          disabled.push_back(i);
        }
      }
      EXPECT_EQ(disabled, c.disabledSlots);
      EXPECT_EQ(hidden, c.hiddenSlots);
      PressCancel(w);
    });
  }
}

// The type 3 handheld without a display hides row 1 and the toggle rows and shows rows 6 to 11
// disabled. Row 7 is disabled on both mobile screens with 14 rows, and the three rows of the
// fourth screen are all usable.
const KeyRows kKeyRows[] = {
    {"Handheld", kHandheld, IDD_KEY_FUNCTION1, IDC_KF1_FIRST, 15, {}, {}},
    {"HandheldType3WithoutDisplay",
     kHandheldType3,
     IDD_KEY_FUNCTION1,
     IDC_KF1_FIRST,
     15,
     {6, 7, 8, 9, 10, 11},
     {1, 12, 13, 14}},
    {"MobileWithDisplay", kMobileDisplay, IDD_KEY_FUNCTION2, IDC_KF2_FIRST, 14, {7}, {}},
    {"MobileWithKeypadMic", kMobileKeypad, IDD_KEY_FUNCTION3, IDC_KF3_FIRST, 14, {7}, {}},
    {"MobileWithoutKeypadMic", kMobileNoKeypad, IDD_KEY_FUNCTION4, IDC_KF4_FIRST, 3, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Kinds, KeyFunctionRows, ::testing::ValuesIn(kKeyRows),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- The rules of the lists ----------------------------------------------------

struct RuleCase {
  const char* name;
  KeyColumn column;
  int slot;
  int code;
  std::function<void(KeyContext&)> radio;
  bool offered;
};

class KeyFunctionRulesTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(KeyFunctionRulesTest, OfferAFunctionWhereTheRadioCanTakeIt) {
  const RuleCase& c = GetParam();
  KeyContext x;
  // The common starting point is a radio with a display, and a case changes only what its rule
  // depends on.
  x.display = true;
  // Calling an empty std::function throws std::bad_function_call, so cases that use kNone must be
  // skipped here.
  if (c.radio) c.radio(x);
  EXPECT_EQ(OffersKeyFunction(c.column, c.slot, c.code, x), c.offered);
}

using C = KeyColumn;
const auto kNone = std::function<void(KeyContext&)>{};
// Many rows form pairs around one condition. Code 59 on Panel2 slot 2 needs editionK, slot 0
// refuses it even then, and Keypad3 slot 8 takes it without. Code 60 is offered with firmware 135
// but not 905, and is refused at 143 with modelVariant set. Code 23 depends on the slot: Panel3
// offers it on 3 and refuses it on 0.
const RuleCase kRules[] = {
    {"NoiseBlankerOnBand4", C::Panel2, 0, 33, [](KeyContext& x) { x.band = 4; }, true},
    {"NoNoiseBlankerOnVhf", C::Panel2, 0, 33, kNone, false},
    {"KsInEditionK", C::Panel2, 2, 59, [](KeyContext& x) { x.editionK = true; }, true},
    {"NoKsOutsideEditionK", C::Panel2, 2, 59, kNone, false},
    {"NoKsOnUpInEditionK", C::Panel2, 0, 59, [](KeyContext& x) { x.editionK = true; }, false},
    {"KsOnTheKeypad", C::Keypad3, 8, 59, kNone, true},
    {"CallAlertWithItsOption", C::Handheld, 0, 61, [](KeyContext& x) { x.callAlertOption = true; },
     true},
    {"NoCallAlertWithoutItsOption", C::Handheld, 0, 61, kNone, false},
    {"NoHandheldGroupUpWithoutDisplay", C::Handheld, 0, 10,
     [](KeyContext& x) { x.display = false; }, false},
    {"NoStatusIn2Tone", C::Panel2, 0, 45, [](KeyContext& x) { x.twoTone = true; }, false},
    {"StatusIn5Tone", C::Panel2, 0, 45, kNone, true},
    {"NoCodeSetOnTheThirdKindsUp", C::Panel3, 0, 23, kNone, false},
    {"CodeSetOnTheThirdKindsP2", C::Panel3, 3, 23, kNone, true},
    {"RecPlayWithUnit5", C::Panel2, 0, 42, [](KeyContext& x) { x.unit = 5; }, true},
    {"NoRecPlayWithOtherUnits", C::Panel2, 0, 42, [](KeyContext& x) { x.unit = 1; }, false},
    {"DirectEntryFirmware135", C::Handheld, 0, 60, [](KeyContext& x) { x.firmware = 135; }, true},
    {"NoDirectEntryFirmware905", C::Handheld, 0, 60, [](KeyContext& x) { x.firmware = 905; },
     false},
    {"NoDirectEntryOnMiddlePower", C::Handheld, 0, 60,
     [](KeyContext& x) {
       x.firmware = 143;
       x.modelVariant = true;
     },
     false},
    {"SpeedDialNeedsTheKeypadMic", C::Panel2, 0, 24,
     [](KeyContext& x) { x.keypadMicDisabled = true; }, false},
    {"NeverKeyLock", C::Keypad2, 8, 34, kNone, false},
};
INSTANTIATE_TEST_SUITE_P(Codes, KeyFunctionRulesTest, ::testing::ValuesIn(kRules),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace key_function_screen_test
}  // namespace

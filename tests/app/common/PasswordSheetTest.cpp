/*
 * Exercises the password sheet with its Power ON page and its programming page. A test first calls
 * Radio to build a document for a given model, takes a copy of the image if it needs one, then
 * calls Open to show the sheet, acts on the pages and ends with OK or Cancel. The results are read
 * from RadioImage and DataModified, mostly by comparing the image with the earlier copy after a
 * known change. The order matters because Radio rewrites the image and clears the modified mark.
 */
#include <gtest/gtest.h>

#include "Inc/CPtSheetS.h"
#include "ScreenSteps.h"
#include "common/CCmPassPage1.h"
#include "common/CCmPassPage2.h"
#include "model/PowerOnPassword.h"
#include "model/ProgPassword.h"
#include "model/RadioSetup.h"

namespace {
// Removes trailing blanks only, so the inner blank of "Top SEL" survives and padded list texts can
// be compared with plain ones.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

class PasswordSheet : public StepScreenTest {
 protected:
  // The radio, its model variant, and the passwords the image holds.
  void Radio(int productType, int lcdType, int variant = 0) {
    // The variant travels in txPowerMid of the radio setup. It is set in the model, so the model
    // has to be stored before a page can find it in the image.
    NewDocument(0, productType, lcdType);
    TheRadioSetup->txPowerMid = static_cast<std::uint8_t>(variant);
    StoreModelToImage();
    // Cleared last, so that a later 1 comes from the sheet and not from this preparation.
    DataModified = 0;
  }
  // Pages are added before the sheet is created. Page 0 is the one shown at first; a page that is
  // not visited stays uninitialised, so tests that use the programming page pass 1 or switch to it
  // later.
  void Open(int page = 0) {
    sheet.AddPage(&power);
    sheet.AddPage(&programming);
    sheet.Create();
    if (page) sheet.SetActivePage(page);
  }
  // Reads from the Power ON page only, in list order, with the padding removed.
  std::vector<std::string> Offered(int id) {
    std::vector<std::string> texts;
    Control& list = power.Item(id);
    for (int i = 0; i < list.GetCount(); ++i) texts.push_back(Trimmed(list.GetLBText(i)));
    return texts;
  }
  // Return completes the entry, so the field's text can be checked right afterwards: by then a
  // refused entry has already been replaced.
  static void TypeInto(Window& page, int id, const std::string& text) {
    page.InputFocus(id);
    page.InputText(text);
    page.InputKey(VK_RETURN);
  }
  // The sheet is handed the addresses of both pages, so all three are fixture members and live
  // until the test ends.
  CPtSheetS sheet{"Password"};
  CCmPassPage1 power;
  CCmPassPage2 programming;
};

// --- Power ON page ----------------------------------------------------------

struct KeysCase {
  // The offered keys are listed in the order of the drop-down, and the order is part of the check.
  const char* name;
  int productType;
  int lcdType;
  int variant;
  std::vector<std::string> offered;
};
void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }
class PowerOnKeys : public PasswordSheet, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(PowerOnKeys, OfferTheKeysOfTheRadio) {
  const KeysCase& c = GetParam();
  Radio(c.productType, c.lcdType, c.variant);
  Open();
  // Relies on the six key ids being consecutive; the fixture's other loops over keys and labels do
  // so too.
  for (int id = IDC_PASS_ON_KEY1; id <= IDC_PASS_ON_KEY6; ++id) EXPECT_EQ(Offered(id), c.offered);
}
// Without a display the mobile loses P1 to P4 and DOWN. Variant 1 reduces a handheld's keypad to A
// to D, even with LCD type 0, and product type 3 has no "Side SEL" key.
const KeysCase kKeys[] = {
    {"MobileWithDisplay", 0, 1, 0, {"P1", "P2", "P3", "P4", "UP", "DOWN", "A", "PTT"}},
    {"MobileWithoutDisplay", 0, 0, 0, {"UP", "A", "PTT"}},
    {"Handheld2WithoutDisplay", 2, 0, 0, {"Top SEL", "Side SEL", "LAMP", "MON", "PTT"}},
    {"Handheld2Variant",
     2,
     1,
     1,
     {"A", "B", "C", "D", "Top SEL", "Side SEL", "LAMP", "MON", "PTT"}},
    {"Handheld2", 2, 1, 0, {"0", "1", "2",       "3",        "4",    "5",   "6",
                            "7", "8", "9",       "A",        "B",    "C",   "D",
                            "*", "#", "Top SEL", "Side SEL", "LAMP", "MON", "PTT"}},
    {"Handheld3", 3, 1, 0, {"0", "1", "2", "3", "4", "5", "6",       "7",    "8",   "9",
                            "A", "B", "C", "D", "*", "#", "Top SEL", "LAMP", "MON", "PTT"}},
    {"Handheld3Variant", 3, 0, 1, {"A", "B", "C", "D", "Top SEL", "LAMP", "MON", "PTT"}},
};
INSTANTIATE_TEST_SUITE_P(Radios, PowerOnKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(PasswordSheet, PowerOnOkStoresTheChosenKeysAndMarksTheData) {
  Radio(0, 1);
  const auto before = Image();
  Open();
  // Item 0 switches the password on: the stored field is called disabled, and the item index is
  // its value.
  power.InputSelect(IDC_PASS_ON_ENABLE, 0);
  power.InputSelect(IDC_PASS_ON_KEY1, 0);  // "P1"
  power.InputSelect(IDC_PASS_ON_KEY6, 7);  // "PTT"
  // Cleared after the selections, so the 1 checked below has to be set by OK itself.
  DataModified = 0;
  sheet.InputClick(IDOK);
  ASSERT_TRUE(sheet.IsEnded());
  EXPECT_EQ(DataModified, 1);
  const auto expected = With<PowerOnPassword>(before, [](PowerOnPassword& p) {
    p.disabled = 0;
    // Stored are key codes, not list positions. On this radio the list runs from code 10 to 17, so
    // item 0 gives 10 and item 7 gives 17.
    p.keys[0] = 10;
    p.keys[5] = 17;
  });
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
}

TEST_F(PasswordSheet, DisabledKeysAreGreyedUntilThePasswordIsEnabled) {
  Radio(2, 1);
  Open();
  // Switched off explicitly first, so the test does not depend on the state in which the page
  // opens.
  power.InputSelect(IDC_PASS_ON_ENABLE, 1);
  for (int k = 0; k < 6; ++k) {
    EXPECT_FALSE(power.Item(IDC_PASS_ON_KEY1 + k).IsWindowEnabled());
    EXPECT_FALSE(power.Item(IDC_PASS_ON_KEY1_LABEL + k).IsWindowEnabled());
  }
  power.InputSelect(IDC_PASS_ON_ENABLE, 0);
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(power.Item(IDC_PASS_ON_KEY1 + k).IsWindowEnabled());
    EXPECT_TRUE(power.Item(IDC_PASS_ON_KEY1_LABEL + k).IsWindowEnabled());
  }
}

// Code 10 ("MON" on a radio without a display) is not offered: the list
// shows its first key, and the code stays until the user picks one.
TEST_F(PasswordSheet, AKeyTheRadioLacksShowsTheFirstEntryUnchanged) {
  Radio(0, 0);
  PowerOnPassword p;
  // The code is written straight into the image before the sheet opens, since the page offers no
  // way to choose it on this radio.
  p.LoadFromImage(RadioImage);
  p.keys[2] = 10;
  p.StoreToImage(RadioImage);
  const auto before = Image();
  Open();
  EXPECT_EQ(
      Trimmed(power.Item(IDC_PASS_ON_KEY3).GetLBText(power.Item(IDC_PASS_ON_KEY3).GetCurSel())),
      "UP");
  power.InputSelect(IDC_PASS_ON_ENABLE, 0);
  // Item 1 of "UP", "A", "PTT" is "A", stored as code 16. Editing this key makes OK write the
  // page, and the third key must still come through as 10.
  power.InputSelect(IDC_PASS_ON_KEY1, 1);
  sheet.InputClick(IDOK);
  p.LoadFromImage(RadioImage);
  EXPECT_EQ(p.keys[2], 10);
  EXPECT_EQ(p.keys[0], 16);  // "A"
  EXPECT_EQ(p.keys[1], 14);
}

// --- Programming page ---------------------------------------------------------

struct ProgCase {
  const char* name;
  std::string typed;
  std::string shown;   // the field afterwards
  std::string stored;  // the password as stored on OK ("" = as before)
};
void PrintTo(const ProgCase& c, std::ostream* os) { *os << c.name; }
class ProgrammingPassword : public PasswordSheet, public ::testing::WithParamInterface<ProgCase> {};

TEST_P(ProgrammingPassword, TakesSixDtmfCharacters) {
  const ProgCase& c = GetParam();
  Radio(0, 1);
  ProgPassword p;
  p.LoadFromImage(RadioImage);
  // Switched on before the sheet opens, because the password field is greyed while its switch is
  // off.
  p.enabled = 1;
  for (int k = 0; k < 6; ++k) p.digits[k] = static_cast<std::uint8_t>(k + 1);  // "123456"
  p.StoreToImage(RadioImage);
  const auto before = Image();
  Open(1);
  TypeInto(programming, IDC_PASS_PROG_PASSWORD, c.typed);
  EXPECT_EQ(programming.GetDlgItemText(IDC_PASS_PROG_PASSWORD), c.shown);
  sheet.InputClick(IDOK);
  ASSERT_TRUE(sheet.IsEnded());
  const std::string stored = c.stored.empty() ? "123456" : c.stored;
  // A digit is stored as its position in this string: "A" becomes 10, "*" 14 and "#" 15. The
  // expected text may hold only these characters, since a failed find would be cast to 255.
  const auto expected = With<ProgPassword>(before, [&](ProgPassword& q) {
    for (int k = 0; k < 6; ++k)
      q.digits[k] = static_cast<std::uint8_t>(std::string("0123456789ABCD*#").find(stored[k]));
  });
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
}
// Entries are filtered and upper-cased before the length counts. Eight characters are cut to the
// first six, so "13579#02" becomes "13579#", whereas fewer than six bring back the old "123456".
const ProgCase kProg[] = {
    {"SixDigits", "908172", "908172", "908172"},
    {"LettersAreUpperCased", "abcd*#", "ABCD*#", "ABCD*#"},
    {"FiveAreRefused", "98765", "123456", ""},
    {"OtherCharactersAreDropped", "9E8F7X", "123456", ""},  // "987": too short
    {"CutToSix", "13579#02", "13579#", "13579#"},
};
INSTANTIATE_TEST_SUITE_P(Entries, ProgrammingPassword, ::testing::ValuesIn(kProg),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The switch works the other way round from the Power ON page: here item 1 enables the field and
// item 0 greys it.
TEST_F(PasswordSheet, ProgrammingFieldFollowsItsSwitch) {
  Radio(0, 1);
  Open(1);
  programming.InputSelect(IDC_PASS_PROG_ENABLE, 0);
  EXPECT_FALSE(programming.Item(IDC_PASS_PROG_PASSWORD).IsWindowEnabled());
  programming.InputSelect(IDC_PASS_PROG_ENABLE, 1);
  EXPECT_TRUE(programming.Item(IDC_PASS_PROG_PASSWORD).IsWindowEnabled());
}

// Changes on either page count at OK: Cancel leaves the document as it was.
TEST_F(PasswordSheet, CancelLeavesTheDocumentUnmodified) {
  Radio(0, 1);
  const auto before = Image();
  Open();
  power.InputSelect(IDC_PASS_ON_ENABLE, 0);
  power.InputSelect(IDC_PASS_ON_KEY1, 0);
  // The programming page has to be shown before its controls are used.
  sheet.SetActivePage(1);
  programming.InputSelect(IDC_PASS_PROG_ENABLE, 1);
  TypeInto(programming, IDC_PASS_PROG_PASSWORD, "908172");
  sheet.InputClick(IDCANCEL);
  ASSERT_TRUE(sheet.IsEnded());
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(DataModified, 0);
}

TEST_F(PasswordSheet, OkWithoutVisitingProgrammingLeavesItsPasswordAlone) {
  Radio(0, 1);
  const auto before = Image();
  Open();
  sheet.InputClick(IDOK);
  ASSERT_TRUE(sheet.IsEnded());
  // OK must not take values from a page that was never built, and the Power ON page, opened but
  // not edited, must not mark the data either.
  EXPECT_FALSE(programming.IsInitialised());
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(DataModified, 0);
}

TEST_F(PasswordSheet, CancelStoresNothing) {
  Radio(0, 1);
  const auto before = Image();
  Open(1);
  // Six valid characters, so it is Cancel and not a refusal that keeps them out of the image.
  TypeInto(programming, IDC_PASS_PROG_PASSWORD, "999999");
  sheet.InputClick(IDCANCEL);
  ASSERT_TRUE(sheet.IsEnded());
  EXPECT_EQ(Image(), before);
}

// The password is the page's field alone: neither pane of the status bar nor
// the host ever receives it.
TEST_F(PasswordSheet, ThePasswordAppearsOnlyInItsField) {
  Radio(0, 1);
  Open(1);
  programming.InputSelect(IDC_PASS_PROG_ENABLE, 1);
  TypeInto(programming, IDC_PASS_PROG_PASSWORD, "7A7B7C");
  // Leaving the field and coming back makes the sheet fill its status panes again, this time with
  // a password in the field.
  programming.InputFocus(IDC_PASS_PROG_ENABLE);
  programming.InputFocus(IDC_PASS_PROG_PASSWORD);
  for (int pane = 0; pane < sheet.StatusPaneCount(); ++pane)
    EXPECT_EQ(sheet.StatusText(pane).find("7A7B7C"), std::string::npos);
  EXPECT_EQ(sheet.StatusText(0), "Programming Password ( 1-9 / A-D / *,#  )");
  EXPECT_TRUE(host.Errors().empty());
  sheet.InputClick(IDOK);
}
}  // namespace

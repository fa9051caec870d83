/*
 * Tests the page with sixteen rows of an SLN number and a six-character alias, from the image to
 * the fields and back. Leaving a number field validates it: 0 turns into Blank, 1 to 4095 is
 * taken, and a larger number brings a message and returns the focus. OK writes the image, with
 * edited aliases converted to the radio's character set, and Cancel leaves it alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "P25TestEnv.h"
#include "channel/CP25SLNAlias.h"
#include "model/Codecs.h"
#include "model/OtarAccessors.h"

namespace {
class SlnAliasPage : public P25PageTest {
 protected:
  explicit SlnAliasPage(int productType = 0) : P25PageTest(productType) {}
  void Open() {
    sheet.AddPage(&page);
    sheet.Create();
  }
  // Aliases are six bytes each without gaps, and the handheld layout has them 1536 bytes further
  // on: alias 1 is at 1558 or 3094.
  int AliasAt(int n) const { return IsHandheldLayout() ? 3088 + 6 * n : 1552 + 6 * n; }
  std::string Text(int id) { return page.GetDlgItemText(id); }
  void FocusSln(int n) { page.InputFocus(IDC_SLN_FIRST + n); }
  CP25SLNAlias page{IDS_SLN_ALIAS};
};

TEST_F(SlnAliasPage, ShowsNumbersBlanksAndAliases) {
  // A number is stored high byte first at the start of its 4-byte slot, so 01 00 in slot 1 is 256.
  // Slot 0 holds 0 and shows as Blank.
  RadioImage[256 + 4] = 0x01;
  RadioImage[257 + 4] = 0x00;
  std::memcpy(RadioImage + AliasAt(1), "KEY 1 ", 6);
  Open();
  EXPECT_EQ(page.Title(), "SLN Alias");
  EXPECT_EQ(Text(IDC_SLN_LABEL_FIRST + 15), "KLN #16");
  EXPECT_EQ(Text(IDC_SLN_FIRST), "Blank");
  EXPECT_EQ(Text(IDC_SLN_FIRST + 1), "256");
  EXPECT_EQ(Text(IDC_ALIAS_FIRST + 1), "KEY 1 ");
}

TEST_F(SlnAliasPage, BlankTurnsIntoZeroWhileFocusedAndBackWhenLeft) {
  Open();
  EXPECT_EQ(page.GetFocus(), IDC_ALIAS_FIRST);  // the first focus on an SLN goes to alias 0
  // A number replaces the word Blank while the field has the focus, and leaving it at 0 must not
  // count as out of range.
  page.InputFocus(IDC_SLN_FIRST + 2);
  EXPECT_EQ(Text(IDC_SLN_FIRST + 2), "0");
  page.InputFocus(IDC_ALIAS_FIRST + 2);
  EXPECT_EQ(Text(IDC_SLN_FIRST + 2), "Blank");
  EXPECT_TRUE(host.MessageBoxes().empty());
}

struct SlnCase {
  const char* name;
  const char* typed;
  bool accepted;
  std::int32_t stored;
};

class SlnEntry : public SlnAliasPage, public ::testing::WithParamInterface<SlnCase> {};

TEST_P(SlnEntry, OutOfRangeIsRefusedWithTheMessageAndKeepsTheFocus) {
  const SlnCase& c = GetParam();
  // A known old value, so that a refused entry can be seen to fall back to it.
  fsetSln(RadioImage, 3, 77);
  Open();
  DataModified = 0;
  FocusSln(3);
  page.InputText(c.typed);
  // The message appears during the focus change, so it has to be expected before that.
  if (!c.accepted) host.ExpectMessageBox(IDOK, "Out of Range !\nSLN must be 1 to 4095.");
  page.InputFocus(IDC_ALIAS_FIRST + 3);
  EXPECT_EQ(page.Sln(3), c.stored);
  if (c.accepted) {
    EXPECT_EQ(page.GetFocus(), IDC_ALIAS_FIRST + 3);
    EXPECT_EQ(DataModified, 1);
  } else {
    EXPECT_EQ(page.GetFocus(), IDC_SLN_FIRST + 3);
    EXPECT_EQ(host.MessageBoxes().size(), 1u);
  }
}

// The message names 1 to 4095, yet 0 is accepted because it stands for Blank.
INSTANTIATE_TEST_SUITE_P(Range, SlnEntry,
                         ::testing::Values(SlnCase{"Top", "4095", true, 4095},
                                           SlnCase{"One", "1", true, 1},
                                           SlnCase{"ZeroIsBlank", "0", true, 0},
                                           SlnCase{"AboveTop", "5000", false, 77},
                                           SlnCase{"FourDigitsAbove", "9999", false, 77}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(SlnAliasPage, OkWritesNumbersAndPaddedAliasesInTheRadioCharacterSet) {
  FillPattern();
  Open();
  FocusSln(0);
  page.InputText("300");
  page.InputFocus(IDC_ALIAS_FIRST);
  page.Item(IDC_ALIAS_FIRST).SetSel(0, -1);
  page.InputText("AB");
  page.InputFocus(IDC_ALIAS_FIRST + 1);
  sheet.InputClick(IDOK);
  EXPECT_EQ(fgetSln(RadioImage, 0), 300u);
  EXPECT_EQ(RadioImage[258], 0xA5);  // the rest of the key slot is not touched
  EXPECT_EQ(RadioImage[259], 0x5A);
  const std::uint8_t expected[] = {'A', 'B', ' ', ' ', ' ', ' '};
  EXPECT_EQ(0, std::memcmp(RadioImage + AliasAt(0), expected, 6));
}

TEST_F(SlnAliasPage, CancelLeavesTheImageByteIdenticalAndShowsNoRangeMessage) {
  FillPattern();
  const auto before = Bytes();
  Open();
  FocusSln(5);
  // The bad number is still in the field, and Cancel must not trigger the range check that moving
  // to another field would.
  page.InputText("9000");
  sheet.InputClick(IDCANCEL);
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(host.MessageBoxes().empty());
}

// Enter goes from number to alias to the next number, so it must not press the sheet's OK.
// Shift+Enter goes the other way and stays put on the first field.
TEST_F(SlnAliasPage, EnterMovesAlongTheRowsAndStopsAtTheEnds) {
  Open();
  FocusSln(0);
  page.InputKey(VK_RETURN, MOD_SHIFT);
  EXPECT_EQ(page.GetFocus(), IDC_SLN_FIRST);
  page.InputKey(VK_RETURN);
  EXPECT_EQ(page.GetFocus(), IDC_ALIAS_FIRST);
  page.InputText("X");
  page.InputKey(VK_RETURN);
  EXPECT_EQ(page.GetFocus(), IDC_SLN_FIRST + 1);
  EXPECT_FALSE(sheet.IsEnded());
}

TEST_F(SlnAliasPage, AliasesShowInThePcCharacterSetAndUntouchedOnesKeepTheirBytes) {
  // The table starts at PC code 0x80, so 0xC5 is entry 0x45. The assert confirms that the
  // conversion back agrees.
  const std::uint8_t radioCode = CharConvTable[0x45];  // the radio's code of PC 0xC5
  ASSERT_EQ(RadioCharToPc(radioCode), 0xC5);
  // The same six bytes go into two aliases. The one not edited must come back byte for byte, while
  // the retyped one is converted and filled up with blanks.
  const std::uint8_t stored[] = {'K', radioCode, 'Y', 0x05, 0xFE, ' '};
  std::memcpy(RadioImage + AliasAt(2), stored, 6);
  std::memcpy(RadioImage + AliasAt(3), stored, 6);
  Open();
  std::string shown;
  for (std::uint8_t b : stored) shown += static_cast<char>(RadioCharToPc(b));
  EXPECT_EQ(Text(IDC_ALIAS_FIRST + 2), shown);
  // Y is no hex digit, so the escape ends after C5 and the literal needs no split.
  EXPECT_EQ(shown.substr(0, 3), "K\xC5Y");
  page.InputFocus(IDC_ALIAS_FIRST + 3);
  page.Item(IDC_ALIAS_FIRST + 3).SetSel(0, -1);
  page.InputText("K\xC5");
  page.InputFocus(IDC_ALIAS_FIRST + 4);
  sheet.InputClick(IDOK);
  EXPECT_EQ(0, std::memcmp(RadioImage + AliasAt(2), stored, 6));  // left as shown
  const std::uint8_t typed[] = {'K', radioCode, ' ', ' ', ' ', ' '};
  EXPECT_EQ(0, std::memcmp(RadioImage + AliasAt(3), typed, 6));
}

class SlnAliasHandheld : public SlnAliasPage {
 protected:
  SlnAliasHandheld() : SlnAliasPage(2) {}
};

TEST_F(SlnAliasHandheld, AliasesLiveInTheHandheldSettingsArea) {
  // The last alias, bytes 3178 to 3183.
  std::memcpy(RadioImage + 3088 + 6 * 15, "LAST  ", 6);
  Open();
  EXPECT_EQ(Text(IDC_ALIAS_FIRST + 15), "LAST  ");
  sheet.InputClick(IDOK);
  EXPECT_EQ(0, std::memcmp(RadioImage + 3088 + 6 * 15, "LAST  ", 6));
}
}  // namespace

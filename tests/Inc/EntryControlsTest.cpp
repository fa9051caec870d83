/*
 * Tests the edit and combo controls below the level of a screen or binding table. The character
 * rules are called directly with tables of single characters. The controls are attached to a
 * window created from a small template and then driven by simulated keys, which shows when a field
 * is idle, being edited or changed. The combo lists are filled from descriptors and compared as
 * pairs of text and stored value.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "HeadlessTest.h"
#include "Inc/CFilterEdit.h"
#include "Inc/CTypedEdit.h"
#include "Inc/CValueListCombo.h"
#include "Inc/CharFilter.h"
#include "TestDialog.h"
#include "platform/Window.h"

namespace {
namespace entry_controls_test {
struct ClassCase {
  const char* name;
  // An int and not the enum, so that a number such as 99 can be tried as well.
  int charClass;
  char ch;
  // Where the character would be inserted. It matters for class 13, which takes 'E' at 2 but not
  // at 0, and for class 12, which takes a letter at 1 but not at 3.
  int caret;
  bool accepted;
};

class CharClassTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(CharClassTest, Accepts) {
  const ClassCase& c = GetParam();
  // The cast to unsigned char keeps '\xA0' at 160; where char is signed it would arrive as a
  // negative number.
  EXPECT_EQ(CTypedEdit::Accepts(static_cast<CharClass>(c.charClass),
                                static_cast<unsigned char>(c.ch), c.caret),
            c.accepted);
}

// The names become part of the test names, which have to be unique and made of letters, digits and
// underscores, so signs are spelled out.
INSTANTIATE_TEST_SUITE_P(
    Classes, CharClassTest,
    ::testing::Values(
        ClassCase{"c0_any", 0, '~', 0, true}, ClassCase{"c1_comma", 1, ',', 0, true},
        ClassCase{"c1_minus", 1, '-', 0, false}, ClassCase{"c2_plus", 2, '+', 0, true},
        ClassCase{"c2_dot", 2, '.', 0, false}, ClassCase{"c3_star", 3, '*', 0, true},
        ClassCase{"c3_lower_d", 3, 'd', 0, true}, ClassCase{"c3_e", 3, 'E', 0, false},
        ClassCase{"c4_high", 4, '\xA0', 0, true}, ClassCase{"c4_control", 4, '\x1F', 0, false},
        ClassCase{"c5_comma", 5, ',', 0, true}, ClassCase{"c6_blank", 6, ' ', 0, true},
        ClassCase{"c6_dot", 6, '.', 0, false}, ClassCase{"c7_c", 7, 'c', 0, true},
        ClassCase{"c7_hash", 7, '#', 0, false}, ClassCase{"c8_7", 8, '7', 0, true},
        ClassCase{"c8_8", 8, '8', 0, false}, ClassCase{"c9_digit", 9, '1', 0, false},
        ClassCase{"c10_f", 10, 'f', 0, true}, ClassCase{"c10_g", 10, 'g', 0, false},
        ClassCase{"c11_blank", 11, ' ', 0, false}, ClassCase{"c12_letter_at_1", 12, 'n', 1, true},
        ClassCase{"c12_o_at_1", 12, 'o', 1, false}, ClassCase{"c12_letter_at_3", 12, 'A', 3, false},
        ClassCase{"c13_E_at_0", 13, 'E', 0, false}, ClassCase{"c13_E_at_2", 13, 'E', 2, true},
        ClassCase{"c99_any", 99, '!', 0, true}),
    [](const auto& tp) { return std::string(tp.param.name); });

struct FilterCase {
  const char* name;
  int mode;
  int ch;
  // The character to insert, or 0 to refuse it. A yes or no would not do, because a mode may also
  // change the character.
  int result;
};

class FilterModeTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterModeTest, Filters) {
  EXPECT_EQ(FilterByMode(static_cast<FilterMode>(GetParam().mode), GetParam().ch),
            GetParam().result);
}

// Mode 2 turns 'b' into 'B' and 0xC3 into 'C', which is 0x43, the same code without its top bit.
// Backspace passes in mode 0, so that typing can still be corrected.
INSTANTIATE_TEST_SUITE_P(
    Modes, FilterModeTest,
    ::testing::Values(FilterCase{"m0_tilde", 0, '~', '~'}, FilterCase{"m0_255", 0, 255, 0},
                      FilterCase{"m0_backspace", 0, 8, 8}, FilterCase{"m1_comma", 1, ',', ','},
                      FilterCase{"m2_lower_b", 2, 'b', 'B'}, FilterCase{"m2_f", 2, 'f', 0},
                      FilterCase{"m2_high_c", 2, 0xC3, 'C'}, FilterCase{"m3_f", 3, 'f', 'f'},
                      FilterCase{"m3_g", 3, 'g', 0}, FilterCase{"m4_blank", 4, ' ', ' '},
                      FilterCase{"m5_blank", 5, ' ', 0}, FilterCase{"m6_A", 6, 'A', 'A'},
                      FilterCase{"m7_any", 7, '!', '!'}),
    [](const auto& tp) { return std::string(tp.param.name); });

constexpr int kEdit = 3001, kCombo = 3002, kCell = 3003;
const ControlTemplate kControls[] = {
    {kEdit, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 40, 12, 0},
    {kCombo, ControlKind::Combo, "", WS_VISIBLE | WS_TABSTOP, 0, 20, 60, 80, 0},
    {kCell, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP, 0, 40, 40, 12, 0},
};
const DialogTemplate kTemplate = TestDialog(160, "Controls", 100, 80, kControls);

class ControlsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    w.UseTemplate(&kTemplate);
    // The window has to exist before Subclass can attach the objects to its controls.
    w.Create();
    edit.Subclass(w, kEdit);
    combo.Subclass(w, kCombo);
    cell.Subclass(w, kCell);
  }
  // Declared first and so destroyed last, after the objects attached to its controls.
  Window w;
  CTypedEdit edit;
  CValueCombo combo;
  CFilterEdit cell;
};

TEST_F(ControlsTest, TypingIntoAnIdleHexFieldReplacesTheText) {
  edit.SetCharClass(CharClass::Hex);
  edit.SetMaxLength(4);
  edit.SetWindowText("12AB");
  edit.SetStateReadOnly();
  w.InputFocus(kEdit);
  // The first accepted key both starts the edit and replaces the four old characters.
  w.InputText("a");
  EXPECT_EQ(edit.GetWindowText(), "a");  // as typed
  EXPECT_FALSE(edit.IsIdle());
  EXPECT_EQ(edit.State()->backColor, GetSysColor(COLOR_INFOBK));
  w.InputKey(VK_RETURN);
  EXPECT_TRUE(edit.IsIdle());
  // Stays set because no binding table is here to take the value and clear it.
  EXPECT_TRUE(edit.IsChanged());
  EXPECT_TRUE(edit.IsReadOnly());
  EXPECT_EQ(edit.State()->backColor, GetSysColor(COLOR_WINDOW));
}

TEST_F(ControlsTest, WithoutSelectAllTheCaretStays) {
  edit.SetCharClass(CharClass::Digits);
  edit.SetMaxLength(5);
  // With select-all on, the 3 would replace the text; off, it goes in at the caret behind "12".
  edit.SetSelectAll(0);
  edit.SetWindowText("12");
  w.InputFocus(kEdit);
  edit.SetSel(2, 2);
  w.InputText("3");
  EXPECT_EQ(edit.GetWindowText(), "123");
}

TEST_F(ControlsTest, LeavingAnIdleFieldSetsNoChange) {
  edit.SetMaxLength(3);
  w.InputFocus(kEdit);
  // Focus alone does not start an edit, so leaving has nothing to report; the second visit types a
  // character and does.
  w.InputKey(VK_TAB);
  EXPECT_FALSE(edit.IsChanged());
  w.InputFocus(kEdit);
  w.InputText("x");
  w.InputKey(VK_TAB);
  EXPECT_TRUE(edit.IsChanged());
}

// The fixture sets no maximum length and it is still 0 here. Starting an edit cuts the text to
// that length, so a field needs SetMaxLength before it is used.
TEST_F(ControlsTest, ZeroMaximumLengthEmptiesTheFieldWhenEditingStarts) {
  edit.SetWindowText("abc");
  w.InputFocus(kEdit);
  w.InputKey(VK_RETURN);
  EXPECT_EQ(edit.GetWindowText(), "");
}

TEST_F(ControlsTest, DisabledLookAndEditState) {
  edit.SetEditState(false);
  EXPECT_FALSE(edit.IsWindowEnabled());
  EXPECT_EQ(edit.State()->backColor, GetSysColor(COLOR_BTNFACE));
  edit.SetEditState(true);
  EXPECT_TRUE(edit.IsWindowEnabled());
  // Enabling returns the field to its idle, read-only state and does not start an edit.
  EXPECT_TRUE(edit.IsReadOnly());
}

TEST_F(ControlsTest, SelectValueAndGetValue) {
  for (int i = 0; i < 3; ++i) combo.SetItemData(combo.AddString(std::to_string(i)), i);
  // The list holds 0 to 2. Since 3 is missing, the second argument 0 is selected in its place.
  combo.SelectValue(3, 0);
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_EQ(combo.GetValue(), 0);
  // Neither 7 nor 9 is in the list, so nothing is selected and the value remains the 7 asked for.
  combo.SelectValue(7, 9);
  EXPECT_EQ(combo.GetCurSel(), -1);
  EXPECT_EQ(combo.GetValue(), 7);
  w.InputSelect(kCombo, 2);
  EXPECT_EQ(combo.CurrentValue(), 2);
}

ValueListDescriptor Descriptor(int kind, int count, const char* lead, int start, int step,
                               const char* unit, int oneDecimal) {
  // Zeroed first and copied with one byte less than the array, so a text that is too long is cut
  // but still ends in a zero.
  ValueListDescriptor d{};
  d.kind = kind;
  d.count = count;
  std::strncpy(d.leadingText, lead, sizeof d.leadingText - 1);
  d.start = start;
  d.step = step;
  std::strncpy(d.unit, unit, sizeof d.unit - 1);
  d.oneDecimal = oneDecimal;
  return d;
}

// Takes the Control base, so both combo classes can be checked with it.
std::vector<std::pair<std::string, LPARAM>> Items(const Control& c) {
  std::vector<std::pair<std::string, LPARAM>> out;
  for (int i = 0; i < c.GetCount(); ++i) out.emplace_back(c.GetLBText(i), c.GetItemData(i));
  return out;
}

TEST_F(ControlsTest, NumericRangeList) {
  const auto d = Descriptor(7, 4, "Off", 10, 5, "sec", 1);
  combo.Fill(&d, nullptr);
  using Items_ = std::vector<std::pair<std::string, LPARAM>>;
  // The count of 4 includes the leading "Off", stored as 0. The other three run 10, 15, 20 and are
  // shown as tenths.
  EXPECT_EQ(Items(combo), (Items_{{"Off", 0}, {"1.0  sec", 1}, {"1.5  sec", 2}, {"2.0  sec", 3}}));
  const auto whole = Descriptor(7, 4, "Off", 10, 5, "sec", 0);
  combo.Fill(&whole, nullptr);
  // Without the decimal the tenths are cut off: 10 and 15 both read "1", and just the stored
  // values 1 and 2 tell them apart.
  EXPECT_EQ(Items(combo), (Items_{{"Off", 0}, {"1  sec", 1}, {"1  sec", 2}, {"2  sec", 3}}));
}

TEST(ValueComboAlone, ANumericRangeWithoutAListBuildsNothing) {
  CValueCombo unbound;  // not attached to a control: no item can be added
  // The same descriptor gives four items on an attached combo, so the 0 comes from the missing
  // control.
  const auto d = Descriptor(7, 4, "Off", 10, 5, "sec", 1);
  unbound.Fill(&d, nullptr);
  EXPECT_EQ(unbound.GetCount(), 0);
}

TEST_F(ControlsTest, TableAndNamedLists) {
  const auto d = Descriptor(3, 0, "", 0, 0, "", 0);
  combo.Fill(&d, nullptr);
  using Items_ = std::vector<std::pair<std::string, LPARAM>>;
  // Kind 3 brings its own texts; neither entries nor a count are passed.
  EXPECT_EQ(Items(combo), (Items_{{"On ", 0}, {"Off", 1}}));
  const ValueListEntry entries[] = {{"Low", 5, 1}, {"Mid", 6, 0}, {"High", 7, 1}};
  const auto named = Descriptor(6, 3, "", 0, 0, "", 0);
  combo.Fill(&named, entries);
  // The last number of an entry switches it on, so "Mid" with 0 is left out. The middle number
  // becomes the stored value.
  EXPECT_EQ(Items(combo), (Items_{{"Low", 5}, {"High", 7}}));
  CValueListCombo list;
  list.Subclass(w, kCombo);
  list.Fill(&named, entries);
  EXPECT_EQ(Items(list), (Items_{{"Low", 5}, {"High", 7}}));
  const auto none = Descriptor(8, 3, "", 0, 0, "", 0);
  list.Fill(&none, entries);
  // The list held two items before, so 0 also shows that Fill clears the old ones.
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(ControlsTest, EnterOpensAndClosesTheList) {
  const auto d = Descriptor(4, 0, "", 0, 0, "", 0);
  combo.Fill(&d, nullptr);
  combo.SetCurSel(0);
  w.InputFocus(kCombo);
  w.InputKey(VK_RETURN);
  EXPECT_TRUE(combo.GetDroppedState());
  // Moves from item 0 to item 1; the next Enter closes the list and keeps that item.
  w.InputKey(VK_DOWN);
  w.InputKey(VK_RETURN);
  EXPECT_FALSE(combo.GetDroppedState());
  EXPECT_EQ(combo.GetValue(), 1);
  EXPECT_FALSE(w.IsEnded());
}

TEST_F(ControlsTest, FilterEditModeTwoUpperCases) {
  cell.SetMode(FilterMode::ToneDigits);
  w.InputFocus(kCell);
  w.InputText("b1f");
  // The 'b' is raised to upper case, the digit stays, and the 'f' is refused.
  EXPECT_EQ(cell.GetWindowText(), "B1");
}
}  // namespace entry_controls_test
}  // namespace

// Lines of the common data pages that the golden pages do not show, and
// the mends of the page writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ReportPages.h"
#include "model/ChannelTable.h"
#include "model/DisplayTexts.h"
#include "model/DsubPorts.h"
#include "model/EmergencyData.h"
#include "model/KeyFunctions.h"
#include "model/OptionUnitData.h"
#include "model/OtarAccessors.h"
#include "model/P25SystemRecord.h"
#include "model/RadioSetup.h"

namespace {

constexpr std::size_t kRightColumn = 50;

// The row of page whose left or right column holds label's item line.
struct Found {
  // The strings stay empty when no row holds the label, which callers can test through row.
  std::string row, left, right;
};
Found FindItem(const std::vector<std::string>& lines, const std::string& label) {
  const std::string item = "     " + label;
  for (const auto& row : lines) {
    const std::string left = row.substr(0, kRightColumn);
    const std::string right = row.size() > kRightColumn ? row.substr(kRightColumn) : "";
    // The label must open its column after five spaces and be followed by a space or a colon, so
    // "Port 1" does not match a line for "Port 10". The first row that fits wins, its left half
    // tried before the right.
    for (const std::string* column : {&left, &right})
      if (column->rfind(item, 0) == 0 && column->size() > item.size() &&
          (column->at(item.size()) == ' ' || column->at(item.size()) == ':'))
        return {row, left, right};
  }
  return {};
}
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
// The value of the item line with label on page.
std::string ValueOf(const std::vector<std::string>& lines, const std::string& label) {
  const Found f = FindItem(lines, label);
  const std::string item = "     " + label;
  // FindItem hands back both halves, so the one that opens with the label is picked again here.
  // The value runs from the first ": " to the end of that half, without trailing spaces. A line
  // without a colon gives an empty value and a missing line "<no line>", so the two can be told
  // apart.
  for (const std::string& column : {f.left, f.right})
    if (column.rfind(item, 0) == 0) {
      const std::size_t colon = column.find(": ");
      return colon == std::string::npos ? "" : Trimmed(column.substr(colon + 2));
    }
  return "<no line>";
}

template <class Model>
void Change(const std::function<void(Model&)>& change) {
  // Loading first lets the fields that the change leaves alone go back to the image as they were.
  // Model cannot be deduced from a lambda, so callers name it, as in Change<EmergencyData>.
  Model m;
  m.LoadFromImage(RadioImage);
  change(m);
  m.StoreToImage(RadioImage);
}

class CommonPages : public ReportTest {};

TEST_F(CommonPages, MobileHasNoLoneWorkerTimerOrSilentMode) {
  NewDocument(0, 0, 1);
  const auto page1 = Lines(Print(1, 1), 1);
  EXPECT_EQ(ValueOf(page1, "Lone Worker Timer"), "----------");
  EXPECT_EQ(ValueOf(page1, "Emergency Silent Mode"), "----------");
}

TEST_F(CommonPages, HandheldPrintsLoneWorkerTimerAndSilentMode) {
  NewDocument(0, 2, 1);
  Change<EmergencyData>([](EmergencyData& e) {
    // The timer is stored as a choice, not in minutes: 3 prints as "20 Min".
    e.loneWorkerTimer = 3;
    e.emgSilent = 1;
  });
  const auto page1 = Lines(Print(1, 1), 1);
  EXPECT_EQ(ValueOf(page1, "Lone Worker Timer"), "20 Min");
  EXPECT_EQ(ValueOf(page1, "Emergency Silent Mode"), "On");
}

// The OTAR screen shows the TEK display bit; the response kind beside it
// must not change the line.
TEST_F(CommonPages, TekDisplayIsWhatTheOtarScreenShows) {
  NewDocument(0, 2, 1);
  RadioImage[kModelOptionsByte] |= kEncryptionOption;
  // The two settings get opposite values in both rounds, so a line that followed the response kind
  // would show the wrong text each time.
  fsetOtarTekDisplay(RadioImage, 1);
  fsetOtarResponseKind(RadioImage, 0);
  // Print(2, 2) prints page 2 alone, and the 1 asks for the first page of that print.
  EXPECT_EQ(ValueOf(Lines(Print(2, 2), 1), "TEK Display"), "TEK Alias");
  fsetOtarTekDisplay(RadioImage, 0);
  fsetOtarResponseKind(RadioImage, 1);
  EXPECT_EQ(ValueOf(Lines(Print(2, 2), 1), "TEK Display"), "Disable");
}

TEST_F(CommonPages, PortLinesKeepTheWholeFunctionName) {
  NewDocument(0, 0, 1);
  Change<DsubPorts>([](DsubPorts& p) {
    // With input 0 the line names the output's function, with a nonzero input the input's.
    // "Output/Emergency (Out)" is 22 characters and must still end before the right column begins.
    p.inputs[0] = 0;
    p.outputs[0] = 9;  // "Emergency (Out)"
    p.inputs[1] = 22;  // "Mic PTT Inhibit"
  });
  const auto page2 = Lines(Print(2, 2), 1);
  EXPECT_EQ(ValueOf(page2, "Port 1"), "Output/Emergency (Out)");
  EXPECT_EQ(ValueOf(page2, "Port 2"), "Input/Mic PTT Inhibit");
  // The paging lists beside them stay in their column.
  for (const char* port : {"Port 1", "Port 2"}) {
    const Found f = FindItem(page2, port);
    // A name running past its field would push the list's text to the right, and the right half
    // would no longer open with "Grp ".
    EXPECT_EQ(f.right.substr(0, 4), "Grp ") << f.row;
  }
}

// Values wider than their field: the right column stays at character 51.
struct WideValueCase {
  const char* name;
  int page;
  const char* label;
  // Runs between the two prints of the test, so it must leave its change where the next print
  // reads it: in the global model, the radio image or both.
  std::function<void()> change;
  const char* value;
};

void PrintTo(const WideValueCase& c, std::ostream* os) { *os << c.name; }

class WideValue : public CommonPages, public testing::WithParamInterface<WideValueCase> {};

TEST_P(WideValue, KeepsTheRightColumnInPlace) {
  NewDocument(0, 0, 1);
  const unsigned page = unsigned(GetParam().page);
  const auto before = Lines(Print(page, page), 1);
  GetParam().change();
  const auto after = Lines(Print(page, page), 1);
  // An equal row count rules out that the wide value took an extra row. The right halves are then
  // compared character by character with the print made before the change.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(ValueOf(after, GetParam().label), GetParam().value);
  const Found wide = FindItem(after, GetParam().label);
  const Found narrow = FindItem(before, GetParam().label);
  ASSERT_FALSE(wide.row.empty()) << GetParam().label;
  EXPECT_EQ(wide.right, narrow.right) << wide.row;
  EXPECT_FALSE(wide.right.empty());
}

INSTANTIATE_TEST_SUITE_P(Report, WideValue,
                         testing::Values(WideValueCase{"DecimalSourceId", 2, "Source ID",
                                                       [] {
                                                         // The decimal format makes the ID wide: 12345678
                                                         // takes eight digits, while in hex it is BC614E,
                                                         // six.
                                                         TheChannelTable->idDisplayFormat = 1;
                                                         Change<P25SystemRecord>(
                                                             [](P25SystemRecord& r) {
                                                               r.sourceId = 12345678;
                                                             });
                                                       },
                                                       "12345678"},
                                         WideValueCase{"RefXtalOf100MHz", 1, "Ref Xtal",
                                                       [] {
                                                         // From 100 MHz on a third digit stands before the
                                                         // point: 102.4 prints as "102.40MHz", nine
                                                         // characters.
                                                         TheRadioSetup->masterOscMHz = 102.4;
                                                         TheRadioSetup->StoreToImage(RadioImage);
                                                       },
                                                       "102.40MHz"},
                                         WideValueCase{"FirstIfOf100MHz", 1, "First IF",
                                                       [] {
                                                         TheRadioSetup->firstIfMHz = 109.65;
                                                         TheRadioSetup->StoreToImage(RadioImage);
                                                       },
                                                       "109.65MHz"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Key lines of a mobile by its display and keypad microphone.
struct KeyLinesCase {
  const char* name;
  int lcdType;
  // 1 switches the keypad microphone off, 0 on.
  int keypadMicOff;
  int keyLines;
  const char* keypadValue;  // "Keypad Mic [A] Code", or nullptr: no such line
};

void PrintTo(const KeyLinesCase& c, std::ostream* os) { *os << c.name; }

class MobileKeyLines : public CommonPages, public testing::WithParamInterface<KeyLinesCase> {};

TEST_P(MobileKeyLines, FollowDisplayAndKeypadMic) {
  const KeyLinesCase& c = GetParam();
  NewDocument(0, 0, c.lcdType);
  Change<OptionUnitData>([&](OptionUnitData& u) { u.keypadMic = std::uint8_t(c.keypadMicOff); });
  const auto page1 = Lines(Print(1, 1), 1);
  int keys = 0;
  bool inKeys = false;
  for (const auto& row : page1) {
    // Counts the rows between the "---Key Function---" title and the first row whose right half is
    // blank. A row too short to have a right half counts as blank and ends the list too.
    const std::string right = row.size() > kRightColumn ? Trimmed(row.substr(kRightColumn)) : "";
    if (right == "---Key Function---") {
      inKeys = true;
      continue;
    }
    if (inKeys && right.empty()) break;
    if (inKeys) ++keys;
  }
  EXPECT_EQ(keys, c.keyLines);
  if (c.keypadValue)
    EXPECT_EQ(ValueOf(page1, "Keypad Mic [A] Code"), c.keypadValue);
  else
    EXPECT_EQ(ValueOf(page1, "Keypad Mic [A] Code"), "<no line>");
}

// Either a display or the microphone brings ten more lines, 13 in place of 3. With a display and
// the microphone off, the [A] line is there but shows dashes.
INSTANTIATE_TEST_SUITE_P(Report, MobileKeyLines,
                         testing::Values(KeyLinesCase{"NoDisplayKeypadOff", 0, 1, 3, nullptr},
                                         KeyLinesCase{"NoDisplayKeypadOn", 0, 0, 13, "None"},
                                         KeyLinesCase{"DisplayKeypadOff", 1, 1, 13, "----------"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The Key Function screen labels slot 12 "Keypad Mic [*]" and slot 13
// "Keypad Mic [#]"; the report keeps its row order, "[#]" first.
TEST_F(CommonPages, KeypadMicLinesCarryTheFunctionOfTheirOwnKey) {
  NewDocument(0, 0, 1);
  Change<KeyFunctions>([](KeyFunctions& k) {
    // Different functions in the two slots make a swap of the keys visible.
    k.mobileKeys[12] = 1;
    k.mobileKeys[13] = 2;
  });
  const auto page1 = Lines(Print(1, 1), 1);
  EXPECT_EQ(ValueOf(page1, "Keypad Mic [#] Code"), Trimmed(VocabText(VocabMobileKeyFunctions, 2)));
  EXPECT_EQ(ValueOf(page1, "Keypad Mic [*] Code"), Trimmed(VocabText(VocabMobileKeyFunctions, 1)));
  const auto row = [&](const char* label) {
    return std::find_if(page1.begin(), page1.end(),
                        [&](const std::string& r) { return r.find(label) != std::string::npos; });
  };
  EXPECT_LT(row("Keypad Mic [#] Code"), row("Keypad Mic [*] Code"));
}

}  // namespace

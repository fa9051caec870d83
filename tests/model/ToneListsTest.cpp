// Records, rules and cell operations of the decode, encode and system lists.
#include <cstring>
#include <string>

#include "SignalTestSupport.h"
#include "model/DisplayTexts.h"
#include "model/ToneAccessors.h"
#include "model/ToneCommon2.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "model/ToneSystems.h"

namespace {
using ToneLists = SignalTest;

// The record size depends on the layout in force, so SetLayout has to come first. FieldOffset
// translates the base alone and the record step is added afterwards, because the step differs
// between the layouts.
std::uint8_t* DecodeRecord(std::uint8_t* img, int i) {
  const int size = IsHandheldLayout() ? kDecodeSizeHandheld : kDecodeSizeMobile;
  return img + FieldOffset(Area::Signalling, kDecodeBase) + i * size;
}
// Here the record step goes into the mobile offset before FieldOffset translates it, since one
// record size serves both layouts.
std::uint8_t* EncodeRecord(std::uint8_t* img, int i) {
  return img + FieldOffset(Area::Signalling, kEncodeBase + i * kEncodeSize);
}
std::uint8_t* SystemRecord(std::uint8_t* img, int i) {
  return img + FieldOffset(Area::Signalling, kSystemBase + i * kSystemSize);
}

// Bits 5 and 6 of byte 2 pick the kind and the low five bits a number: 0x20 gives 1, 0x60 gives 2,
// and 0x40 gives 3 plus the number, so 0x5F is 3 + 31 = 34. Bit 7 plays no part: 0xC5 reads as 3 +
// 5 = 8, and the check after format masks it out.
TEST_F(ToneLists, DecodeTranspondEncoding) {
  const struct {
    std::uint8_t byte2;
    int transpond;
  } cases[] = {{0x00, 0}, {0x20, 1}, {0x60, 2}, {0x40, 3}, {0x5F, 34}, {0xC5, 8}};
  for (auto c : cases) {
    DecodeRecord(img(), 3)[2] = c.byte2;
    ToneDecodes d;
    d.LoadFromImage(img());
    EXPECT_EQ(d.entries[3].transpond, c.transpond) << int(c.byte2);
    d.format(img());
    EXPECT_EQ(DecodeRecord(img(), 3)[2] & 0x7F, c.byte2 & 0x7F) << int(c.byte2);
  }
}

// Fields whose value 0 is stored as the code 3 and read back as 0.
TEST_F(ToneLists, NoneValuesStoredAsThree) {
  // A row locates one two-bit field: the function that finds its record, the byte in that record
  // and the field's lowest bit.
  const struct {
    const char* name;
    std::uint8_t* (*record)(std::uint8_t*, int);
    int byte;
    int bit;
  } cases[] = {
      {"decode mute", DecodeRecord, 1, 4},
      {"decode scan", DecodeRecord, 0, 4},
      {"decode id", DecodeRecord, 1, 0},
      {"encode mute", EncodeRecord, 0, 5},
      {"system channel switch", SystemRecord, 1, 6},
  };
  ToneDecodes d;
  ToneEncodes e;
  ToneSystems s;
  d.entries[2].muteMode = d.entries[2].scan = d.entries[2].idDisplay = 0;
  e.entries[2].muteMode = 0;
  s.entries[2].channelSwitch = 0;
  d.format(img());
  e.StoreToImage(img());
  s.StoreToImage(img());
  for (const auto& c : cases)
    EXPECT_EQ(GetBits(c.record(img(), 2), c.byte, c.bit, 2), 3u) << c.name;
  d.LoadFromImage(img());
  e.LoadFromImage(img());
  s.LoadFromImage(img());
  EXPECT_EQ(d.entries[2].muteMode + d.entries[2].scan + d.entries[2].idDisplay, 0);
  EXPECT_EQ(e.entries[2].muteMode, 0);
  EXPECT_EQ(s.entries[2].channelSwitch, 0);

  SetBits(DecodeRecord(img(), 2), 1, 6, 2, 3);  // beep mode 3 reads as 1
  d.LoadFromImage(img());
  EXPECT_EQ(d.entries[2].beepMode, 1);
}

// In the mobile layout the byte holds four two-bit fields, where the values 0, 1 and 2 are stored
// as 2, 0 and 1. 0x21 has 01 in bits 0-1 and 10 in bits 4-5, which read as 2 for index 0 and 0 for
// index 1; the two empty fields read as 1.
TEST_F(ToneLists, DecodeAccessoryAndLedByte) {
  DecodeRecord(img(), 0)[4] = 0x21;
  ToneDecodes d;
  d.LoadFromImage(img());
  const int expected[4] = {2, 0, 1, 1};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(d.entries[0].accControl[k], expected[k]) << k;
  DecodeRecord(img(), 0)[4] = 0;
  d.format(img());
  EXPECT_EQ(DecodeRecord(img(), 0)[4], 0x21);

  // The handheld layout puts the LED fields into this same byte. accControl[3] = 0 is stored as 2
  // in bits 6-7, which is 0x80, and together with the LED values the byte becomes 0xEB.
  SetLayout(2, 1, 0);
  d.entries[1].accControl[3] = 0;  // bit 7 survives the LED fields
  d.entries[1].ledBlink = 3;
  d.entries[1].SetLedColor(4);  // Pink: blue and red
  d.entries[1].ledBright = 1;
  d.format(img());
  EXPECT_EQ(DecodeRecord(img(), 1)[4], 0x80 | 0x40 | 0x20 | 0x08 | 0x02 | 0x01);
  ToneDecodes back;
  back.LoadFromImage(img());
  EXPECT_EQ(back.entries[1].ledBlink, 3);
  EXPECT_EQ(back.entries[1].GetLedColor(), 4);
  EXPECT_EQ(back.entries[1].ledBright, 1);
}

// Code characters go two to a byte, high nibble first, and blanks become F: 12A is stored as 12 AF
// FF. The code starts at byte 7 of the handheld record and at byte 5 of the mobile one.
TEST_F(ToneLists, DecodeCodeNibbles) {
  for (int pt : {0, 1, 2}) {  // product type 1 counts as mobile throughout
    SetLayout(pt, 1, 0);
    ToneDecodes d;
    SetPaddedCode(d.entries[5].code, "12A");
    d.format(img());
    const std::uint8_t* code = DecodeRecord(img(), 5) + (pt >= 2 ? 7 : 5);
    EXPECT_EQ(code[0], 0x12);
    EXPECT_EQ(code[1], 0xAF);
    EXPECT_EQ(code[2], 0xFF);
    ToneDecodes back;
    back.LoadFromImage(img());
    EXPECT_STREQ(back.entries[5].code, "12A     ");
  }
}

// Entry 16, the group entry, loads with emergency, autoTx and transpond at 0 although the model
// held 1, 1 and 5 before format. Entry 4 keeps its autoTx of 0.
TEST_F(ToneLists, GroupEntryAndDisplayRulesOnLoad) {
  ToneDecodes d;
  d.entries[16].emergency = d.entries[16].autoTx = 1;
  d.entries[16].transpond = 5;
  d.entries[4].transpond = 5;
  d.entries[4].autoTx = 0;
  d.entries[4].statusRequest = 0;
  d.format(img());

  d.LoadFromImage(img());
  EXPECT_EQ(d.entries[16].emergency, 0);
  EXPECT_EQ(d.entries[16].autoTx, 0);
  EXPECT_EQ(d.entries[16].transpond, 0);
  EXPECT_EQ(d.entries[4].autoTx, 0);
  EXPECT_EQ(d.entries[4].idDisplay, 2);

  // With lcdType 0 the same bytes load differently: idDisplay drops from 2 to 0, and statusRequest
  // becomes 1 though it was set to 0.
  SetLayout(0, 0, 0);
  d.LoadFromImage(img());
  EXPECT_EQ(d.entries[4].idDisplay, 0);
  EXPECT_EQ(d.entries[4].statusRequest, 1);

  ToneEncodes e;
  e.entries[3].overwrite = e.entries[3].groupDigit = 0;
  for (int& digit : e.entries[3].inputDigit) digit = 0;
  SetPaddedCode(e.entries[3].code, "123");
  // The store runs with lcdType 1 and the load with lcdType 0, which turns these fields from 0
  // into 1. Entry 3 has a code because the store marks an entry without one as unused.
  SetLayout(0, 1, 0);
  e.StoreToImage(img());
  SetLayout(0, 0, 0);
  e.LoadFromImage(img());
  EXPECT_EQ(e.entries[3].overwrite + e.entries[3].groupDigit, 2);
  for (int digit : e.entries[3].inputDigit) EXPECT_EQ(digit, 1);

  ToneSystems s;
  s.entries[1].statusMode = 2;
  s.StoreToImage(img());
  s.LoadFromImage(img());
  EXPECT_EQ(s.entries[1].statusMode, 0);
}

// Two characters go into a byte, with F for a blank. The family 1 codes fill one byte, while
// family 0 takes up to eight characters. A code that is empty or starts with a blank counts as
// unused: its four bytes become FF, bit 7 of the record's first byte is set, and the 1 behind the
// blank in the last row is lost.
TEST_F(ToneLists, EncodeCodesByFamily) {
  const struct {
    int family;
    const char* code;
    std::uint8_t bytes[4];
    bool unused;
    const char* readBack;
  } cases[] = {
      {1, "3", {0x3F, 0xFF, 0xFF, 0xFF}, false, "3       "},
      {1, "3A", {0x3A, 0xFF, 0xFF, 0xFF}, false, "3A      "},
      {0, "12345", {0x12, 0x34, 0x5F, 0xFF}, false, "12345   "},
      {0, "12345678", {0x12, 0x34, 0x56, 0x78}, false, "12345678"},
      {0, "", {0xFF, 0xFF, 0xFF, 0xFF}, true, "        "},
      {1, " 1", {0xFF, 0xFF, 0xFF, 0xFF}, true, "        "},
  };
  for (const auto& c : cases) {
    SetLayout(0, 1, c.family);
    ToneEncodes e;
    e.entries[7].selected = 1;
    SetPaddedCode(e.entries[7].code, c.code);
    e.StoreToImage(img());
    const std::uint8_t* rec = EncodeRecord(img(), 7);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rec[2 + i], c.bytes[i]) << c.code << " byte " << i;
    EXPECT_EQ((rec[0] >> 7) != 0, c.unused) << c.code;
    // The 5-tone family also drops the selection of an entry without code.
    EXPECT_EQ(e.entries[7].selected, c.unused && c.family == 0 ? 0 : 1) << c.code;
    ToneEncodes back;
    back.LoadFromImage(img());
    EXPECT_STREQ(back.entries[7].code, c.readBack) << c.code;
  }
}

// A store of the encode list also edits the system records in the image: once entry 4 has no code,
// a callTone or idTone of 4 becomes 0. The system list is loaded again afterwards because the
// change was made in the image.
TEST_F(ToneLists, EmptiedEncodeDropsSystemReferences) {
  SetLayout(0, 1, 0);
  ToneEncodes e;
  SetPaddedCode(e.entries[4].code, "555");
  e.StoreToImage(img());
  ToneSystems s;
  s.entries[2].callTone = 4;
  s.entries[2].idTone = 4;
  s.StoreToImage(img());
  EXPECT_EQ(SystemRecord(img(), 2)[5] & 0x1F, 4);

  SetPaddedCode(e.entries[4].code, "");
  e.StoreToImage(img());
  EXPECT_EQ(SystemRecord(img(), 2)[5] & 0x1F, 0);
  s.LoadFromImage(img());
  EXPECT_EQ(s.entries[2].callTone, 0);
  EXPECT_EQ(s.entries[2].idTone, 0);
}

// Here 1 is the off value. The store leaves the bit at 0 while an encode entry is selected and
// raises it when none is.
TEST_F(ToneLists, NoSelectedEncodeTurnsPttCallOff) {
  fsetPttCall(img(), 0);
  ToneEncodes e;
  e.entries[0].selected = 1;
  e.StoreToImage(img());
  EXPECT_EQ(fgetPttCall(img()), 0u);
  e.entries[0].selected = 0;
  e.StoreToImage(img());
  EXPECT_EQ(fgetPttCall(img()), 1u);
}

// Every entry asks for flow 2 and aniTransmit 0, yet the four bits under 0x3C come out as 0x0C,
// and the load shows flow 0 and aniTransmit 3.
TEST_F(ToneLists, SystemRecordFixedCodesAndTables) {
  ToneSystems s;
  for (auto& e : s.entries) {
    e.flow = 2;
    e.aniTransmit = 0;
    e.repeaterOff = 0;
    e.repeaterTable = 7;
    e.callTable = 9;
  }
  SetLayout(0, 1, 0);
  s.StoreToImage(img());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(SystemRecord(img(), i)[1] & 0x3C, 0x0C) << i;

  s.LoadFromImage(img());
  EXPECT_EQ(s.entries[0].callTable, 9);
  EXPECT_EQ(s.entries[0].repeaterTable, 7);
  EXPECT_EQ(s.entries[0].flow, 0);
  EXPECT_EQ(s.entries[0].aniTransmit, 3);
  // The image stays the same and the family changes: callTable reads 9 in family 0 and 12 in
  // family 1.
  SetLayout(0, 1, 1);
  s.LoadFromImage(img());
  EXPECT_EQ(s.entries[0].callTable, 12);

  SystemRecord(img(), 0)[0] |= 0x10;  // repeater off: both repeater fields 0
  SystemRecord(img(), 0)[6] = 14;     // table above 11 reads 0
  s.LoadFromImage(img());
  EXPECT_EQ(s.entries[0].repeaterTable + s.entries[0].repeaterTone, 0);
  EXPECT_EQ(s.entries[0].idTable, 0);
}

// A new object carries the 5-tone values, and SetDefaults2Tone overwrites them: the first code
// goes from 12345 to 01 and callTable from 12 to 0. Encode entry 0 is then selected and entry 1 is
// not.
TEST_F(ToneLists, DefaultsOfTheFamilies) {
  ToneDecodes d;
  ToneEncodes e;
  ToneSystems s;
  EXPECT_STREQ(e.entries[0].code, "12345   ");
  EXPECT_EQ(e.entries[0].firstExtended, 1);
  EXPECT_EQ(s.entries[0].callTable, 12);
  EXPECT_EQ(d.entries[16].autoTx, 0);
  EXPECT_EQ(d.entries[3].GetLedColor(), 5);  // Yellow
  d.SetDefaults2Tone();
  e.SetDefaults2Tone();
  s.SetDefaults2Tone();
  EXPECT_STREQ(e.entries[0].code, "01      ");
  EXPECT_EQ(e.entries[0].selected, 1);
  EXPECT_EQ(e.entries[1].selected, 0);
  EXPECT_EQ(e.entries[0].firstExtended, 0);
  EXPECT_EQ(s.entries[0].callTable, 0);
  EXPECT_EQ(d.entries[16].autoTx, 1);
  EXPECT_EQ(d.entries[16].ledBlue + d.entries[16].ledGreen + d.entries[16].ledRed, 0);
}

// --- cell operations ---

struct DecodeActionCase {
  const char* name;
  int column;
  // Pointer to the member that the column should change, so one test body serves the whole table.
  int ToneDecode::*field;
  int before;
  int after;
  int display;
  int family;
  int transpond;
  // Expected DataModified, which can be set although the field keeps its value.
  bool modified;
};

// Many cyclic fields start at their last value to show the wrap, such as ledBlink from 4 to 0.
// Other rows test conditions: autoTx and statusRequest stay put while transpond is 0, and
// callDisplay without a display is refused in family 1, with DataModified left at 0, but steps in
// family 0.
const DecodeActionCase kDecodeActions[] = {
    {"IdCycles", 4, &ToneDecode::idDisplay, 2, 0, 1, 0, 0, true},
    {"IdNeedsDisplay", 4, &ToneDecode::idDisplay, 1, 1, 0, 0, 0, true},
    {"BlinkWraps", 5, &ToneDecode::ledBlink, 4, 0, 1, 0, 0, true},
    {"Bright", 7, &ToneDecode::ledBright, 0, 1, 1, 0, 0, true},
    {"CallDisplay", 8, &ToneDecode::callDisplay, 3, 0, 1, 0, 0, true},
    {"CallDisplayNo2ToneWithoutDisplay", 8, &ToneDecode::callDisplay, 1, 1, 0, 1, 0, false},
    {"CallDisplay5ToneWithoutDisplay", 8, &ToneDecode::callDisplay, 1, 2, 0, 0, 0, true},
    {"Mute", 9, &ToneDecode::muteMode, 2, 0, 1, 0, 0, true},
    {"Scan", 10, &ToneDecode::scan, 1, 2, 1, 0, 0, true},
    {"BeepTone", 11, &ToneDecode::beepTone, 7, 0, 1, 0, 0, true},
    {"BeepMode", 12, &ToneDecode::beepMode, 2, 0, 1, 0, 0, true},
    {"Stun", 13, &ToneDecode::stun, 3, 0, 1, 0, 0, true},
    {"AutoTxNeedsTranspond", 14, &ToneDecode::autoTx, 1, 1, 1, 0, 0, true},
    {"AutoTx", 14, &ToneDecode::autoTx, 1, 0, 1, 0, 4, true},
    {"Emergency", 15, &ToneDecode::emergency, 1, 0, 1, 0, 0, true},
    {"EmergencyOff", 16, &ToneDecode::emergencyOff, 0, 1, 1, 0, 0, true},
    {"PttInhibit", 17, &ToneDecode::pttInhibit, 1, 0, 1, 0, 0, true},
    {"StatusRequest", 18, &ToneDecode::statusRequest, 1, 0, 1, 0, 4, true},
    {"StatusRequestNeedsTranspond", 18, &ToneDecode::statusRequest, 1, 1, 1, 0, 0, true},
    {"OtherColumn", 0, &ToneDecode::muteMode, 1, 1, 1, 0, 0, true},
};

class DecodeAction : public SignalTest, public ::testing::WithParamInterface<DecodeActionCase> {};

TEST_P(DecodeAction, ChangesItsField) {
  const auto& c = GetParam();
  SetLayout(0, c.display, c.family);
  ToneDecodes d;
  // The list is made the active one with its current entry on the edited row; the fixture resets
  // the pointer afterwards.
  ActiveToneDecodes = &d;
  d.currentEntry = 2;
  d.entries[2].*c.field = c.before;
  d.entries[2].transpond = c.transpond;
  d.CellAction(2, c.column);
  EXPECT_EQ(d.entries[2].*c.field, c.after);
  EXPECT_EQ(DataModified, c.modified ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Columns, DecodeAction, ::testing::ValuesIn(kDecodeActions),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Column 21 is accControl[2], which wraps from 2 to 0. With the three LEDs off the colour counts
// as 0, so the first step gives 1, and after 6 it returns to 0.
TEST_F(ToneLists, DecodeAccessoryAndColourSteps) {
  ToneDecodes d;
  d.entries[0].accControl[2] = 2;
  d.CellAction(0, 21);
  EXPECT_EQ(d.entries[0].accControl[2], 0);
  d.entries[0].ledBlue = d.entries[0].ledGreen = d.entries[0].ledRed = 0;
  const int steps[] = {1, 2, 3, 4, 5, 6, 0};  // none counts as Blue
  for (int expected : steps) {
    d.CellAction(0, 6);
    EXPECT_EQ(d.entries[0].GetLedColor(), expected);
  }
}

// Row 16 refuses columns 3, 15 and 102. The picker would answer 9, so an empty request list proves
// that no dialog was opened. A refused GetCellText must leave the caller's text unchanged.
TEST_F(ToneLists, DecodeGroupRowRefusesItsColumns) {
  ToneDecodes d;
  ActiveToneDecodes = &d;
  d.currentEntry = 16;
  d.entries[16].emergency = 1;
  const int answer = 9;
  listAnswer = &answer;
  for (int column : {3, 15, 102}) d.CellAction(16, column);
  EXPECT_EQ(d.entries[16].emergency, 1);
  EXPECT_EQ(d.entries[16].transpond, 0);
  EXPECT_TRUE(requests.empty());
  std::string text = "x";
  EXPECT_FALSE(d.GetCellText(16, 1, text));
  EXPECT_EQ(text, "x");
}

// The request carries the present value and the row, and the answer becomes the new value.
// Choosing 0 also sets autoTx and statusRequest to 1, where CellAction holds them while transpond
// is 0.
TEST_F(ToneLists, DecodeTranspondSelection) {
  ToneDecodes d;
  ActiveToneDecodes = &d;
  d.currentEntry = 6;
  d.entries[6].transpond = 3;
  const int answer = 7;
  listAnswer = &answer;
  d.CellAction(6, 3);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].mode, 1);
  EXPECT_EQ(requests[0].column, 3);
  EXPECT_EQ(requests[0].selection, 3);
  EXPECT_EQ(requests[0].entryNumber, 6);
  EXPECT_EQ(d.entries[6].transpond, 7);

  const int off = 0;
  listAnswer = &off;
  d.entries[6].autoTx = d.entries[6].statusRequest = 0;
  d.CellAction(6, 3);
  EXPECT_EQ(d.entries[6].transpond, 0);
  EXPECT_EQ(d.entries[6].autoTx + d.entries[6].statusRequest, 2);
}

// The list offers a blank as 0 and a hex digit as its value plus one: 3 is offered as 4, and
// answer 12 gives B. A second digit needs a first one, so column 103 on a blank code opens no
// dialog. Turning the first digit off blanks both and sets decodeOff for entry 5 in the systems. A
// cancelled dialog keeps the code but still sets DataModified.
TEST_F(ToneLists, DecodeToneDigits) {
  const struct {
    const char* name;
    const char* code;
    int column;
    int answer;  // -1: cancelled
    bool asked;
    int offered;
    const char* after;
    bool leavesSystems;
    bool modified;
  } cases[] = {
      {"FirstDigit", "3 ", 102, 12, true, 4, "B ", false, true},
      {"SecondDigit", "3 ", 103, 15, true, 0, "3E", false, true},
      {"FirstOffBlanksBoth", "3E", 102, 0, true, 4, "  ", true, true},
      {"SecondNeedsFirst", "  ", 103, 1, false, 0, "  ", false, false},
      {"Cancelled", "3E", 103, -1, true, 15, "3E", false, true},
  };
  for (const auto& c : cases) {
    ToneDecodes d;
    ToneSystems s;
    for (auto& e : s.entries) e.decodeOff[5] = 0;
    ActiveToneDecodes = &d;
    ActiveToneSystems = &s;
    d.currentEntry = 5;
    SetPaddedCode(d.entries[5].code, c.code);
    requests.clear();
    DataModified = 0;
    listAnswer = c.answer >= 0 ? &c.answer : nullptr;
    d.CellAction(5, c.column);
    EXPECT_EQ(std::string(d.entries[5].code, 2), c.after) << c.name;
    ASSERT_EQ(requests.size(), c.asked ? 1u : 0u) << c.name;
    if (c.asked) {
      EXPECT_EQ(requests[0].selection, c.offered) << c.name;
      EXPECT_EQ(requests[0].entryNumber, 5) << c.name;
    }
    EXPECT_EQ(s.entries[9].decodeOff[5], c.leavesSystems ? 1 : 0) << c.name;
    EXPECT_EQ(DataModified, c.modified ? 1 : 0) << c.name;
  }
}

// With no handler set, the selection beeps once and the digit 4 stays.
TEST_F(ToneLists, ListSelectionWithoutPickerBeeps) {
  SetListSelectHandler(nullptr);
  ToneDecodes d;
  SetPaddedCode(d.entries[1].code, "4");
  d.CellAction(1, 102);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(d.entries[1].code[0], '4');
}

// Null bytes in a code are shown as blanks, so 77 comes back eight characters wide. The tag is
// refused when idDisplay is 0 or the radio has no display. In the refused rows the question mark
// shows that the text was not touched.
TEST_F(ToneLists, DecodeCellTexts) {
  const struct {
    const char* name;
    int row;
    int column;
    int idDisplay;
    int display;
    bool editable;
    const char* text;
  } cases[] = {
      {"Code", 2, 1, 0, 0, true, "77      "},  {"Tag", 2, 2, 1, 1, true, "TAG"},
      {"TagOff", 2, 2, 0, 1, false, "?"},      {"TagWithoutDisplay", 2, 2, 1, 0, false, "?"},
      {"OtherColumn", 2, 4, 1, 1, false, "?"}, {"GroupCode", 16, 1, 1, 1, false, "?"},
  };
  for (const auto& c : cases) {
    SetLayout(0, c.display, 0);
    ToneDecodes d;
    ActiveToneDecodes = &d;
    d.currentEntry = c.row;
    std::memcpy(d.entries[c.row].code, "77\0\0\0\0\0\0", 9);
    d.entries[c.row].tag = "TAG";
    d.entries[c.row].idDisplay = c.idDisplay;
    std::string text = "?";
    EXPECT_EQ(d.GetCellText(c.row, c.column, text), c.editable) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
  }
}

// A typed code is padded or cut to eight characters, and a tag is cut to twelve. A code that is
// empty or starts with a blank counts as none and sets decodeOff for the entry in the systems,
// although the typed characters are kept.
TEST_F(ToneLists, DecodeTypedText) {
  const struct {
    const char* name;
    int column;
    const char* text;
    const char* code;
    const char* tag;
    bool leavesSystems;
  } cases[] = {
      {"Code", 1, "12345", "12345   ", "OLD", false},
      {"TooLongCut", 1, "123456789A", "12345678", "OLD", false},
      {"Empty", 1, "", "        ", "OLD", true},
      {"LeadingBlank", 1, " 12", " 12     ", "OLD", true},
      {"Tag", 2, "NEW TAG 12345", "9       ", "NEW TAG 1234", false},
  };
  for (const auto& c : cases) {
    ToneDecodes d;
    ToneSystems s;
    for (auto& e : s.entries) e.decodeOff[3] = 0;
    ActiveToneDecodes = &d;
    ActiveToneSystems = &s;
    d.currentEntry = 3;
    SetPaddedCode(d.entries[3].code, "9");
    d.entries[3].tag = "OLD";
    DataModified = 0;
    d.SetCellText(3, c.column, c.text);
    EXPECT_STREQ(d.entries[3].code, c.code) << c.name;
    EXPECT_EQ(d.entries[3].tag, c.tag) << c.name;
    EXPECT_EQ(s.entries[15].decodeOff[3], c.leavesSystems ? 1 : 0) << c.name;
    EXPECT_EQ(DataModified, 1) << c.name;
  }
}

// Without a display overwrite and groupDigit keep their values, but DataModified is set all the
// same.
TEST_F(ToneLists, EncodeCellOperations) {
  const struct {
    const char* name;
    int column;
    int ToneEncode::*field;
    int before;
    int after;
    int display;
  } cases[] = {
      {"Mute", 3, &ToneEncode::muteMode, 2, 0, 1},
      {"Selected", 4, &ToneEncode::selected, 0, 1, 1},
      {"FirstExtended", 5, &ToneEncode::firstExtended, 1, 0, 0},
      {"Overwrite", 6, &ToneEncode::overwrite, 1, 0, 1},
      {"OverwriteNeedsDisplay", 6, &ToneEncode::overwrite, 1, 1, 0},
      {"TranspondDecode", 7, &ToneEncode::transpondDecode, 1, 0, 0},
      {"TranspondBeep", 8, &ToneEncode::transpondBeep, 0, 1, 0},
      {"GroupDigit", 9, &ToneEncode::groupDigit, 0, 1, 1},
      {"GroupDigitNeedsDisplay", 9, &ToneEncode::groupDigit, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SetLayout(0, c.display, 0);
    ToneEncodes e;
    e.entries[8].*c.field = c.before;
    DataModified = 0;
    e.CellAction(8, c.column);
    EXPECT_EQ(e.entries[8].*c.field, c.after) << c.name;
    EXPECT_EQ(DataModified, 1) << c.name;
  }
  SetLayout(0, 1, 0);
  ToneEncodes e;
  e.entries[8].inputDigit[4] = 1;
  e.CellAction(8, 14);
  EXPECT_EQ(e.entries[8].inputDigit[4], 0);

  // Answer 0 for the first digit blanks the whole code, so column 103 then has nothing to extend
  // and adds no request.
  const int off = 0;
  listAnswer = &off;
  SetPaddedCode(e.entries[8].code, "12");
  e.CellAction(8, 102);
  EXPECT_STREQ(e.entries[8].code, "        ");
  EXPECT_EQ(requests.at(0).mode, 2);
  EXPECT_EQ(requests.at(0).entryNumber, 8);
  e.CellAction(8, 103);  // nothing offered without a first digit
  EXPECT_EQ(requests.size(), 1u);

  std::string text;
  EXPECT_TRUE(e.GetCellText(8, 1, text));
  EXPECT_EQ(text, "        ");
  e.SetCellText(8, 1, "1234567890");
  EXPECT_STREQ(e.entries[8].code, "12345678");
  // Without a display a typed tag is dropped and GetCellText refuses the column; the same calls
  // work once lcdType is 1.
  SetLayout(0, 0, 0);
  e.SetCellText(8, 2, "TAG");
  EXPECT_EQ(e.entries[8].tag, "");
  EXPECT_FALSE(e.GetCellText(8, 2, text));
  SetLayout(0, 1, 0);
  e.SetCellText(8, 2, "TAG");
  EXPECT_TRUE(e.GetCellText(8, 2, text));
  EXPECT_EQ(text, "TAG");
}

// The system actions check the decode and encode records of RadioImage.
class SystemAction : public SignalTest {
 protected:
  // Sets up the states the tests need: encode entry 1 has a code but is not selected, entry 2 has
  // both, decode entry 0 has no code and entry 1 has one.
  SystemAction() {
    SetLayout(0, 1, 0);
    ToneEncodes e;
    SetPaddedCode(e.entries[1].code, "111");
    e.entries[1].selected = 0;
    SetPaddedCode(e.entries[2].code, "222");
    e.entries[2].selected = 1;
    e.StoreToImage(img());
    ToneDecodes d;
    SetPaddedCode(d.entries[0].code, "");
    SetPaddedCode(d.entries[1].code, "12345");
    d.format(img());
    ActiveToneSystems = &systems;
    systems.currentEntry = 4;
  }
  ToneSystems systems;
};

// Column 18 + n toggles decodeOff[n], and such rows carry no member pointer. Decode entry 0 has no
// code, so column 18 is refused, while column 19 goes from 1 to 0. aniTransmit steps with idTone
// 2, whose encode entry is selected, and is refused with idTone 1. Flow steps from 1 to 2 in
// family 0 but wraps to 0 in family 1.
TEST_F(SystemAction, ColumnsChangeTheirFields) {
  const struct {
    const char* name;
    int column;
    int ToneSystem::*field;
    int before;
    int after;
    bool modified;
    int family = 0;
    int idTone = 2;
  } cases[] = {
      {"Monitor", 1, &ToneSystem::monitorSwitch, 3, 0, true},
      {"ChannelSwitch", 2, &ToneSystem::channelSwitch, 1, 2, true},
      {"Ptt", 3, &ToneSystem::pttSwitch, 1, 0, true},
      {"RepeaterOff", 4, &ToneSystem::repeaterOff, 0, 1, true},
      {"CallBack", 9, &ToneSystem::callBack, 0, 1, true},
      {"AutoReset", 13, &ToneSystem::autoReset, 1, 0, true},
      {"Compare", 14, &ToneSystem::compare, 1, 0, true},
      {"Duty", 15, &ToneSystem::duty, 0, 1, true},
      {"StatusDigit", 17, &ToneSystem::statusDigit, 1, 0, true},
      {"Flow", 11, &ToneSystem::flow, 1, 2, true},
      {"FlowWraps", 11, &ToneSystem::flow, 2, 0, true},
      {"FlowSingleIn2Tone", 11, &ToneSystem::flow, 1, 0, true, 1},
      {"Ani", 12, &ToneSystem::aniTransmit, 3, 0, true},
      {"AniNeedsSelectedId", 12, &ToneSystem::aniTransmit, 1, 1, false, 0, 1},
      {"StatusMode", 16, &ToneSystem::statusMode, 2, 0, true},
      {"DecodeFlag", 19, nullptr, 1, 0, true},
      {"DecodeFlagOfUnusedEntry", 18, nullptr, 1, 1, false},
      {"OtherColumn", 40, &ToneSystem::duty, 1, 1, true},
  };
  for (const auto& c : cases) {
    option.signallingFamily = static_cast<std::uint8_t>(c.family);
    ToneSystem& e = systems.entries[4];
    e.idTone = c.idTone;
    int& field = c.field ? e.*c.field : e.decodeOff[c.column - 18];
    field = c.before;
    DataModified = 0;
    systems.CellAction(4, c.column);
    EXPECT_EQ(field, c.after) << c.name;
    EXPECT_EQ(DataModified, c.modified ? 1 : 0) << c.name;
  }
}

// Column 5 is refused while repeaterOff is 1: it beeps, asks nothing and leaves DataModified at 0.
// Column 7 sets callTable, and an idTable of 0 takes the same answer without another dialog, so
// columns 6 and 7 make two requests in total.
TEST_F(SystemAction, ListSelectionsAndBeep) {
  ToneSystem& e = systems.entries[4];
  e.repeaterOff = 1;
  systems.CellAction(4, 5);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(DataModified, 0);
  EXPECT_TRUE(requests.empty());

  const int answer = 6;
  listAnswer = &answer;
  e.repeaterOff = 0;
  systems.CellAction(4, 6);
  EXPECT_EQ(e.repeaterTone, 6);
  e.idTable = 0;
  systems.CellAction(4, 7);
  EXPECT_EQ(e.callTable, 6);
  EXPECT_EQ(e.idTable, 6);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].mode, 0);
  EXPECT_EQ(requests[1].column, 7);
  EXPECT_EQ(requests[1].entryNumber, 4);

  listAnswer = nullptr;  // cancelled: the ID table keeps its value
  e.idTable = 1;
  systems.CellAction(4, 7);
  EXPECT_EQ(e.callTable, 6);
  EXPECT_EQ(e.idTable, 1);

  // Without a display column 16 leaves statusMode as it is.
  SetLayout(0, 0, 0);
  e.statusMode = 1;
  systems.CellAction(4, 16);
  EXPECT_EQ(e.statusMode, 1);
}
}  // namespace

namespace {
// The stored values index the texts directly: transpond 34, which the decode record holds as 0x5F,
// is the last of 35 entries and shows ENC-32.
TEST(SignalVocabularies, ValuesIndexTheirTexts) {
  const struct {
    VocabId vocab;
    int value;
    const char* text;
  } cases[] = {
      {VocabSigTranspond, 0, "---------"}, {VocabSigTranspond, 34, "ENC-32"},
      {VocabSigBeepTone, 7, "-"},          {VocabSigAniTransmit, 0, " Both "},
      {VocabSigToneTables, 13, "Tone#2"},  {VocabSigLedColor, 6, "White"},
  };
  for (auto c : cases) EXPECT_STREQ(VocabText(c.vocab, c.value), c.text);
  EXPECT_EQ(VocabSize(VocabSigTranspond), 35);
}
}  // namespace

/*
 * Builds the labels and cell texts of the 5-tone part of the CSV export. The two common blocks are
 * constexpr tables pairing a label with a function that formats its value from a source struct;
 * callers get the tables through accessors and fill the struct. The grids get header cells and row
 * labels here, with the decode grid's columns chosen by radio kind. The encode text of a call
 * depends on which encode entries hold a code, so it is shared between the table rows and outside
 * callers.
 */
#include "report/CsvFiveToneRows.h"

#include <iterator>

#include "Signal/C5ToneGenPage2.h"
#include "model/DisplayTexts.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"
#include "model/ToneEncode.h"
#include "model/ToneEncodes.h"
#include "report/CsvValues.h"

namespace report {
namespace {

constexpr const char* kNotApplicable = "----------";
using Common = Csv5ToneCommon;

// VocabText can yield null, and building a std::string from null is undefined, so null becomes an
// empty cell.
std::string EnableDisable(int v) {
  const char* t = VocabText(VocabEnableDisable, v);
  return t ? t : "";
}

// The display settings apply only when lcdType is 1; any other type keeps the row but shows
// dashes.
std::string DisplayFlag(const Common& s, int v) {
  return s.lcdType == 1 ? EnableDisable(v) : std::string(kNotApplicable);
}
// The digit index is a template argument so that each instantiation is a plain function that can
// sit in the constexpr row table.
template <int I>
std::string DisplayDigit(const Common& s) {
  return DisplayFlag(s, s.common1.displayDigit[I]);
}
template <int I>
std::string CompareDigit(const Common& s) {
  return EnableDisable(s.common1.compareDigit[I]);
}
template <int C>
std::string Call(const Common& s) {
  return Csv5ToneCallText(s, C);
}
// One hex digit padded to two places: code 10 gives "A TONE", code 3 gives "3 TONE".
std::string Tone(int code) { return Printf("%-2XTONE", static_cast<unsigned>(code)); }

constexpr LabelRow<Common> kCommon1Rows[] = {
    {"***5-Tone Common Paramerters1***"},
    {"Tag Display", [](const Common& s) { return DisplayFlag(s, s.common1.tagDisplay); }},
    {"ANI Display", [](const Common& s) { return DisplayFlag(s, s.common1.aniDisplay); }},
    {"Display Digit 1", DisplayDigit<0>},
    {"Display Digit 2", DisplayDigit<1>},
    {"Display Digit 3", DisplayDigit<2>},
    {"Display Digit 4", DisplayDigit<3>},
    {"Display Digit 5", DisplayDigit<4>},
    {"Display Digit 6", DisplayDigit<5>},
    {"Display Digit 7", DisplayDigit<6>},
    {"Display Digit 8", DisplayDigit<7>},
    {"Group Tone", [](const Common& s) { return Tone(s.common1.groupTone); }},
    {"Repeat Tone", [](const Common& s) { return Tone(s.common1.repeatTone); }},
    {"Last Tone",
     [](const Common& s) {
       // Stored one higher than the tone code, since 0 means no tone: 1 gives "0 TONE" and 11
       // gives "A TONE".
       const int c = s.common1.lastTone;
       return c == 0 ? std::string("NO TONE") : Tone(c - 1);
     }},
    {"Compare Digit 1", CompareDigit<0>},
    {"Compare Digit 2", CompareDigit<1>},
    {"Compare Digit 3", CompareDigit<2>},
    {"Compare Digit 4", CompareDigit<3>},
    {"Compare Digit 5", CompareDigit<4>},
    {"Compare Digit 6", CompareDigit<5>},
    {"Compare Digit 7", CompareDigit<6>},
    {"Compare Digit 8", CompareDigit<7>},
    {"Call 1 Encode Code", Call<0>},
    {"Call 2 Encode Code", Call<1>},
    {"Call 3 Encode Code", Call<2>},
    {"Call 4 Encode Code", Call<3>},
    {"Call 5 Encode Code", Call<4>},
    {"Call EMG Encode Code", Call<5>},
};

using Common2 = Csv5ToneCommon2;
std::string DisableEnable(int v) {
  const char* t = VocabText(VocabDisableEnable, v);
  return t ? t : "";
}
// The accessory backup settings do not apply to a handheld, which shows dashes in their rows.
std::string AccBackup(const Common2& s, int v) {
  return s.handheld ? std::string(kNotApplicable) : DisableEnable(v);
}
template <int I>
std::string AccPort(const Common2& s) {
  return AccBackup(s, s.common2.accPortBackup[I]);
}
// The index picks a combo box of the page, whose text is taken as displayed; without a page the
// cell is empty.
template <int I>
std::string Combo(const Common2& s) {
  return s.page ? s.page->GetComboText(I) : std::string();
}
template <int I>
std::string Edit(const Common2& s) {
  return s.page ? s.page->GetEditText(I) : std::string();
}

// Combo and Edit numbers are the page's own control indices, not row positions: Combo 7 comes
// before Combo 2, and Edit 8 has no row. The third member of "1st Decode Tone" decides whether
// that row is written at all.
constexpr LabelRow<Common2> kCommon2Rows[] = {
    {"Clear to Transpond",
     [](const Common2& s) { return EnableDisable(s.common2.clearToTranspond); }},
    {"PTT Call", [](const Common2& s) { return EnableDisable(s.common2.pttCall); }},
    {"Auto Reset Beep", [](const Common2& s) { return EnableDisable(s.common2.autoResetBeep); }},
    {"5T_ACC Backup", [](const Common2& s) { return AccBackup(s, s.common2.accBackup); }},
    {"5T_ACC Default(port1)", AccPort<0>},
    {"5T_ACC Default(port2)", AccPort<1>},
    {"5T_ACC Default(port3)", AccPort<2>},
    {"5T_ACC Default(port4)", AccPort<3>},
    {"Periodic ANI", Combo<0>},
    {"ANI Lockout Period", Combo<1>},
    {"Extended 1st", Edit<0>},
    {"2nd Last Gap", Edit<1>},
    {"Last Gap", Edit<2>},
    {"Lead In Delay", Edit<3>},
    {"Lead Out Delay", Edit<4>},
    {"Transpond Delay", Edit<5>},
    {"1st Decode Tone", Combo<7>, [](const Common2& s) { return s.firstDecodeTone; }},
    {"Clear to Transpond Time", Combo<2>},
    {"Auto Rest Time", Edit<6>},
    {"Beep Repeat", Combo<3>},
    {"Beep Repeat Interval", Edit<7>},
    {"Ack Retries", Combo<4>},
    {"Ack Decode Times", Edit<9>},
    {"Auto Tx Times", Edit<10>},
    {"Min Decode Digit", Combo<5>},
    {"Signalling Monitor", Combo<6>},
};

// The position of a label is its grid column number, so inserting or reordering entries shifts the
// index constants below and the numbers given out by Csv5ToneDecodeColumns.
constexpr const char* kDecodeLabels[] = {
    "No",        "Code",           "TAG",           "Toranspond",    "ID",           "LED Blink",
    "LED Color", "LED Brightness", "Call Disp",     "Mute Mode",     "Scan",         "Beep Tone",
    "Beep Mode", "Stun",           "Auto TX",       "Emg",           "Emg Off",      "PTT INH",
    "ST Req",    "ACC Control 1",  "ACC Control 2", "ACC Control 3", "ACC Control 4"};
constexpr int kLedFirst = 5, kLedLast = 7, kAccFirst = 19;

}  // namespace

LabelRows<Csv5ToneCommon> Csv5ToneCommon1Rows() { return kCommon1Rows; }

LabelRows<Csv5ToneCommon2> Csv5ToneCommon2Rows() { return kCommon2Rows; }

// An entry counts as filled by its first character alone; a blank or a NUL there means no code.
bool HasFirstDigit(const ToneEncode& entry) {
  return entry.code[0] != ' ' && entry.code[0] != '\0';
}

std::string Csv5ToneCallText(const Csv5ToneCommon& source, int call) {
  const auto& entries = source.encodes.entries;
  const int own = source.common1.callEncode[call];
  // The range test must come before the lookup, because the stored number may lie outside the
  // list. The text counts from one: a stored 4 whose entry has a code gives "ENC No.5 ".
  if (own >= 0 && own < ToneEncodes::kCount && HasFirstDigit(entries[own]))
    return Printf("ENC No.%-2d", own + 1);
  // Otherwise the lowest filled entry stands in: with entry 0 empty and entry 1 filled the result
  // is "ENC No.2 ".
  for (int e = 0; e < ToneEncodes::kCount; ++e)
    if (HasFirstDigit(entries[e])) return Printf("ENC No.%-2d", e + 1);
  return kNotApplicable;
}

// The empty first cell stands above the row labels, giving 13 cells in all.
std::vector<std::string> Csv5ToneTableHeader() {
  std::vector<std::string> cells = {""};
  // The twelve 5-tone tables; the last two names are the 2-tone tables.
  for (const char* name : VocabSpan(VocabSigToneTableCells).first(12))
    cells.push_back(Printf("%6s", name));
  return cells;
}

// Rows 0 to 15 are tones named by hex digit, so row 10 reads "Tone A"; rows 16 and 17 hold times.
std::string Csv5ToneTableLabel(int row) {
  if (row == 16) return "Period Time";
  if (row == 17) return "Receive Gap Period Time";
  return Printf("Tone %X Frquency", static_cast<unsigned>(row));
}

std::vector<std::string> Csv5ToneSystemHeader() {
  std::vector<std::string> cells = {
      "No",         "Moni SW",  "CH SW",     "PTT SW",    "Enc",         "Repeater Tbl",
      "Tone",       "Tbl",      "Call Tone", "Call Back", "ID Tone",     "Flow",
      "ANI Trance", "Auto Rst", "Comp",      "Duty",      "Status Mode", "Status Dgt"};
  // Sixteen pair columns follow the 18 fixed ones, 34 cells in total.
  for (int p = 1; p <= 16; ++p) cells.push_back(Printf("Decode 5-Tone Pair %d", p));
  return cells;
}

// A handheld loses columns 19-22 and keeps 19; a mobile loses 5-7 and keeps 20. The numbers
// returned are the original grid columns, so they have a gap for a mobile.
std::vector<int> Csv5ToneDecodeColumns(bool handheld) {
  std::vector<int> columns;
  for (int c = 0; c < static_cast<int>(std::size(kDecodeLabels)); ++c) {
    if (handheld && c >= kAccFirst) continue;
    if (!handheld && c >= kLedFirst && c <= kLedLast) continue;
    columns.push_back(c);
  }
  return columns;
}

// Built from the same column list that callers can use for the cells, which keeps labels and
// values aligned.
std::vector<std::string> Csv5ToneDecodeHeader(bool handheld) {
  std::vector<std::string> cells;
  for (int c : Csv5ToneDecodeColumns(handheld)) cells.emplace_back(kDecodeLabels[c]);
  return cells;
}

std::vector<std::string> Csv5ToneEncodeHeader() {
  std::vector<std::string> cells = {"No",      "Code",     "TAG",      "Mute Mode", "SEL",
                                    "1st Ext", "Over Wrt", "Tran Dec", "Tran Beep", "Grp Dgt"};
  for (int d = 1; d <= 8; ++d) cells.push_back(Printf("Input Digit %d", d));
  return cells;
}

}  // namespace report

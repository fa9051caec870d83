/*
 * Fills the five-tone encode grid and gives the same entries as text for the report and the CSV
 * file. CellOf and GetCellText share EncodeCell: the first passes an entry of the held list, the
 * second a copy, whose result it trims or replaces by marks and then pads. Columns are told apart
 * by their codes, which also index the column table and the widths. Typing and its limits are left
 * to the helpers the decode screen uses too.
 */
#include "Signal/C5ToneEncode.h"

#include <cstdio>

#include "Signal/FiveToneText.h"
#include "Signal/ToneCodeCells.h"
#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"

namespace {
constexpr const char* const* kMute = VocabRun(VocabSigMuteModeCells);

// The grid's columns are the encode column codes.
using Col = EncodeColumn;

// The SEL column has no prompt; the prompts of the later ones go on from
// the mute mode's.
constexpr int Prompt(int column) { return IDC_FIVE_TONE_ENCODE_GRID + column - 1; }
// Column 5, the first flag after SEL, gets the grid's id plus 4, the next one after the mute
// mode's plus 3.
constexpr GridColumn Check(int column, const char* top, const char* header) {
  return CheckColumn(column, 480, top, header, Prompt(column));
}

constexpr auto kColumns =
    JoinedColumns(ToneCodeColumns(1400),
                  std::to_array<GridColumn>({
                      ChoiceColumn(Col::kMuteMode, 720, "Mute", "Mode", kMute),
                      CheckColumn(Col::kSelected, 480, "", "SEL", 0),
                      Check(Col::kFirstExtended, "1st", "Ext"),
                      Check(Col::kOverwrite, "Over", "Wrt"),
                      Check(Col::kTranspondDecode, "Tran", "Dec"),
                      Check(Col::kTranspondBeep, "Tran", "Beep"),
                      Check(Col::kGroupDigit, "Grp", "Dgt"),
                  }),
                  NumberedColumns<8>(Check(Col::kFirstInputDigit, "Input Digit", "")));
// Three code columns, seven from the list and eight input digits make 18.
static_assert(std::size(kColumns) == Col::kLastInputDigit + 1);

// Column 0 has help too: the base context.
constexpr GridLayout kLayout = FiveToneLook({.gridId = IDC_FIVE_TONE_ENCODE_GRID,
                                             .editId = IDC_FIVE_TONE_ENCODE_EDIT,
                                             .dataRows = ToneEncodes::kCount,
                                             .columns = kColumns,
                                             .helpBase = 430,
                                             .helpCap = Col::kFirstInputDigit,
                                             .helpFromCol = 0});

// The flags read through this count as set at 0; SEL is set at 1 and has its own test in
// EncodeCell.
int SetWhenZero(int field) { return field == 0 ? 1 : 0; }

// The cell of entry e in column, on a radio with or without a display.
CellValue EncodeCell(ToneEncode& e, int column, bool display) {
  switch (column) {
    case Col::kCode:
      return ToneCodeCell(e);
    case Col::kTag:
      return ToneTagCell(display ? e.tag : std::string());
    case Col::kMuteMode:
      return {e.muteMode, {}};
    case Col::kSelected:
      return {e.selected == 1 ? 1 : 0, {}};
    case Col::kFirstExtended:
      return {SetWhenZero(e.firstExtended), {}};
    case Col::kOverwrite:
      return {SetWhenZero(e.overwrite), {}};
    case Col::kTranspondDecode:
      return {SetWhenZero(e.transpondDecode), {}};
    case Col::kTranspondBeep:
      return {SetWhenZero(e.transpondBeep), {}};
    case Col::kGroupDigit:
      return {SetWhenZero(e.groupDigit), {}};
    default:
      // Column 12 reads inputDigit[2]. GetCellText deals with the number column before it calls
      // EncodeCell, as column 0 would give an index of -10 here.
      return {SetWhenZero(e.inputDigit[column - Col::kFirstInputDigit]), {}};
  }
}

// Report and CSV widths of the columns before the input digits, which
// take 2.
constexpr std::size_t kTextWidth[] = {3, 9, 13, 7, 0, 4, 4, 4, 5, 4};
// Ties the table to the columns before the input digits, so a column added there without a width
// stops the build.
static_assert(std::size(kTextWidth) == Col::kFirstInputDigit);
constexpr std::size_t kInputDigitWidth = 2;
}  // namespace

C5ToneEncode::C5ToneEncode(Window* parent)
    : ListGridScreen(IDD_FIVE_TONE_ENCODE, &ActiveToneEncodes, kLayout, parent) {}

CellValue C5ToneEncode::CellOf(int entry, int column) {
  return EncodeCell(list_.entries[entry], column, HasDisplay());
}

bool C5ToneEncode::ColumnShown(int column) {
  // On the 2-tone family this leaves the number, code, tag, SEL, overwrite and the first two input
  // digits.
  const bool familyOnly = column == Col::kMuteMode || column == Col::kFirstExtended ||
                          (column >= Col::kTranspondDecode && column <= Col::kGroupDigit) ||
                          column >= Col::kFirstInputDigit + 2;
  return !familyOnly || !IsTwoToneFamily();
}

bool C5ToneEncode::OnGridDoubleClick(long column) {
  // Code and tag are typed, so a double click works like Enter there and like Space elsewhere.
  // False is returned for every column, where the decode screen returns true for its transpond
  // code.
  if (column == Col::kCode || column == Col::kTag)
    cells_.DefaultEnter(column);
  else
    cells_.DefaultSpace(column);
  return false;
}

int C5ToneEncode::FilterTyped(long column, int ch) {
  return FilterToneCodeCell(column == Col::kCode, ch);
}

void C5ToneEncode::EditorSetup(long column, int& limit, FilterMode& mode) {
  ToneCodeCellEditor(column == Col::kCode, limit, mode);
}

std::string C5ToneEncode::GetCellText(const ToneEncodes& encodes, int row, int column,
                                      int lcdType) {
  if (row < 0 || row >= ToneEncodes::kCount || column < 0 ||
      column >= static_cast<int>(std::size(kColumns)))
    return {};
  // The list is const and EncodeCell takes a non-const entry, hence the copy.
  ToneEncode e = encodes.entries[row];
  // An entry whose code starts blank gives nothing in any column, its number included.
  if (e.code[0] == ' ' || e.code[0] == '\0') return {};
  if (column == Col::kNumber) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%-3d", row + 1);
    return five_tone::PaddedTo(buf, kTextWidth[0]);
  }
  const CellValue v = EncodeCell(e, column, lcdType != 0);
  const GridColumn& c = kColumns[static_cast<std::size_t>(column)];
  std::string raw;
  if (column == Col::kTag) {
    const std::string cell = SignalGrid::ValueText(c, v);
    // The cell loses its first and last characters before trimming, so it must not be empty. With
    // an lcdType other than 1, dashes are written instead.
    raw = five_tone::Trimmed(lcdType == 1 ? cell.substr(1, cell.size() - 2) : "-----------");
  } else if (column >= Col::kFirstExtended) {
    raw = v.value == 1 ? "X " : "- ";  // set when the field is 0
  } else {
    raw = SignalGrid::ValueText(c, v);
  }
  // The width table ends before the input digits, so columns 10 to 17 must not index it.
  const std::size_t width = column < Col::kFirstInputDigit ? kTextWidth[column] : kInputDigitWidth;
  return five_tone::PaddedTo(raw, width);
}

/*
 * Fills the five-tone decode grid and writes the same entries as text for the report and the CSV
 * file. Both ways go through DecodeCell, which turns one field of an entry into a cell: CellOf
 * hands it an entry of the held list, GetCellText a copy, whose text it then reshapes by column
 * and pads. The column codes also index the column table and the width table, so all of them must
 * keep the same order. The group entry is a special case throughout, with several fields left
 * blank.
 */
#include "Signal/C5ToneDecode.h"

#include <cstdio>

#include "Signal/FiveToneText.h"
#include "Signal/ToneCodeCells.h"
#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"

namespace {
constexpr const char* const* kTranspondNames = VocabRun(VocabSigTranspondCells);
constexpr const char* const* kTagMode = VocabRun(VocabSigIdDisplayCells);
constexpr const char* const* kCallDisplay = VocabRun(VocabSigCallDisplayCells);
constexpr const char* const* kMute = VocabRun(VocabSigMuteModeCells);
constexpr const char* const* kScan = VocabRun(VocabSigScan);
constexpr const char* const* kBeepTone = VocabRun(VocabSigBeepTone);
constexpr const char* const* kBeepMode = VocabRun(VocabSigBeepMode);
constexpr const char* const* kStun = VocabRun(VocabSigStunCells);
constexpr const char* const* kAcc = VocabRun(VocabSigAccControl);

// The grid's columns are the decode column codes.
using Col = DecodeColumn;
constexpr long kDefaultWidth = 960;  // the grid's own

// The LED columns have no prompt; the prompts of the later ones go on from
// the ID column's.
constexpr int Prompt(int column) { return IDC_FIVE_TONE_DECODE_GRID + column - 3; }
constexpr GridColumn Led(int column) {
  return {column, kDefaultWidth, "", "", SignalCellKind::Text, SignalCellEdit::Action, nullptr, 0};
}
// The call display is column 8 and gets the grid's id plus 5, one after the ID column's plus 4,
// because the three LED columns between them are left out of the count.
constexpr GridColumn Choice(int column, long width, const char* top, const char* header,
                            const char* const* names) {
  return ChoiceColumn(column, width, top, header, names, Prompt(column));
}
constexpr GridColumn Check(int column, const char* top, const char* header) {
  return CheckColumn(column, 480, top, header, Prompt(column));
}

constexpr auto kColumns =
    JoinedColumns(ToneCodeColumns(1520),
                  std::to_array<GridColumn>({
                      PickerColumn(Col::kTranspond, 1080, "", "Transpond"),
                      ChoiceColumn(Col::kIdDisplay, 960, "", "ID", kTagMode),
                      Led(Col::kLedBlink),
                      Led(Col::kLedColor),
                      Led(Col::kLedBright),
                      Choice(Col::kCallDisplay, 480, "CALL", "Disp", kCallDisplay),
                      Choice(Col::kMuteMode, 720, "Mute", "Mode", kMute),
                      Choice(Col::kScan, 720, "", "Scan", kScan),
                      Choice(Col::kBeepTone, 480, "Beep", "Tone", kBeepTone),
                      Choice(Col::kBeepMode, 480, "Beep", "Mode", kBeepMode),
                      Choice(Col::kStun, 480, "", "Stun", kStun),
                      Check(Col::kAutoTx, "Auto", "TX"),
                      Check(Col::kEmergency, "", "Emg"),
                      Check(Col::kEmergencyOff, "Emg", "Off"),
                      Check(Col::kPttInhibit, "PTT", "INH"),
                      Check(Col::kStatusRequest, "ST", "Req"),
                  }),
                  NumberedColumns<4>(Choice(Col::kFirstAcc, 480, "ACC Control", "", kAcc)));
// Three code columns, 16 from the list and four ACC columns make 23. The count catches a missing
// column but not two that changed places.
static_assert(std::size(kColumns) == Col::kLastAcc + 1);

constexpr GridLayout kLayout = FiveToneLook({.gridId = IDC_FIVE_TONE_DECODE_GRID,
                                             .editId = IDC_FIVE_TONE_DECODE_EDIT,
                                             .dataRows = ToneDecodes::kCount,
                                             .columns = kColumns,
                                             .helpBase = 409,
                                             .helpCap = Col::kFirstAcc,
                                             .groupEntry = ToneDecodes::kGroupEntry});

// The flags differ in which value means set: auto TX, emergency and status request are set at 0,
// emergency off and PTT inhibit at 1. With either helper, a value other than the set one counts as
// not set.
int SetWhenZero(int field) { return field == 0 ? 1 : 0; }
int SetWhenOne(int field) { return field == 1 ? 1 : 0; }

bool IsGroupEntry(int entry) { return entry == ToneDecodes::kGroupEntry; }

// The group entry has no code, transpond code, auto TX, emergency or status
// request of its own.
bool IsGroupBlank(long column) {
  // PromptOf goes by this list, while DecodeCell tests for the group entry by itself, so a change
  // to the blank fields has to be made in both.
  return column == Col::kCode || column == Col::kTranspond || column == Col::kAutoTx ||
         column == Col::kEmergency || column == Col::kStatusRequest;
}

// The cell of entry d (number entry) in column, on a radio with or
// without a display.
CellValue DecodeCell(ToneDecode& d, int entry, int column, bool display) {
  const bool group = IsGroupEntry(entry);
  switch (column) {
    case Col::kCode:
      return ToneCodeCell(d);
    case Col::kTag:
      // The tag is used just when the entry's ID display is not 0 and the radio has a display;
      // otherwise the cell is made from an empty text.
      return ToneTagCell(d.idDisplay != 0 && display ? d.tag : std::string());
    case Col::kTranspond:
      if (group || d.transpond < 0 || d.transpond > 34) return {0, {}};
      return {0, kTranspondNames[d.transpond]};
    case Col::kIdDisplay:
      return {d.idDisplay, {}};
    case Col::kCallDisplay:
      return {d.callDisplay, {}};
    case Col::kMuteMode:
      return {d.muteMode, {}};
    case Col::kScan:
      return {d.scan, {}};
    case Col::kBeepTone:
      return {d.beepTone, {}};
    case Col::kBeepMode:
      return {d.beepMode, {}};
    case Col::kStun:
      return {d.stun, {}};
    case Col::kAutoTx:
      // The group entry gets -1, which is neither the 1 of a set flag nor the 0 of a clear one.
      return {group ? -1 : SetWhenZero(d.autoTx), {}};
    case Col::kEmergency:
      return {group ? -1 : SetWhenZero(d.emergency), {}};
    case Col::kEmergencyOff:
      return {SetWhenOne(d.emergencyOff), {}};
    case Col::kPttInhibit:
      return {SetWhenOne(d.pttInhibit), {}};
    case Col::kStatusRequest:
      return {group ? -1 : SetWhenZero(d.statusRequest), {}};
    default:
      if (column >= Col::kFirstAcc && column <= Col::kLastAcc)
        return {d.accControl[column - Col::kFirstAcc], {}};
      return {0, {}};  // the LED settings have no text in the grid
  }
}

// Report and CSV widths of the columns.
constexpr std::size_t kTextWidth[] = {3, 9, 13, 10, 8, 6, 6, 6, 2, 7, 7, 3,
                                      2, 3, 3,  2,  4, 4, 4, 3, 3, 3, 3};
// A column added to the grid without a width stops the build here; otherwise GetCellText would
// read past the table.
static_assert(std::size(kTextWidth) == std::size(kColumns));

std::string Printed(const char* format, const std::string& text) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, text.c_str());
  return buf;
}

std::string WithoutLeadingBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

// A value outside the table gives an empty text instead of a read past its end.
const char* Named(const char* const* names, int count, int value) {
  return value >= 0 && value < count ? names[value] : "";
}

// The LED settings of a handheld's entry.
std::string LedText(const ToneDecode& d, int column) {
  constexpr const char* const* kBlink = VocabRun(VocabEmgLedBlink);
  constexpr const char* const* kColor = VocabRun(VocabEmgLedColor);
  constexpr const char* const* kBright = VocabRun(VocabEmgLedBright);
  switch (column) {
    case Col::kLedBlink:
      return Printed("%-5s", Named(kBlink, 5, d.ledBlink));
    case Col::kLedColor:
      return Printed("%-6s", Named(kColor, 7, d.GetLedColor()));
    default:
      return Printed(" %-6s", Named(kBright, 2, d.ledBright));
  }
}

std::string Mark(bool set) { return set ? "X" : "-"; }
}  // namespace

C5ToneDecode::C5ToneDecode(Window* parent)
    : ListGridScreen(IDD_FIVE_TONE_DECODE, &ActiveToneDecodes, kLayout, parent) {
  // systems_ is a member and so is built after the base class, which is why it is handed over here
  // and not among the base's arguments.
  Hold(systems_);
}

CellValue C5ToneDecode::CellOf(int entry, int column) {
  return DecodeCell(list_.entries[entry], entry, column, HasDisplay());
}

bool C5ToneDecode::ColumnShown(int column) {
  // The last test takes in the stun column and what follows it, 13 to 22, so a column added at the
  // end is hidden on the 2-tone family too.
  const bool familyOnly = column == Col::kTranspond || column == Col::kMuteMode ||
                          column == Col::kScan || column >= Col::kStun;
  return !familyOnly || !IsTwoToneFamily();
}

unsigned C5ToneDecode::PromptOf(long column) {
  // The column's prompt would speak of a field the group entry does not have, so 0 is given
  // instead.
  if (IsGroupEntry(cells_.CurrentEntry()) && IsGroupBlank(column)) return 0;
  return cells_.PromptOf(column);
}

// The transpond code's keys stay with the grid; the others go on.
bool C5ToneDecode::OnGridEnter(long column) {
  cells_.DefaultEnter(column);
  return column == Col::kTranspond;
}

bool C5ToneDecode::OnGridSpace(long column) {
  cells_.DefaultSpace(column);
  return column == Col::kTranspond;
}

bool C5ToneDecode::OnGridDoubleClick(long column) {
  // Code and tag are typed in, so a double click does for them what Enter does. The other columns
  // act as on Space, including what is returned.
  if (column == Col::kCode || column == Col::kTag) {
    cells_.DefaultEnter(column);
    return false;
  }
  return OnGridSpace(column);
}

int C5ToneDecode::FilterTyped(long column, int ch) {
  return FilterToneCodeCell(column == Col::kCode, ch);
}

void C5ToneDecode::EditorSetup(long column, int& limit, FilterMode& mode) {
  ToneCodeCellEditor(column == Col::kCode, limit, mode);
}

// Works in three steps: DecodeCell and ValueText give the grid's text, the switch reshapes or
// replaces it, and PaddedTo brings it to the column's width. The early returns give an empty text
// with no padding.
std::string C5ToneDecode::GetCellText(const ToneDecodes& decodes, int row, int column, int lcdType,
                                      int productType) {
  if (row < 0 || row >= ToneDecodes::kCount || column < 0 ||
      column >= static_cast<int>(std::size(kColumns)))
    return {};
  // DecodeCell takes a non-const entry and the list is const, hence the copy.
  ToneDecode d = decodes.entries[row];
  const bool group = IsGroupEntry(row);
  // The group entry is printed even with a blank code; another row without one gives nothing, not
  // even its number.
  if ((d.code[0] == ' ' || d.code[0] == '\0') && !group) return {};
  const bool handheld = productType != 0;
  // Column 0 is the entry's number, no cell of the model.
  const std::string cell = column == Col::kNumber
                               ? std::string()
                               : SignalGrid::ValueText(kColumns[static_cast<std::size_t>(column)],
                                                       DecodeCell(d, row, column, lcdType != 0));
  std::string raw;
  switch (column) {
    case Col::kNumber: {
      char buf[16];
      if (group)
        std::snprintf(buf, sizeof buf, "%-3s", "Grp");
      else
        std::snprintf(buf, sizeof buf, "%-3d", row + 1);
      raw = buf;
      break;
    }
    case Col::kTag:
      // The first and last characters of the tag cell are cut off before trimming, so that cell
      // must not be empty. With an lcdType other than 1, dashes stand in for the tag.
      raw = five_tone::Trimmed(lcdType == 1 ? cell.substr(1, cell.size() - 2) : "-----------");
      break;
    case Col::kLedBlink:
    case Col::kLedColor:
    case Col::kLedBright:
      if (!handheld) return {};  // a mobile set's: empty, not even padded
      raw = WithoutLeadingBlanks(LedText(d, column));
      break;
    case Col::kCallDisplay:
      raw = WithoutLeadingBlanks(Printed("%-6s", cell));
      break;
    case Col::kMuteMode:
      raw = WithoutLeadingBlanks(Printed("%-5s", cell));
      break;
    case Col::kScan:
      raw = WithoutLeadingBlanks(Printed("%-4s", cell));
      break;
    case Col::kAutoTx:
      // The marks come from the entry's fields and not from cell, so the group entry prints X or -
      // here where its grid cell holds -1.
      raw = Mark(d.autoTx == 0);
      break;
    case Col::kEmergency:
      raw = Mark(d.emergency == 0);
      break;
    case Col::kEmergencyOff:
      raw = Mark(d.emergencyOff == 1);
      break;
    case Col::kPttInhibit:
      raw = Mark(d.pttInhibit == 1);
      break;
    case Col::kStatusRequest:
      raw = Mark(d.statusRequest == 0);
      break;
    default:
      // On a handheld the ACC columns are blank but still padded, unlike the LED columns of a
      // mobile set, which return early.
      raw = column >= Col::kFirstAcc && handheld ? std::string() : five_tone::Trimmed(cell);
      break;
  }
  return five_tone::PaddedTo(raw, kTextWidth[column]);
}

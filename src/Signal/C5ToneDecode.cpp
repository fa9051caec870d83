#include "Signal/C5ToneDecode.h"

#include <cctype>
#include <cstdio>

#include "Inc/CharFilter.h"
#include "Inc/HelpRoute.h"
#include "Signal/FiveToneText.h"
#include "Signal/ToneCodeCells.h"
#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"
#include "model/RadioImage.h"
#include "model/ToneGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/OkButton.h"

namespace {
constexpr const char* const* kTranspond = VocabRun(VocabSigTranspondCells);
constexpr const char* const* kTagMode = VocabRun(VocabSigIdDisplayCells);
constexpr const char* const* kCallDisplay = VocabRun(VocabSigCallDisplayCells);
constexpr const char* const* kMute = VocabRun(VocabSigMuteModeCells);
constexpr const char* const* kScan = VocabRun(VocabSigScan);
constexpr const char* const* kBeepTone = VocabRun(VocabSigBeepTone);
constexpr const char* const* kBeepMode = VocabRun(VocabSigBeepMode);
constexpr const char* const* kStun = VocabRun(VocabSigStunCells);
constexpr const char* const* kAcc = VocabRun(VocabSigAccControl);

constexpr long kCodeColumn = 1;
constexpr long kTagColumn = 2;
constexpr long kTranspondColumn = 3;
constexpr long kDefaultWidth = 960;  // the grid's own

constexpr GridColumn kColumns[] = {
    {0, 480, "", "No", SignalCellKind::Number, SignalCellEdit::None, nullptr, 4342},
    {1, 960, "", "Code", SignalCellKind::Text, SignalCellEdit::Typed, nullptr, 4343},
    {2, 1520, "", "TAG", SignalCellKind::Text, SignalCellEdit::Typed, nullptr, 4344},
    {3, 1080, "", "Transpond", SignalCellKind::Text, SignalCellEdit::Picker, nullptr, 4345},
    {4, 960, "", "ID", SignalCellKind::Choice, SignalCellEdit::Action, kTagMode, 4346},
    {5, kDefaultWidth, "", "", SignalCellKind::Text, SignalCellEdit::Action, nullptr, 0},
    {6, kDefaultWidth, "", "", SignalCellKind::Text, SignalCellEdit::Action, nullptr, 0},
    {7, kDefaultWidth, "", "", SignalCellKind::Text, SignalCellEdit::Action, nullptr, 0},
    {8, 480, "CALL", "Disp", SignalCellKind::Choice, SignalCellEdit::Action, kCallDisplay, 4347},
    {9, 720, "Mute", "Mode", SignalCellKind::Choice, SignalCellEdit::Action, kMute, 4348},
    {10, 720, "", "Scan", SignalCellKind::Choice, SignalCellEdit::Action, kScan, 4349},
    {11, 480, "Beep", "Tone", SignalCellKind::Choice, SignalCellEdit::Action, kBeepTone, 4350},
    {12, 480, "Beep", "Mode", SignalCellKind::Choice, SignalCellEdit::Action, kBeepMode, 4351},
    {13, 480, "", "Stun", SignalCellKind::Choice, SignalCellEdit::Action, kStun, 4352},
    {14, 480, "Auto", "TX", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 4353},
    {15, 480, "", "Emg", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 4354},
    {16, 480, "Emg", "Off", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 4355},
    {17, 480, "PTT", "INH", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 4356},
    {18, 480, "ST", "Req", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 4357},
    {19, 480, "ACC Control", "1", SignalCellKind::Choice, SignalCellEdit::Action, kAcc, 4358},
    {20, 480, "ACC Control", "2", SignalCellKind::Choice, SignalCellEdit::Action, kAcc, 4359},
    {21, 480, "ACC Control", "3", SignalCellKind::Choice, SignalCellEdit::Action, kAcc, 4360},
    {22, 480, "ACC Control", "4", SignalCellKind::Choice, SignalCellEdit::Action, kAcc, 4361},
};

GridLayout DecodeLayout() {
  GridLayout l;
  l.gridId = IDC_FIVE_TONE_DECODE_GRID;
  l.editId = IDC_FIVE_TONE_DECODE_EDIT;
  l.dataRows = ToneDecodes::kCount;
  l.columns = kColumns;
  l.screenHelp = HelpContextOf(IDD_FIVE_TONE_DECODE);
  l.helpBase = 409;
  l.helpCap = 19;
  l.highlight = false;
  l.firstCol = 0;
  l.fixedCols = 0;
  l.widthHides = true;
  l.helpAnyFocus = true;
  return l;
}

int SetWhenZero(int field) { return field == 0 ? 1 : 0; }
int SetWhenOne(int field) { return field == 1 ? 1 : 0; }

bool IsGroupEntry(int entry) { return entry == ToneDecodes::kGroupEntry; }

// The group entry has no code, transpond code, auto TX, emergency or status
// request of its own.
bool IsGroupBlank(long column) {
  return column == kCodeColumn || column == kTranspondColumn || column == 14 || column == 15 ||
         column == 18;
}

std::string Wrapped(const std::string& text) {
  std::string s = text.substr(0, 12);
  s.resize(12, ' ');
  return SignalGrid::kNoBreakSpace + s + SignalGrid::kNoBreakSpace;
}

// The cell of entry d (number entry) in column, on a radio with or
// without a display.
CellValue DecodeCell(ToneDecode& d, int entry, int column, bool display) {
  const bool group = IsGroupEntry(entry);
  switch (column) {
    case 1: {
      std::string code;
      d.GetIdText(code);
      for (char& ch : code) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      return {0, code};
    }
    case 2:
      return {0, Wrapped(d.idDisplay != 0 && display ? d.tag : std::string())};
    case 3:
      if (group || d.transpond < 0 || d.transpond > 34) return {0, {}};
      return {0, kTranspond[d.transpond]};
    case 4:
      return {d.idDisplay, {}};
    case 8:
      return {d.callDisplay, {}};
    case 9:
      return {d.muteMode, {}};
    case 10:
      return {d.scan, {}};
    case 11:
      return {d.beepTone, {}};
    case 12:
      return {d.beepMode, {}};
    case 13:
      return {d.stun, {}};
    case 14:
      return {group ? -1 : SetWhenZero(d.autoTx), {}};
    case 15:
      return {group ? -1 : SetWhenZero(d.emergency), {}};
    case 16:
      return {SetWhenOne(d.emergencyOff), {}};
    case 17:
      return {SetWhenOne(d.pttInhibit), {}};
    case 18:
      return {group ? -1 : SetWhenZero(d.statusRequest), {}};
    case 19:
    case 20:
    case 21:
    case 22:
      return {d.accControl[column - 19], {}};
    default:
      return {0, {}};  // the LED settings have no text in the grid
  }
}

// Report and CSV widths of columns 0-22 (20-22 as 19).
constexpr std::size_t kTextWidth[] = {3, 9, 13, 10, 8, 6, 6, 6, 2, 7, 7, 3,
                                      2, 3, 3,  2,  4, 4, 4, 3, 3, 3, 3};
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

const char* Named(const char* const* names, int count, int value) {
  return value >= 0 && value < count ? names[value] : "";
}

// The LED settings of a handheld's entry (columns 5-7).
std::string LedText(const ToneDecode& d, int column) {
  constexpr const char* const* kBlink = VocabRun(VocabEmgLedBlink);
  constexpr const char* const* kColor = VocabRun(VocabEmgLedColor);
  constexpr const char* const* kBright = VocabRun(VocabEmgLedBright);
  switch (column) {
    case 5:
      return Printed("%-5s", Named(kBlink, 5, d.ledBlink));
    case 6:
      return Printed("%-6s", Named(kColor, 7, d.GetLedColor()));
    default:
      return Printed(" %-6s", Named(kBright, 2, d.ledBright));
  }
}

std::string Mark(bool set) { return set ? "X" : "-"; }
}  // namespace

C5ToneDecode::C5ToneDecode(Window* parent)
    : SignalGridHost(IDD_FIVE_TONE_DECODE, parent), cells_(*this, *this, DecodeLayout()) {}

C5ToneDecode::~C5ToneDecode() = default;

bool C5ToneDecode::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  decodes_.Load();
  systems_.Load();
  cells_.Attach();
  return true;
}

void C5ToneDecode::OnDestroy() {
  decodes_.Free();
  systems_.Free();
  HStatusDialog::OnDestroy();
}

CellValue C5ToneDecode::CellOf(int entry, int column) {
  return DecodeCell(decodes_->entries[entry], entry, column, HasDisplay());
}

bool C5ToneDecode::CanType(int entry, int column) {
  std::string text;
  return decodes_->GetCellText(entry, column, text);
}

void C5ToneDecode::SetCellText(int entry, int column, const std::string& text) {
  decodes_->SetCellText(entry, column, text);
}

void C5ToneDecode::CellAction(int entry, int column) { decodes_->CellAction(entry, column); }

void C5ToneDecode::SetCurrentEntry(int entry) {
  if (decodes_) decodes_->currentEntry = entry;
}

bool C5ToneDecode::ColumnShown(int column) {
  const bool familyOnly = column == 3 || column == 9 || column == 10 || column >= 13;
  return !familyOnly || !IsTwoToneFamily();
}

unsigned C5ToneDecode::PromptOf(long column) {
  if (IsGroupEntry(cells_.CurrentEntry()) && IsGroupBlank(column)) return 0;
  return cells_.PromptOf(column);
}

// The transpond code's keys stay with the grid; the others go on.
bool C5ToneDecode::OnGridEnter(long column) {
  cells_.DefaultEnter(column);
  return column == kTranspondColumn;
}

bool C5ToneDecode::OnGridSpace(long column) {
  cells_.DefaultSpace(column);
  return column == kTranspondColumn;
}

bool C5ToneDecode::OnGridDoubleClick(long column) {
  if (column == kCodeColumn || column == kTagColumn) {
    cells_.DefaultEnter(column);
    return false;
  }
  cells_.DefaultSpace(column);
  return column == kTranspondColumn;
}

int C5ToneDecode::FilterTyped(long column, int ch) {
  return FilterToneCodeCell(column == kCodeColumn, ch);
}

void C5ToneDecode::EditorSetup(long column, int& limit, FilterMode& mode) {
  ToneCodeCellEditor(column == kCodeColumn, limit, mode);
}

// Only the OK button stores: Enter in the grid opens the cell editor and
// must not close the screen behind it.
void C5ToneDecode::OnOK() {
  if (!OkFromOkButton(*this)) return;
  decodes_->format(RadioImage);
  systems_->StoreToImage(RadioImage);
  HStatusDialog::OnOK();
}

unsigned C5ToneDecode::GetHelpContext() { return cells_.GetHelpContext(); }

bool C5ToneDecode::OnHelpInfo(const HelpInfo&) {
  RouteHelp(HelpContextOf(IDD_FIVE_TONE_DECODE), this);
  return true;
}

std::string C5ToneDecode::GetCellText(const ToneDecodes& decodes, int row, int column, int lcdType,
                                      int productType) {
  if (row < 0 || row >= ToneDecodes::kCount || column < 0 ||
      column >= static_cast<int>(std::size(kColumns)))
    return {};
  ToneDecode d = decodes.entries[row];
  const bool group = IsGroupEntry(row);
  if ((d.code[0] == ' ' || d.code[0] == '\0') && !group) return {};
  const bool handheld = productType != 0;
  // Column 0 is the entry's number, no cell of the model.
  const std::string cell =
      column == 0
          ? std::string()
          : SignalGrid::ValueText(kColumns[column], DecodeCell(d, row, column, lcdType != 0));
  std::string raw;
  switch (column) {
    case 0: {
      char buf[16];
      if (group)
        std::snprintf(buf, sizeof buf, "%-3s", "Grp");
      else
        std::snprintf(buf, sizeof buf, "%-3d", row + 1);
      raw = buf;
      break;
    }
    case 2:
      raw = five_tone::Trimmed(lcdType == 1 ? cell.substr(1, cell.size() - 2) : "-----------");
      break;
    case 5:
    case 6:
    case 7:
      if (!handheld) return {};  // a mobile set's: empty, not even padded
      raw = WithoutLeadingBlanks(LedText(d, column));
      break;
    case 8:
      raw = WithoutLeadingBlanks(Printed("%-6s", cell));
      break;
    case 9:
      raw = WithoutLeadingBlanks(Printed("%-5s", cell));
      break;
    case 10:
      raw = WithoutLeadingBlanks(Printed("%-4s", cell));
      break;
    case 14:
      raw = Mark(d.autoTx == 0);
      break;
    case 15:
      raw = Mark(d.emergency == 0);
      break;
    case 16:
      raw = Mark(d.emergencyOff == 1);
      break;
    case 17:
      raw = Mark(d.pttInhibit == 1);
      break;
    case 18:
      raw = Mark(d.statusRequest == 0);
      break;
    case 19:
    case 20:
    case 21:
    case 22:
      raw = handheld ? std::string() : five_tone::Trimmed(cell);
      break;
    default:
      raw = five_tone::Trimmed(cell);
      break;
  }
  return five_tone::PaddedTo(raw, kTextWidth[column]);
}

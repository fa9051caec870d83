#include "Signal/C5ToneEncode.h"

#include <algorithm>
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
constexpr const char* const* kMute = VocabRun(VocabSigMuteModeCells);

constexpr long kCodeColumn = 1;
constexpr long kTagColumn = 2;
constexpr int kFirstInputDigit = 10;

#define INPUT_DIGIT(n)                                                                       \
  {                                                                                          \
    9 + (n), 480, "Input Digit", #n, SignalCellKind::Check, SignalCellEdit::Action, nullptr, \
        4449 + (n)                                                                           \
  }
constexpr GridColumn kColumns[] = {
    {0, 480, "", "No", SignalCellKind::Number, SignalCellEdit::None, nullptr, 4441},
    {1, 960, "", "Code", SignalCellKind::Text, SignalCellEdit::Typed, nullptr, 4442},
    {2, 1400, "", "TAG", SignalCellKind::Text, SignalCellEdit::Typed, nullptr, 4443},
    {3, 720, "Mute", "Mode", SignalCellKind::Choice, SignalCellEdit::Action, kMute, 4444},
    {4, 480, "", "SEL", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 0},
    {5, 480, "1st", "Ext", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 4445},
    {6, 480, "Over", "Wrt", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 4446},
    {7, 480, "Tran", "Dec", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 4447},
    {8, 480, "Tran", "Beep", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 4448},
    {9, 480, "Grp", "Dgt", SignalCellKind::Check, SignalCellEdit::Action, nullptr, 4449},
    INPUT_DIGIT(1),
    INPUT_DIGIT(2),
    INPUT_DIGIT(3),
    INPUT_DIGIT(4),
    INPUT_DIGIT(5),
    INPUT_DIGIT(6),
    INPUT_DIGIT(7),
    INPUT_DIGIT(8),
};
#undef INPUT_DIGIT

GridLayout EncodeLayout() {
  GridLayout l;
  l.gridId = IDC_FIVE_TONE_ENCODE_GRID;
  l.editId = IDC_FIVE_TONE_ENCODE_EDIT;
  l.dataRows = ToneEncodes::kCount;
  l.columns = kColumns;
  l.screenHelp = HelpContextOf(IDD_FIVE_TONE_ENCODE);
  l.highlight = false;
  l.firstCol = 0;
  l.fixedCols = 0;
  l.widthHides = true;
  return l;
}

int SetWhenZero(int field) { return field == 0 ? 1 : 0; }

std::string Wrapped(const std::string& text) {
  std::string s = text.substr(0, 12);
  s.resize(12, ' ');
  return SignalGrid::kNoBreakSpace + s + SignalGrid::kNoBreakSpace;
}

// The cell of entry e in column, on a radio with or without a display.
CellValue EncodeCell(ToneEncode& e, int column, bool display) {
  switch (column) {
    case 1: {
      std::string code;
      e.GetIdText(code);
      for (char& ch : code) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      return {0, code};
    }
    case 2:
      return {0, Wrapped(display ? e.tag : std::string())};
    case 3:
      return {e.muteMode, {}};
    case 4:
      return {e.selected == 1 ? 1 : 0, {}};
    case 5:
      return {SetWhenZero(e.firstExtended), {}};
    case 6:
      return {SetWhenZero(e.overwrite), {}};
    case 7:
      return {SetWhenZero(e.transpondDecode), {}};
    case 8:
      return {SetWhenZero(e.transpondBeep), {}};
    case 9:
      return {SetWhenZero(e.groupDigit), {}};
    default:
      return {SetWhenZero(e.inputDigit[column - kFirstInputDigit]), {}};
  }
}

// Report and CSV widths of columns 0-9; the input digits take 2.
constexpr std::size_t kTextWidth[] = {3, 9, 13, 7, 0, 4, 4, 4, 5, 4};
constexpr std::size_t kInputDigitWidth = 2;
}  // namespace

C5ToneEncode::C5ToneEncode(Window* parent)
    : SignalGridHost(IDD_FIVE_TONE_ENCODE, parent), cells_(*this, *this, EncodeLayout()) {}

C5ToneEncode::~C5ToneEncode() = default;

bool C5ToneEncode::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  encodes_.Load();
  cells_.Attach();
  return true;
}

void C5ToneEncode::OnDestroy() {
  encodes_.Free();
  HStatusDialog::OnDestroy();
}

CellValue C5ToneEncode::CellOf(int entry, int column) {
  return EncodeCell(encodes_->entries[entry], column, HasDisplay());
}

bool C5ToneEncode::CanType(int entry, int column) {
  std::string text;
  return encodes_->GetCellText(entry, column, text);
}

void C5ToneEncode::SetCellText(int entry, int column, const std::string& text) {
  encodes_->SetCellText(entry, column, text);
}

void C5ToneEncode::CellAction(int entry, int column) { encodes_->CellAction(entry, column); }

void C5ToneEncode::SetCurrentEntry(int entry) {
  if (encodes_) encodes_->currentEntry = entry;
}

bool C5ToneEncode::ColumnShown(int column) {
  const bool familyOnly =
      column == 3 || column == 5 || (column >= 7 && column <= 9) || column >= 12;
  return !familyOnly || !IsTwoToneFamily();
}

bool C5ToneEncode::OnGridDoubleClick(long column) {
  if (column == kCodeColumn || column == kTagColumn)
    cells_.DefaultEnter(column);
  else
    cells_.DefaultSpace(column);
  return false;
}

int C5ToneEncode::FilterTyped(long column, int ch) {
  return FilterToneCodeCell(column == kCodeColumn, ch);
}

void C5ToneEncode::EditorSetup(long column, int& limit, FilterMode& mode) {
  ToneCodeCellEditor(column == kCodeColumn, limit, mode);
}

// OK stores only from the OK button: Enter in the grid never closes.
void C5ToneEncode::OnOK() {
  if (!OkFromOkButton(*this)) return;
  encodes_->StoreToImage(RadioImage);
  HStatusDialog::OnOK();
}

// Column 0 has help too: the base context.
unsigned C5ToneEncode::GetHelpContext() {
  if (!cells_.IsAttached()) return HelpContextOf(IDD_FIVE_TONE_ENCODE);
  return 430u + static_cast<unsigned>(std::min(cells_.Grid().GetCol(), 10L));
}

bool C5ToneEncode::OnHelpInfo(const HelpInfo&) {
  RouteHelp(HelpContextOf(IDD_FIVE_TONE_ENCODE), this);
  return true;
}

std::string C5ToneEncode::GetCellText(const ToneEncodes& encodes, int row, int column,
                                      int lcdType) {
  if (row < 0 || row >= ToneEncodes::kCount || column < 0 ||
      column >= static_cast<int>(std::size(kColumns)))
    return {};
  ToneEncode e = encodes.entries[row];
  if (e.code[0] == ' ' || e.code[0] == '\0') return {};
  if (column == 0) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%-3d", row + 1);
    return five_tone::PaddedTo(buf, kTextWidth[0]);
  }
  const CellValue v = EncodeCell(e, column, lcdType != 0);
  std::string raw;
  if (column == kTagColumn) {
    const std::string cell = SignalGrid::ValueText(kColumns[column], v);
    raw = five_tone::Trimmed(lcdType == 1 ? cell.substr(1, cell.size() - 2) : "-----------");
  } else if (column >= 5) {
    raw = v.value == 1 ? "X " : "- ";  // set when the field is 0
  } else {
    raw = SignalGrid::ValueText(kColumns[column], v);
  }
  const std::size_t width = column < kFirstInputDigit ? kTextWidth[column] : kInputDigitWidth;
  return five_tone::PaddedTo(raw, width);
}

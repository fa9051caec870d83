#include "Signal/C5ToneSystem.h"

#include <cstdio>

#include "Inc/HelpRoute.h"
#include "Signal/FiveToneText.h"
#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/SignalPickers.h"
#include "model/ToneGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/OkButton.h"

namespace {
constexpr const char* const* kMonitor = VocabRun(VocabSigMonitorSwitchCells);
constexpr const char* const* kChannel = VocabRun(VocabSigMuteModeCells);
constexpr const char* const* kRepeater = VocabRun(VocabSigRepeaterEncode);
constexpr const char* const* kFlow = VocabRun(VocabSigFlow);
constexpr const char* const* kAni = VocabRun(VocabSigAniTransmitCells);
constexpr const char* const* kStatusMode = VocabRun(VocabSigStatusMode);
constexpr const char* const* kStatusDigit = VocabRun(VocabSigStatusDigit);

constexpr int kDecodeFirstColumn = 18;
constexpr long kFirstPickColumn = 5;
constexpr long kLastPickColumn = 10;

#define DECODE_COLUMN(n) \
  { 17 + (n), 480, "Decode", #n, SignalCellKind::Check, SignalCellEdit::Action }
constexpr GridColumn kColumns[] = {
    {0, 480, "", "No", SignalCellKind::Number},
    {1, 860, "Moni", "SW", SignalCellKind::Choice, SignalCellEdit::Action, kMonitor},
    {2, 860, "CH", "SW", SignalCellKind::Choice, SignalCellEdit::Action, kChannel},
    {3, 480, "PTT", "SW", SignalCellKind::Check, SignalCellEdit::Action},
    {4, 480, "Rep", "Enc", SignalCellKind::Choice, SignalCellEdit::Action, kRepeater},
    {5, 720, "Rep", "Tbl", SignalCellKind::Text, SignalCellEdit::Picker},
    {6, 480, "Rep", "Tone", SignalCellKind::Text, SignalCellEdit::Picker},
    {7, 720, "Call", "Tbl", SignalCellKind::Text, SignalCellEdit::Picker},
    {8, 480, "Call", "Tone", SignalCellKind::Text, SignalCellEdit::Picker},
    {9, 480, "Call", "Back", SignalCellKind::Check, SignalCellEdit::Action},
    {10, 480, "ID", "Tone", SignalCellKind::Text, SignalCellEdit::Picker},
    {11, 860, "", "Flow", SignalCellKind::Choice, SignalCellEdit::Action, kFlow},
    {12, 960, "ANI", "Trans", SignalCellKind::Choice, SignalCellEdit::Action, kAni},
    {13, 480, "Auto", "Rst", SignalCellKind::Check, SignalCellEdit::Action},
    {14, 480, "", "Comp", SignalCellKind::Check, SignalCellEdit::Action},
    {15, 480, "", "Duty", SignalCellKind::Check, SignalCellEdit::Action},
    {16, 860, "Status", "Mode", SignalCellKind::Choice, SignalCellEdit::Action, kStatusMode},
    {17, 480, "Status", "Dgt", SignalCellKind::Choice, SignalCellEdit::Action, kStatusDigit},
    DECODE_COLUMN(1),
    DECODE_COLUMN(2),
    DECODE_COLUMN(3),
    DECODE_COLUMN(4),
    DECODE_COLUMN(5),
    DECODE_COLUMN(6),
    DECODE_COLUMN(7),
    DECODE_COLUMN(8),
    DECODE_COLUMN(9),
    DECODE_COLUMN(10),
    DECODE_COLUMN(11),
    DECODE_COLUMN(12),
    DECODE_COLUMN(13),
    DECODE_COLUMN(14),
    DECODE_COLUMN(15),
    DECODE_COLUMN(16),
};
#undef DECODE_COLUMN

// Report and CSV widths of columns 0-17; the decode columns take 2.
constexpr size_t kTextWidth[] = {3, 6, 6, 2, 3, 7, 3, 7, 2, 2, 2, 8, 8, 2, 2, 2, 8, 2};

GridLayout SystemLayout() {
  GridLayout l;
  l.gridId = IDC_FIVE_TONE_SYSTEM_GRID;
  l.editId = IDC_FIVE_TONE_SYSTEM_EDIT;
  l.dataRows = ToneSystems::kCount;
  l.columns = kColumns;
  l.screenHelp = HelpContextOf(IDD_FIVE_TONE_SYSTEM);
  l.helpBase = 389;
  l.helpCap = 18;
  l.highlight = false;
  l.firstCol = 0;
  l.fixedCols = 0;
  l.widthHides = true;
  l.helpAnyFocus = true;
  return l;
}

// The flag fields hold 0 for set: the check shows while the field is 0.
int On(int field) { return field == 0 ? 1 : 0; }

bool IsCheckColumn(int column) {
  return column == 3 || column == 9 || (column >= 13 && column <= 15);
}
}  // namespace

C5ToneSystem::C5ToneSystem(Window* parent)
    : SignalGridHost(IDD_FIVE_TONE_SYSTEM, parent), cells_(*this, *this, SystemLayout()) {}

C5ToneSystem::~C5ToneSystem() = default;

bool C5ToneSystem::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  systems_.Load();
  cells_.Attach();
  return true;
}

void C5ToneSystem::OnDestroy() {
  systems_.Free();
  HStatusDialog::OnDestroy();
}

CellValue C5ToneSystem::CellOf(int entry, int column) {
  const ToneSystem& s = systems_->entries[entry];
  const bool repeater = s.repeaterOff == 0;
  switch (column) {
    case 1:
      return {s.monitorSwitch, {}};
    case 2:
      return {s.channelSwitch, {}};
    case 3:
      return {On(s.pttSwitch), {}};
    case 4:
      return {s.repeaterOff, {}};
    case 5:
      return {0, repeater ? five_tone::TableName(s.repeaterTable) : "------"};
    case 6:
      return {0, repeater ? five_tone::EncodeNumber(s.repeaterTone) : "--"};
    case 7:
      return {0, five_tone::TableName(s.callTable)};
    case 8:
      return {0, five_tone::EncodeNumber(s.callTone)};
    case 9:
      return {On(s.callBack), {}};
    case 10:
      return {0, five_tone::EncodeNumber(s.idTone)};
    case 11:
      return {s.flow, {}};
    case 12:
      return {s.aniTransmit, {}};
    case 13:
      return {On(s.autoReset), {}};
    case 14:
      return {On(s.compare), {}};
    case 15:
      return {On(s.duty), {}};
    case 16:
      return {s.statusMode, {}};
    case 17:
      return {s.statusDigit, {}};
    default:
      return {On(s.decodeOff[column - kDecodeFirstColumn]), {}};
  }
}

void C5ToneSystem::CellAction(int entry, int column) { systems_->CellAction(entry, column); }

void C5ToneSystem::SetCurrentEntry(int entry) {
  if (systems_) systems_->currentEntry = entry;
}

// The repeater, ID, flow and ANI columns belong to the 5-tone family only.
bool C5ToneSystem::ColumnShown(int column) {
  const bool familyOnly = (column >= 4 && column <= 6) || (column >= 10 && column <= 12);
  return !familyOnly || !IsTwoToneFamily();
}

// Space and a double click act; the key stays with the grid only where the
// action may open a picker.
bool C5ToneSystem::OnGridSpace(long column) {
  cells_.DefaultSpace(column);
  return column >= kFirstPickColumn && column <= kLastPickColumn;
}

bool C5ToneSystem::OnGridDoubleClick(long column) { return OnGridSpace(column); }

bool C5ToneSystem::OnScreenKey(Msg& msg) {
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_F9 && (msg.lParam & MOD_SHIFT) &&
      DeveloperMode) {
    RunFileData(this);
    return true;
  }
  return false;
}

// OK stores only from the OK button: Enter passed on from the grid does
// nothing.
void C5ToneSystem::OnOK() {
  if (!OkFromOkButton(*this)) return;
  systems_->StoreToImage(RadioImage);
  HStatusDialog::OnOK();
}

// Column 0 has no topic of its own: F1 there opens the screen's topic
// rather than nothing.
unsigned C5ToneSystem::GetHelpContext() { return cells_.GetHelpContext(); }

bool C5ToneSystem::OnHelpInfo(const HelpInfo&) {
  RouteHelp(HelpContextOf(IDD_FIVE_TONE_SYSTEM), this);
  return true;
}

std::string C5ToneSystem::GetCellText(int row, int column) const {
  if (!systems_ || row < 0 || row >= ToneSystems::kCount || column < 0 ||
      column >= static_cast<int>(std::size(kColumns)))
    return {};
  auto& self = const_cast<C5ToneSystem&>(*this);
  std::string raw;
  if (column == 0) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%-2d", row + 1);
    raw = buf;
  } else if (IsCheckColumn(column)) {
    raw = self.CellOf(row, column).value ? "X " : "- ";
  } else if (column >= kDecodeFirstColumn) {
    raw = self.CellOf(row, column).value ? "X" : "-";
  } else {
    raw = five_tone::Trimmed(self.cells_.CellText(row, column));
  }
  const size_t width = column < kDecodeFirstColumn ? kTextWidth[column] : 2;
  return five_tone::PaddedTo(raw, width);
}

#include "Signal/C2ToneSystem.h"

#include <cstdio>

#include "Inc/HelpRoute.h"
#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"
#include "model/RadioImage.h"
#include "model/ToneGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/OkButton.h"

namespace {
constexpr const char* const* kMonitor = VocabRun(VocabSigMonitorSwitchCells);
constexpr const char* const* kChannel = VocabRun(VocabSigMuteModeCells);
constexpr const char* const* kPtt = VocabRun(VocabSigPttSwitch);
constexpr int kDecodeFirstColumn = 9;
constexpr int kCallToneColumn = 5;

constexpr GridColumn kColumns[] = {
    {0, 480, "", "No", SignalCellKind::Number},
    {1, 720, "Moni", "SW", SignalCellKind::Choice, SignalCellEdit::Action, kMonitor},
    {2, 720, "CH", "SW", SignalCellKind::Choice, SignalCellEdit::Action, kChannel},
    {3, 640, "PTT", "SW", SignalCellKind::Choice, SignalCellEdit::Action, kPtt},
    {13, 480, "Auto", "Rst", SignalCellKind::Check, SignalCellEdit::Action},
    {8, 480, "Call", "Tone", SignalCellKind::Text, SignalCellEdit::Picker},
    {9, 480, "Call", "Back", SignalCellKind::Check, SignalCellEdit::Action},
    {15, 480, "", "Duty", SignalCellKind::Check, SignalCellEdit::Action},
    {14, 480, "", "Comp", SignalCellKind::Check, SignalCellEdit::Action},
    {18, 360, "Decode 2-Tone Pair", "1", SignalCellKind::Check, SignalCellEdit::Action},
    {19, 360, "Decode 2-Tone Pair", "2", SignalCellKind::Check, SignalCellEdit::Action},
    {20, 360, "Decode 2-Tone Pair", "3", SignalCellKind::Check, SignalCellEdit::Action},
    {21, 360, "Decode 2-Tone Pair", "4", SignalCellKind::Check, SignalCellEdit::Action},
    {22, 360, "Decode 2-Tone Pair", "5", SignalCellKind::Check, SignalCellEdit::Action},
    {23, 360, "Decode 2-Tone Pair", "6", SignalCellKind::Check, SignalCellEdit::Action},
    {24, 360, "Decode 2-Tone Pair", "7", SignalCellKind::Check, SignalCellEdit::Action},
    {25, 360, "Decode 2-Tone Pair", "8", SignalCellKind::Check, SignalCellEdit::Action},
    {26, 360, "Decode 2-Tone Pair", "9", SignalCellKind::Check, SignalCellEdit::Action},
    {27, 360, "Decode 2-Tone Pair", "10", SignalCellKind::Check, SignalCellEdit::Action},
    {28, 360, "Decode 2-Tone Pair", "11", SignalCellKind::Check, SignalCellEdit::Action},
    {29, 360, "Decode 2-Tone Pair", "12", SignalCellKind::Check, SignalCellEdit::Action},
    {30, 360, "Decode 2-Tone Pair", "13", SignalCellKind::Check, SignalCellEdit::Action},
    {31, 360, "Decode 2-Tone Pair", "14", SignalCellKind::Check, SignalCellEdit::Action},
    {32, 360, "Decode 2-Tone Pair", "15", SignalCellKind::Check, SignalCellEdit::Action},
    {33, 360, "Decode 2-Tone Pair", "16", SignalCellKind::Check, SignalCellEdit::Action},
};

GridLayout SystemLayout() {
  GridLayout l;
  l.gridId = IDC_TWO_TONE_SYSTEM_GRID;
  l.editId = IDC_TWO_TONE_SYSTEM_EDIT;
  l.dataRows = ToneSystems::kCount;
  l.columns = kColumns;
  l.screenHelp = HelpContextOf(IDD_TWO_TONE_SYSTEM);
  l.helpBase = 349;
  l.helpCap = 9;
  return l;
}

// The flag fields hold 0 for set: the check shows while the field is 0.
int On(int field) { return field == 0 ? 1 : 0; }
}  // namespace

C2ToneSystem::C2ToneSystem(Window* parent)
    : SignalGridHost(IDD_TWO_TONE_SYSTEM, parent), cells_(*this, *this, SystemLayout()) {}

C2ToneSystem::~C2ToneSystem() = default;

bool C2ToneSystem::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  systems_.Load();
  cells_.Attach();
  return true;
}

void C2ToneSystem::OnDestroy() {
  systems_.Free();
  HStatusDialog::OnDestroy();
}

CellValue C2ToneSystem::CellOf(int entry, int column) {
  const ToneSystem& s = systems_->entries[entry];
  switch (column) {
    case 1:
      return {s.monitorSwitch, {}};
    case 2:
      return {s.channelSwitch, {}};
    case 3:
      return {s.pttSwitch, {}};
    case 4:
      return {On(s.autoReset), {}};
    case kCallToneColumn: {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%3d ", s.callTone + 1);
      return {s.callTone, buf};
    }
    case 6:
      return {On(s.callBack), {}};
    case 7:
      return {On(s.duty), {}};
    case 8:
      return {On(s.compare), {}};
    default:
      return {On(s.decodeOff[column - kDecodeFirstColumn]), {}};
  }
}

void C2ToneSystem::CellAction(int entry, int column) {
  systems_->CellAction(entry, cells_.Column(column).code);
}

void C2ToneSystem::SetCurrentEntry(int entry) {
  if (systems_) systems_->currentEntry = entry;
}

// Enter only repaints the cell; it reaches the dialog except on the call
// tone (where Space and a double click open the picker).
bool C2ToneSystem::OnGridEnter(long column) {
  cells_.WriteCurrentCell();
  return column == kCallToneColumn;
}

bool C2ToneSystem::OnGridArrowKey(unsigned vk) {
  CMSFlexGrid& g = cells_.Grid();
  const long row = g.GetRow();
  if (vk == VK_UP) {
    if (row > SignalGrid::kFixedRows) g.SetRow(row - 1);
  } else if (vk == VK_DOWN) {
    if (row < cells_.LastRow()) g.SetRow(row + 1);
  } else {
    return false;
  }
  cells_.OnGridSelChange();
  return true;
}

// OK stores only from the OK button: Enter passed on from the grid does
// nothing.
void C2ToneSystem::OnOK() {
  if (!OkFromOkButton(*this)) return;
  systems_->StoreToImage(RadioImage);
  HStatusDialog::OnOK();
}

unsigned C2ToneSystem::GetHelpContext() { return cells_.GetHelpContext(); }

bool C2ToneSystem::OnHelpInfo(const HelpInfo&) {
  RouteHelp(HelpContextOf(IDD_TWO_TONE_SYSTEM), this);
  return true;
}

/*
 * Turns the system list into a grid of switches, a call tone and check marks, with CellOf reading
 * each cell from its entry. The column enum, the column table and CellOf's switch must agree on
 * one order, as the decode pair columns are found by their distance from kFirstDecode. The flags
 * are kept upside down in the entries, so CellOf runs each of them through On.
 */
#include "Signal/C2ToneSystem.h"

#include <cstdio>

#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"
#include "model/ToneGlobals.h"

namespace {
constexpr const char* const* kMonitorNames = VocabRun(VocabSigMonitorSwitchCells);
constexpr const char* const* kChannelNames = VocabRun(VocabSigMuteModeCells);
constexpr const char* const* kPttNames = VocabRun(VocabSigPttSwitch);

// The grid's columns, each with the system column code it shows.
enum Column : int {
  kNumber,
  kMonitor,
  kChannel,
  kPtt,
  kAutoReset,
  kCallTone,
  kCallBack,
  kDuty,
  kCompare,
  kFirstDecode
};

using Code = SystemColumn;
// Nine columns come first, matching kFirstDecode at 9, and the 16 decode pairs take 9 to 24. A
// column put in before the pairs needs its place in the enum as well.
constexpr auto kColumns = JoinedColumns(
    std::to_array<GridColumn>({
        {Code::kNumber, 480, "", "No", SignalCellKind::Number},
        ChoiceColumn(Code::kMonitorSwitch, 720, "Moni", "SW", kMonitorNames),
        ChoiceColumn(Code::kChannelSwitch, 720, "CH", "SW", kChannelNames),
        ChoiceColumn(Code::kPttSwitch, 640, "PTT", "SW", kPttNames),
        CheckColumn(Code::kAutoReset, 480, "Auto", "Rst"),
        PickerColumn(Code::kCallTone, 480, "Call", "Tone"),
        CheckColumn(Code::kCallBack, 480, "Call", "Back"),
        CheckColumn(Code::kDuty, 480, "", "Duty"),
        CheckColumn(Code::kCompare, 480, "", "Comp"),
    }),
    NumberedColumns<16>(CheckColumn(Code::kFirstDecode, 360, "Decode 2-Tone Pair", "")));

constexpr GridLayout kLayout = {.gridId = IDC_TWO_TONE_SYSTEM_GRID,
                                .editId = IDC_TWO_TONE_SYSTEM_EDIT,
                                .dataRows = ToneSystems::kCount,
                                .columns = kColumns,
                                .helpBase = 349,
                                .helpCap = kFirstDecode,
                                .steps = {.rows = true}};

// The flag fields hold 0 for set: the check shows while the field is 0.
int On(int field) { return field == 0 ? 1 : 0; }
}  // namespace

C2ToneSystem::C2ToneSystem(Window* parent)
    : ListGridScreen(IDD_TWO_TONE_SYSTEM, &ActiveToneSystems, kLayout, parent) {}

CellValue C2ToneSystem::CellOf(int entry, int column) {
  const ToneSystem& s = list_.entries[entry];
  switch (column) {
    case kMonitor:
      return {s.monitorSwitch, {}};
    case kChannel:
      return {s.channelSwitch, {}};
    case kPtt:
      return {s.pttSwitch, {}};
    case kAutoReset:
      return {On(s.autoReset), {}};
    case kCallTone: {
      char buf[16];
      // Tones are kept from 0 and shown from 1: a stored 4 gives the text "  5 ".
      std::snprintf(buf, sizeof buf, "%3d ", s.callTone + 1);
      return {s.callTone, buf};
    }
    case kCallBack:
      return {On(s.callBack), {}};
    case kDuty:
      return {On(s.duty), {}};
    case kCompare:
      return {On(s.compare), {}};
    default:
      // Column 12 reads decodeOff[3]. A new column before the pairs needs a case of its own, or
      // the index here falls below 0.
      return {On(s.decodeOff[column - kFirstDecode]), {}};
  }
}

// Enter only repaints the cell; it reaches the dialog except on the call
// tone (where Space and a double click open the picker).
bool C2ToneSystem::OnGridEnter(long column) {
  cells_.WriteCurrentCell();
  return column == kCallTone;
}

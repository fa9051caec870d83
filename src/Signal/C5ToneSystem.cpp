/*
 * Describes the 5-tone system grid by static tables and turns each entry's fields into cells, both
 * for the screen and as fixed-width text. CellOf is the single place where an entry becomes a
 * number or a text for a column. GetCellText goes through it for the check columns and through the
 * grid's own cell text for choices and pickers, which is why it needs an attached grid. Column
 * codes tie it all together: they index the column table and the width table, and several tests
 * rely on their order.
 */
#include "Signal/C5ToneSystem.h"

#include <cstdio>

#include "Signal/FiveToneText.h"
#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/SignalPickers.h"
#include "model/ToneGlobals.h"

namespace {
// CellOf returns the bare field value with an empty text for the choice columns, so the words
// shown there come from these lists.
constexpr const char* const* kMonitor = VocabRun(VocabSigMonitorSwitchCells);
constexpr const char* const* kChannel = VocabRun(VocabSigMuteModeCells);
constexpr const char* const* kRepeater = VocabRun(VocabSigRepeaterEncode);
constexpr const char* const* kFlow = VocabRun(VocabSigFlow);
constexpr const char* const* kAni = VocabRun(VocabSigAniTransmitCells);
constexpr const char* const* kStatusMode = VocabRun(VocabSigStatusMode);
constexpr const char* const* kStatusDigit = VocabRun(VocabSigStatusDigit);

// The grid's columns are the system column codes.
using Col = SystemColumn;
// GetCellText indexes this table by column code, so each column must stand at the position of its
// code. The 18 columns written out take codes 0 to 17 and the 16 decode columns follow as 18 to
// 33.
constexpr auto kColumns =
    JoinedColumns(std::to_array<GridColumn>({
                      {Col::kNumber, 480, "", "No", SignalCellKind::Number},
                      ChoiceColumn(Col::kMonitorSwitch, 860, "Moni", "SW", kMonitor),
                      ChoiceColumn(Col::kChannelSwitch, 860, "CH", "SW", kChannel),
                      CheckColumn(Col::kPttSwitch, 480, "PTT", "SW"),
                      ChoiceColumn(Col::kRepeater, 480, "Rep", "Enc", kRepeater),
                      PickerColumn(Col::kRepeaterTable, 720, "Rep", "Tbl"),
                      PickerColumn(Col::kRepeaterTone, 480, "Rep", "Tone"),
                      PickerColumn(Col::kCallTable, 720, "Call", "Tbl"),
                      PickerColumn(Col::kCallTone, 480, "Call", "Tone"),
                      CheckColumn(Col::kCallBack, 480, "Call", "Back"),
                      PickerColumn(Col::kIdTone, 480, "ID", "Tone"),
                      ChoiceColumn(Col::kFlow, 860, "", "Flow", kFlow),
                      ChoiceColumn(Col::kAniTransmit, 960, "ANI", "Trans", kAni),
                      CheckColumn(Col::kAutoReset, 480, "Auto", "Rst"),
                      CheckColumn(Col::kCompare, 480, "", "Comp"),
                      CheckColumn(Col::kDuty, 480, "", "Duty"),
                      ChoiceColumn(Col::kStatusMode, 860, "Status", "Mode", kStatusMode),
                      ChoiceColumn(Col::kStatusDigit, 480, "Status", "Dgt", kStatusDigit),
                  }),
                  NumberedColumns<16>(CheckColumn(Col::kFirstDecode, 480, "Decode", "")));

// Report and CSV widths of the columns before the decode columns, which
// take 2.
constexpr size_t kTextWidth[] = {3, 6, 6, 2, 3, 7, 3, 7, 2, 2, 2, 8, 8, 2, 2, 2, 8, 2};
// A column added before the decode block without a width of its own stops the build here. This
// keeps the lookup by column in GetCellText within the array.
static_assert(std::size(kTextWidth) == Col::kFirstDecode);

constexpr GridLayout kLayout = FiveToneLook({.gridId = IDC_FIVE_TONE_SYSTEM_GRID,
                                             .editId = IDC_FIVE_TONE_SYSTEM_EDIT,
                                             .dataRows = ToneSystems::kCount,
                                             .columns = kColumns,
                                             .helpBase = 389,
                                             .helpCap = Col::kFirstDecode});

// The flag fields hold 0 for set: the check shows while the field is 0.
int On(int field) { return field == 0 ? 1 : 0; }

}  // namespace

C5ToneSystem::C5ToneSystem(Window* parent)
    : ListGridScreen(IDD_FIVE_TONE_SYSTEM, &ActiveToneSystems, kLayout, parent) {}

// Switch and choice columns return their number and no text; table and tone columns return 0 and a
// finished text. Column 0 has no case and must not be asked for, since the default would turn it
// into a negative decode index.
CellValue C5ToneSystem::CellOf(int entry, int column) {
  const ToneSystem& s = list_.entries[entry];
  // This field too holds 0 for set. While the repeater is off, its table and tone show dashes,
  // though the entry keeps the stored values.
  const bool repeater = s.repeaterOff == 0;
  switch (column) {
    case Col::kMonitorSwitch:
      return {s.monitorSwitch, {}};
    case Col::kChannelSwitch:
      return {s.channelSwitch, {}};
    case Col::kPttSwitch:
      return {On(s.pttSwitch), {}};
    case Col::kRepeater:
      return {s.repeaterOff, {}};
    case Col::kRepeaterTable:
      return {0, repeater ? five_tone::TableName(s.repeaterTable) : "------"};
    case Col::kRepeaterTone:
      return {0, repeater ? five_tone::EncodeNumber(s.repeaterTone) : "--"};
    case Col::kCallTable:
      return {0, five_tone::TableName(s.callTable)};
    case Col::kCallTone:
      return {0, five_tone::EncodeNumber(s.callTone)};
    case Col::kCallBack:
      return {On(s.callBack), {}};
    case Col::kIdTone:
      return {0, five_tone::EncodeNumber(s.idTone)};
    case Col::kFlow:
      return {s.flow, {}};
    case Col::kAniTransmit:
      return {s.aniTransmit, {}};
    case Col::kAutoReset:
      return {On(s.autoReset), {}};
    case Col::kCompare:
      return {On(s.compare), {}};
    case Col::kDuty:
      return {On(s.duty), {}};
    case Col::kStatusMode:
      return {s.statusMode, {}};
    case Col::kStatusDigit:
      return {s.statusDigit, {}};
    default:
      // The decode columns count from the first one: column 20 reads decodeOff[2], and a 0 there
      // shows a check.
      return {On(s.decodeOff[column - Col::kFirstDecode]), {}};
  }
}

// The repeater, ID, flow and ANI columns belong to the 5-tone family only.
bool C5ToneSystem::ColumnShown(int column) {
  // Both tests are ranges over column codes, 4 to 6 and 10 to 12, so moving or inserting a code in
  // between changes what is hidden.
  const bool familyOnly = (column >= Col::kRepeater && column <= Col::kRepeaterTone) ||
                          (column >= Col::kIdTone && column <= Col::kAniTransmit);
  return !familyOnly || !IsTwoToneFamily();
}

// Space and a double click act; the key stays with the grid only where the
// action may open a picker.
bool C5ToneSystem::OnGridSpace(long column) {
  cells_.DefaultSpace(column);
  return column >= Col::kRepeaterTable && column <= Col::kIdTone;
}

bool C5ToneSystem::OnGridDoubleClick(long column) { return OnGridSpace(column); }

bool C5ToneSystem::OnScreenKey(Msg& msg) {
  // All conditions must hold together; F9 without Shift, or outside developer mode, is reported as
  // not handled.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_F9 && (msg.lParam & MOD_SHIFT) &&
      DeveloperMode) {
    RunFileData(this);
    return true;
  }
  return false;
}

// The guards come before any lookup, since row and column index arrays unchecked further down. A
// bad index or a grid that is not attached gives an empty string without padding.
std::string C5ToneSystem::GetCellText(int row, int column) const {
  if (!cells_.IsAttached() || row < 0 || row >= ToneSystems::kCount || column < 0 ||
      column >= static_cast<int>(std::size(kColumns)))
    return {};
  // CellOf is not declared const although it only reads the entry; the cast lets this const method
  // share it.
  auto& self = const_cast<C5ToneSystem&>(*this);
  std::string raw;
  if (column == Col::kNumber) {
    char buf[16];
    // Rows count from 0 but show from 1: row 0 becomes "1 " and is then padded to the column's
    // width of 3.
    std::snprintf(buf, sizeof buf, "%-2d", row + 1);
    raw = buf;
  } else if (column >= Col::kFirstDecode) {
    // Decode columns are check columns as well, so this test has to come before the one on the
    // kind. It also keeps them out of the width table, which ends at column 17.
    raw = self.CellOf(row, column).value ? "X" : "-";
  } else if (kColumns[static_cast<size_t>(column)].kind == SignalCellKind::Check) {
    raw = self.CellOf(row, column).value ? "X " : "- ";
  } else {
    // The blanks around the grid's text are removed first, so that only the text itself counts
    // towards the width.
    raw = five_tone::Trimmed(self.cells_.CellText(row, column));
  }
  const size_t width = column < Col::kFirstDecode ? kTextWidth[column] : 2;
  return five_tone::PaddedTo(raw, width);
}

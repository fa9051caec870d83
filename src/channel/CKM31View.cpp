/*
 * Shows the channels of the current group in a grid, one to a row, with selectors and status lines
 * around it. RefreshAll rebuilds the view from the channel table, the radio setup and the item
 * flags: column widths come first, then the cell texts, then the greying of cells that a channel's
 * P25 modes rule out. RefreshCell does this for one changed cell and those that depend on it.
 * Painting moves the grid's cursor, so it runs with quiet_ raised, which makes OnGridEvent drop
 * the selection and scroll events this causes. RefreshAll ends an open cell edit before it
 * replaces the rows.
 */
#include "channel/CKM31View.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "channel/CKM31ViewShared.h"
#include "channel/CListSelect.h"
#include "channel/CVisibleDlg.h"
#include "channel/ChooseLineColor.h"
#include "dialogs/500_hardware.h"
#include "model/ChannelColumns.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/DisplayTexts.h"
#include "model/DtmfAccessors.h"
#include "model/KeyAccessors.h"
#include "model/ModelPasses.h"
#include "model/OptionAccessors.h"
#include "model/OptionState.h"
#include "model/OtarAccessors.h"
#include "model/ProductAdaptation.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "model/ShellGlobals.h"
#include "platform/GridEvent.h"
#include "platform/Host.h"
#include "serial/ComPortList.h"

namespace ckm31view_shared {
ChannelTable* Table() { return TheChannelTable; }
int Lcd() { return CurrentRadioSetup().lcdType; }
}  // namespace ckm31view_shared

using namespace ckm31view_shared;

namespace {
constexpr COLORREF kWhite = 0xFFFFFF;

// Channels of the current group: the grid's data rows.
int GroupRows(const ChannelTable& t) {
  // A current group outside the table counts as empty, so the row loops simply do nothing.
  return t.currentGroup >= 0 && t.currentGroup < kGroups ? t.groupCounts[t.currentGroup] : 0;
}
// A column whose group number lies outside ItemVisible counts as hidden.
int Iv(int group) { return group >= 0 && group < kItemGroupCount ? ItemVisible[group] : 0; }

std::string Format(const char* format, int v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// The columns each cell refresh rewrites (0, 6, 11 and 12 are special).
struct RefreshRow {
  int col;
  // Ends with -1. The longest list, for kColSubBand, has six columns and the end mark, which fills
  // the seven places.
  int rewrite[7];
};
// A column belongs here when a change to it can alter what other cells of the row show. Columns
// without an entry are rewritten alone by RefreshCell.
constexpr RefreshRow kRefresh[] = {
    {kColRxFreq, {kColRxFreq, kColTxFreq, kColTxClockShift, -1}},
    {kColTxFreq, {kColTxFreq, kColTxClockShift, -1}},
    {kColRxNac, {kColRxNac, kColTxNac, -1}},
    {kColDecTone, {kColDecTone, kColEncTone, kColLchk, kColToneTable, -1}},
    {kColEncTone, {kColDecTone, kColEncTone, kColLchk, kColToneTable, -1}},
    {kColTxPowerSave, {kColTxPowerSave, kColTxClockShift, -1}},
    {kColSignalType, {kColSignalType, kColSignalNumber, kColDtmfAni, -1}},
    {kColFlatAudio, {kColFlatAudio, kColDecTone, kColEncTone, kColLchk, -1}},
    {kColSubBand,
     {kColSubBand, kColRxFreq, kColTalkAround, kColRxClockShift, kColTxFreq, kColTxClockShift, -1}},
};

// Columns of the row writer, before and after the row's text colour.
constexpr int kRowFirst[] = {kColChn,         kColPri,          kColBandwidth,    kColTag,
                             kColRxFreq,      kColTxFreq,       kColDecTone,      kColEncTone,
                             kColRxPowerSave, kColTxPowerSave,  kColPowerSelect,  kColLowPower,
                             kColScan,        kColAutoScan,     kColTot,          kColSquelch,
                             kColDtmfAni,     kColEncType,      kColSln,          kColLockOut,
                             kColSignalType,  kColSignalNumber, kColTxClockShift, kColTalkAround,
                             kColLchk,        kColEmphasis,     kColCompander,    kColFlatAudio,
                             kColExtMic,      kColSubBand,      kColToneTable,    kColAniMonitor};
constexpr int kRowLast[] = {kColTgid,         kColP25RxMode,  kColRxNac,     kColP25Squelch,
                            kColP25Monitor,   kColP25Lockout, kColP25TxMode, kColTxNac,
                            kColStatusSymbol, kColP25Paging,  kColOtar};
// Cells written again before the row's text colour is set.
constexpr int kRowTextRewrite[] = {
    kColTag,      kColOtar,      kColSln,     kColEncType,      kColRxPowerSave, kColTxPowerSave,
    kColAutoScan, kColTot,       kColDtmfAni, kColTxClockShift, kColTalkAround,  kColLchk,
    kColEmphasis, kColCompander, kColExtMic,  kColSubBand,      kColAniMonitor};
// Cells whose colour and text the row state renews.
constexpr int kStateNormal[] = {kColBandwidth,    kColRxNac,        kColP25Squelch, kColP25Monitor,
                                kColTxNac,        kColStatusSymbol, kColTgid,       kColP25Paging,
                                kColOtar,         kColSln,          kColEncType,    kColDecTone,
                                kColEncTone,      kColDtmfAni,      kColLockOut,    kColSignalType,
                                kColSignalNumber, kColLchk,         kColEmphasis,   kColFlatAudio,
                                kColToneTable,    kColAniMonitor};
constexpr int kStateRewrite[] = {kColBandwidth,  kColTgid,         kColRxNac,        kColP25Squelch,
                                 kColP25Monitor, kColTxNac,        kColStatusSymbol, kColP25Paging,
                                 kColEncTone,    kColDecTone,      kColDtmfAni,      kColLockOut,
                                 kColSignalType, kColSignalNumber, kColLchk,         kColEncType,
                                 kColSln,        kColEmphasis,     kColFlatAudio};
// Columns that keep their text while hidden.
bool KeepsTextWhenHidden(int c) { return c <= kColTxFreq || c == kColDecTone || c == kColEncTone; }

bool InList(const int* list, std::size_t n, int v) {
  return std::find(list, list + n, v) != list + n;
}

}  // namespace

CKM31View::CKM31View(Window* parent) : Window(kTemplateId, parent) {}
CKM31View::~CKM31View() {
  // The pickers are installed in OnInitDialog, so there is nothing to remove if the window was not
  // created.
  if (IsCreated()) RemoveSignalPickers();
}

// The controls are bound before the renderer sees the window, so that it
// draws this grid from the start.
void CKM31View::OnCreateControls() {
  grid_.Subclass(*this, kGridId);
  edit_.Subclass(*this, kEditId);
  groupList_.Subclass(*this, kGroupListId);
  productList_.Subclass(*this, kProductListId);
  idFormatList_.Subclass(*this, kIdFormatListId);
}

bool CKM31View::OnInitDialog() {
  // The two entries must be in place before RefreshAll, because FillCombos selects in this list
  // but does not fill it. Their positions are the values of idDisplayFormat: 0 for HEX, 1 for DEC.
  idFormatList_.ResetContent();
  idFormatList_.AddString("HEX");
  idFormatList_.AddString("DEC");
  picker_.SetParent(this);
  InstallSignalPickers(this);
  RefreshAll();
  GotoDlgCtrl(kGridId);  // the grid has the focus from the start
  // False tells the dialog code that the focus has been set here and must not be moved to the
  // first control.
  return false;
}

// --- Refresh -------------------------------------------------------------------

int CKM31View::ChannelOfRow(long row) const {
  // currentChannelNumber is the 1-based number of the group's first channel, while the result is a
  // 0-based record index. With 17 there, the first data row gives 16. The result is -1 without a
  // table.
  const ChannelTable* t = Table();
  return t ? t->currentChannelNumber - 1 + static_cast<int>(row) - kFixedRows : -1;
}

int CKM31View::RowOfChannel(int channel) const {
  const ChannelTable* t = Table();
  // The inverse of ChannelOfRow: with currentChannelNumber 17, channel 16 gives 16 - 17 +
  // kFixedRows + 1, the first data row. The result is not checked against the rows on show, so
  // callers have to do that.
  return t ? channel - t->currentChannelNumber + kFixedRows + 1 : -1;
}

// An open cell edit belongs to the rows about to go: it ends first, into
// the channel it was opened on.
bool CKM31View::FinishCellEdit() {
  // With a commit already running there is nothing to finish, and starting another from inside it
  // would re-enter the commit.
  if (!IsEditing() || committing_) return true;
  editRefused_ = false;
  // If the editor has the focus, moving it to the grid raises EN_KILLFOCUS, and OnCommand passes
  // that to OnEditKillFocus. Without the focus no such notice would come, so the handler is called
  // directly. Either way editRefused_ tells afterwards whether the text was turned down.
  if (GetFocus() == kEditId)
    grid_.SetFocus();
  else
    OnEditKillFocus();
  return !editRefused_;
}

void CKM31View::RefreshAll() {
  ChannelTable* t = Table();
  if (!t || !IsCreated()) return;
  FinishCellEdit();
  grid_.SetRedraw(false);
  {
    ++quiet_;
    // The order matters. SetupGrid creates the columns, UpdateGroupHeader sets the row count, and
    // ApplyColumnVisibility sets the widths before it writes the rows. PaintRowState comes last
    // because it relies on the hidden colour that the row writer leaves in hidden cells.
    SetupGrid();
    FillCombos();
    UpdateGroupHeader();
    UpdateStatusLines();
    ApplyColumnVisibility();
    ShowP25Columns();
    t->currentChannelIndex = t->currentChannelNumber - 1;
    const int count = GroupRows(*t);
    for (int r = kFixedRows; r < count + kFixedRows; ++r)
      PaintRowState(t->currentChannelNumber - 1 + r - kFixedRows, r);
    --quiet_;
  }
  if (grid_.GetRows() > kFixedRows) grid_.MoveCursor(kFixedRows, 0);
  // The remembered cell must match the new cursor, or the next selection change would be compared
  // with a cell of the old rows.
  prevRow_ = grid_.GetRow();
  prevCol_ = grid_.GetCol();
  grid_.SetRedraw(true);
  PaintCurrentRow();
}

void CKM31View::SetupGrid() {
  ChannelTable* t = Table();
  std::vector<std::string> h0, h1;
  std::vector<int> widths;
  for (int c = 0; c < kChannelColumns; ++c) {
    const ChannelColumnInfo& info = ChannelColumnAt(c);
    h0.emplace_back(info.header0);
    h1.emplace_back(info.header1);
    widths.push_back(info.width);
  }
  grid_.Setup(GroupRows(*t), kChannelColumns, kFixedRows, h0, h1, widths);
  // The first header line of this column names the direction the mode stands for; with modes other
  // than 1 and 2 the standard header stays.
  const unsigned mode = fgetLchkMode(RadioImage);
  if (mode == 1) grid_.SetHeader0(kColLchk, "RX");
  if (mode == 2) grid_.SetHeader0(kColLchk, "TX");
  // A hidden column gets no new header text.
  if (ItemVisible[kItemLchk]) grid_.SetTextMatrix(0, kColLchk, grid_.Header0(kColLchk));
}

void CKM31View::FillCombos() {
  ChannelTable* t = Table();
  groupList_.ResetContent();
  int selected = -1;
  for (int g = 0; g < kGroups; ++g) {
    // Only groups with channels are listed, so a list position is not a group number. With groups
    // 1 and 5 in use, "Group 5" is at position 1. OnGroupSelChange counts in the same way to find
    // the group again.
    if (t->groupCounts[g] == 0) continue;
    const int at = groupList_.AddString(Format("Group %d", g + 1));
    if (g == t->currentGroup) selected = at;
  }
  // Stays -1, which selects nothing, when the current group has no channels.
  groupList_.SetCurSel(selected);
  productList_.ResetContent();
  productList_.AddString(VocabText(VocabProductTypes, 0));
  productList_.AddString(VocabText(VocabProductTypes, 2));
  productList_.AddString(VocabText(VocabProductTypes, 3));
  SelectProductEntry();
  idFormatList_.SetCurSel(t->idDisplayFormat == 1 ? 1 : 0);
}

void CKM31View::SelectProductEntry() {
  const int pt = CurrentRadioSetup().productType;
  // The list holds types 0, 2 and 3 at positions 0, 1 and 2; any other type falls back to the
  // first entry. OnProductTypeSelChange does the reverse mapping.
  productList_.SetCurSel(pt == 2 ? 1 : (pt == 3 ? 2 : 0));
}

void CKM31View::UpdateGroupHeader() {
  ChannelTable* t = Table();
  const int count = GroupRows(*t);
  char buf[96];
  // The tag is padded or cut to exactly 12 characters, so the text after it keeps its place.
  std::snprintf(buf, sizeof buf, " TAG [%-12.12s]  ( %3d  Channels )",
                t->groupTags[t->currentGroup].c_str(), count);
  SetDlgItemText(kGroupLineId, buf);
  std::snprintf(buf, sizeof buf, "%3d  Channels Left ", t->pool);
  SetDlgItemText(kChannelsLeftId, buf);
  // The row count follows the group here, and the row writers refuse rows beyond it. This has to
  // come before any cell is written.
  grid_.SetRows(count + kFixedRows);
}

void CKM31View::UpdateStatusLines() {
  const RadioSetup& rs = CurrentRadioSetup();
  char buf[96];
  const std::string code = TheRadioTypeCode ? TheRadioTypeCode->FormatCode(0) : std::string();
  std::snprintf(buf, sizeof buf, "%-10s", code.c_str());
  SetDlgItemText(kTypeCodeId, buf);

  const char* bandName = VocabText(VocabBandNames, rs.band);
  std::string band = bandName ? bandName : "";
  // Spacing 2 is added to the name of band 0, but for bands 4 and 5 the whole name is replaced by
  // one common text.
  if (rs.spacing == 2) {
    if (rs.band == 0) band += " 1.25kHz";
    if (rs.band == 4 || rs.band == 5) band = "VHF Lo 1.25kHz";
  }
  SetDlgItemText(kBandId, band);
  const char* product = VocabText(VocabProductTypes, rs.productType);
  std::snprintf(buf, sizeof buf, "%-13s", product ? product : VocabText(VocabProductTypes, 0));
  SetDlgItemText(kProductNameId, buf);
  const int version = TheRadioTypeCode ? TheRadioTypeCode->firmwareVersion : 0;
  // The version is kept as a whole number with two decimals: 105 shows as "1.05".
  std::snprintf(buf, sizeof buf, "%-d.%2.2d", version / 100, version % 100);
  SetDlgItemText(kFirmwareId, buf);

  // The configured port with the cable found on it, as the Configuration
  // dialog names them.
  const ComPortList::Entry* port = ComPorts ? ComPorts->Find(ComPort) : nullptr;
  SetDlgItemText(kPortId, PortDisplayText(port ? port->path : ComPort, port ? port->cableType : 0));
  SetDlgItemText(kPrinterId, PrinterName);
}

void CKM31View::ApplyColumnVisibility() {
  // Sets the column widths from the item flags and the radio setup, then writes all rows. Later
  // calls override earlier ones for the same column, so the order of the rules counts. Some rules
  // also clear the flag in ItemVisible, which keeps the menu checks of OnUpdateCmdUI in step with
  // the columns.
  const RadioSetup& rs = CurrentRadioSetup();
  const int lcd = rs.lcdType, type = rs.productType;
  if (fgetAniType(RadioImage) == 1) ItemVisible[kItemAni] = 0;
  auto show = [this](int c, int v) { grid_.ShowColumn(c, v); };
  // Columns whose own group decides, in the order the rules give.
  static constexpr int kByGroup[] = {
      kColPri,        kColBandwidth,    kColRxFreq,       kColTxFreq,      kColDecTone,
      kColEncTone,    kColRxPowerSave,  kColTxPowerSave,  kColPowerSelect, kColLowPower,
      kColScan,       kColTot,          kColSquelch,      kColDtmfAni,     kColLockOut,
      kColSignalType, kColSignalNumber, kColTxClockShift, kColTalkAround,  kColLchk,
      kColEmphasis,   kColCompander,    kColFlatAudio};
  show(kColChn, 1);
  for (int c : kByGroup) {
    show(c, Iv(ChannelColumnAt(c).group));
    // These two follow their neighbour's place in the rules but need more than their group's flag:
    // the tag needs a display, and auto scan a product type other than 0.
    if (c == kColBandwidth) show(kColTag, lcd == 0 ? 0 : Iv(kItemTag));
    if (c == kColScan) show(kColAutoScan, type == 0 ? 0 : Iv(kItemScan));
  }
  // The encryption columns go by their own group first; the P25 pass decides.
  show(kColEncType, Iv(kItemEncryption));
  show(kColSln, Iv(kItemEncryption));
  show(kColRxClockShift, 0);
  show(kColAniMonitor, Iv(kItemAniMonitor));
  // The external microphone column is open in the developer mode with product type 0 alone;
  // otherwise its flag is cleared as well, so a toggle from the menu does not last.
  if (!DeveloperMode || type != 0) {
    show(kColExtMic, 0);
    ItemVisible[kItemExtMic] = 0;
  } else {
    show(kColExtMic, Iv(kItemExtMic));
  }
  show(kColSubBand, Iv(kItemSubBand));
  if (lcd == 0) {
    show(kColToneTable, 0);
    show(kColAniMonitor, 0);
    ItemVisible[kItemToneTable] = 0;
    ItemVisible[kItemAniMonitor] = 0;
  } else {
    show(kColAniMonitor, Iv(kItemAniMonitor));
    show(kColToneTable, Iv(kItemToneTable));
  }
  // These two columns give way while the P25 columns are on show. CheckVisibility repeats the rule
  // for their check cells.
  if (Iv(kItemP25) == 0) {
    show(kColLchk, Iv(kItemLchk));
    show(kColEmphasis, Iv(kItemEmphasis));
  } else {
    show(kColLchk, 0);
    show(kColEmphasis, 0);
  }
  const int p25 = Iv(kItemP25);
  for (int c : {kColTgid, kColP25RxMode, kColRxNac, kColP25Squelch}) show(c, p25);
  show(kColP25Priority, 0);
  show(kColP25Monitor, p25);
  show(kColP25Lockout, 0);
  show(kColP25TxMode, p25);
  show(kColTxNac, p25);
  show(kColStatusSymbol, 0);
  show(kColOtar, p25);
  show(kColP25Paging, p25);
  show(kColTxLcf, 0);
  show(kColTestMode, 0);

  ChannelTable* t = Table();
  // The rows are written after the widths are final, because WriteCell leaves most hidden columns
  // without text and PaintRowText chooses the colour by the width.
  const int count = GroupRows(*t);
  for (int r = kFixedRows; r < count + kFixedRows; ++r)
    WriteRow(t->currentChannelNumber - 1 + r - kFixedRows, r);
}

void CKM31View::ShowP25Columns() {
  // ShowP25Column takes 1 to hide. The flag for the P25 group is then set from what the grid
  // reports for the last column of the list, kColP25Paging, so later tests of Iv(kItemP25) go by
  // that result.
  const int hide = Iv(kItemP25) == 0 ? 1 : 0;
  int shown = 0;
  for (int c : {kColTgid, kColP25RxMode, kColRxNac, kColP25Squelch, kColP25Monitor, kColP25TxMode,
                kColTxNac, kColOtar, kColSln, kColEncType, kColP25Paging})
    shown = grid_.ShowP25Column(c, hide);
  ItemVisible[kItemP25] = shown;
}

int CKM31View::CheckVisibility(int c) const {
  // Works out whether a check cell is drawn as visible. The group's flag is the starting point,
  // and the exceptions of ApplyColumnVisibility are applied on top. For some columns the actual
  // width decides, since their group's flag can be on while the column is closed.
  const ChannelColumnInfo& info = ChannelColumnAt(c);
  int v = Iv(info.group);
  if (c == kColRxClockShift) v = Iv(kItemClockShift);
  if ((c == kColCompander || c == kColExtMic || c == kColSubBand || c == kColAniMonitor ||
       c == kColOtar || c == kColTxLcf) &&
      grid_.GetColWidth(c) == 0)
    v = 0;
  if (c == kColAutoScan && CurrentRadioSetup().productType == 0) v = 0;
  if ((c == kColRxClockShift || c == kColLchk || c == kColEmphasis) && Iv(kItemP25)) v = 0;
  return v;
}

void CKM31View::WriteCell(int channel, int row, int c) {
  ChannelTable* t = Table();
  // Callers may pass a row or channel that is no longer there, for instance from RowOfChannel;
  // such a call does nothing.
  if (!t || channel < 0 || channel >= kChannelRecords || row < kFixedRows || row >= grid_.GetRows())
    return;
  const ChannelData& ch = t->records[channel];
  const ChannelColumnInfo& info = ChannelColumnAt(c);
  if (info.kind == CellKind::Check) {
    // A check cell is drawn from its value, whether the channel is in use, and its visibility, so
    // it needs no text.
    grid_.SetCheckCell(row, c, ch.GetCheckValue(c), ch.IsUsed() ? 1 : 0, CheckVisibility(c));
    return;
  }
  if (info.kind == CellKind::Blank) {
    // Of the blank columns just this one is painted, in grey. Doing so moves the grid's cursor, so
    // callers should hold events back.
    if (c == kColP25Lockout) {
      grid_.MoveCursor(row, c);
      grid_.SetCellBackColor(grid_.GreyTextColor());
    }
    return;
  }
  std::string text;
  // The text stays empty for a hidden column, apart from those KeepsTextWhenHidden names. A column
  // that is shown again therefore has to be rewritten, which RefreshAll does.
  if (KeepsTextWhenHidden(c) || grid_.GetColWidth(c) != 0) t->GetGridText(channel, c, text);
  grid_.SetTextMatrix(row, c, text);
}

void CKM31View::WriteRow(int channel, int row) {
  if (row < kFixedRows || row >= grid_.GetRows() || channel < 0 || channel >= kChannelRecords)
    return;
  // The columns in kRowLast are written after the colouring, so their content goes in once the
  // row's text colour is set.
  for (int c : kRowFirst) WriteCell(channel, row, c);
  PaintRowText(channel, row);
  for (int c : kRowLast) WriteCell(channel, row, c);
}

void CKM31View::PaintRowText(int channel, int row) {
  ChannelTable* t = Table();
  if (!t || row < kFixedRows || row >= grid_.GetRows() || channel < 0 || channel >= kChannelRecords)
    return;
  // A channel not in use has its whole row in grey. PaintRowState leaves such rows alone, so this
  // colour stays.
  const COLORREF colour = t->records[channel].IsUsed() ? grid_.TextColor() : CKmwinGrid::kGrey;
  // The focus frame is off while the cursor runs through the row, or it would be drawn in cell
  // after cell.
  grid_.SetFocusRect(0);
  for (int c = 0; c < kChannelColumns; ++c) {
    if (InList(kRowTextRewrite, std::size(kRowTextRewrite), c)) WriteCell(channel, row, c);
    // Colours apply to the cell under the cursor, so the cursor has to be moved first.
    grid_.MoveCursor(row, c);
    // A hidden column keeps the hidden colour.
    grid_.SetCellForeColor(grid_.GetColWidth(c) == 0 ? grid_.HiddenColor() : colour);
  }
  grid_.SetFocusRect(1);
}

void CKM31View::GreyCell(int row, int c, bool check) {
  grid_.MoveCursor(row, c);
  // The hidden colour serves as the mark of a hidden cell. Painting it grey would lose the mark
  // and could make the text show.
  if (grid_.GetCellForeColor() == grid_.HiddenColor()) return;
  grid_.SetCellForeColor(CKmwinGrid::kGrey);
  // A greyed check cell loses its picture and shows a dash, so it does not look like a box that is
  // merely off.
  if (check) {
    grid_.SetCellPicture(0);
    grid_.SetText("-");
  }
}

void CKM31View::PaintRowState(int channel, int row) {
  ChannelTable* t = Table();
  if (!t || channel < 0 || channel >= kChannelRecords) return;
  ChannelData& ch = t->records[channel];
  // Rows of unused channels keep the plain grey from PaintRowText.
  if (!ch.IsUsed() || row < kFixedRows || row >= grid_.GetRows()) return;
  const bool lcd = Lcd() != 0;
  grid_.MoveCursor(row, 0);
  // First the cells go back to the normal colour, because an earlier P25 mode may have greyed
  // them. Without this step a cell would stay grey after the mode that ruled it out was changed.
  for (int c : kStateNormal) {
    if ((c == kColToneTable || c == kColAniMonitor) && !lcd) continue;
    grid_.MoveCursor(row, c);
    if (grid_.GetCellForeColor() != grid_.HiddenColor()) grid_.SetCellForeColor(grid_.TextColor());
  }
  // The content has to be written again too, as GreyCell replaces a check picture with a dash.
  for (int c : kStateRewrite) WriteCell(channel, row, c);
  if (lcd) {
    WriteCell(channel, row, kColToneTable);
    WriteCell(channel, row, kColAniMonitor);
  }
  WriteCell(channel, row, kColOtar);

  auto grey = [&](std::initializer_list<int> cols) {
    for (int c : cols) {
      if ((c == kColToneTable || c == kColAniMonitor) && !lcd) continue;
      GreyCell(row, c, IsCheckColumn(c));
    }
  };
  // Mode 1 rules out the tone settings of its direction, mode 0 the P25 settings, and other values
  // leave both in use. For example, receive 1 with transmit 0 greys encryption type and SLN, then
  // emphasis and flat audio, then the decode tone and ANI monitor, and last the transmit NAC.
  const int rx = ch.p25RxMode, tx = ch.p25TxMode;
  if (tx == 0) grey({kColEncType, kColSln});
  if (rx == 1 && tx == 1) {
    grey({kColSignalType, kColSignalNumber, kColLchk, kColToneTable, kColEmphasis, kColFlatAudio,
          kColEncTone, kColDtmfAni, kColDecTone, kColAniMonitor});
  } else if (rx == 0 && tx == 0) {
    grey({kColTgid, kColStatusSymbol, kColP25Paging, kColP25Squelch, kColP25Monitor, kColRxNac,
          kColTxNac});
  } else {
    // With mixed modes these two are greyed whichever direction differs.
    grey({kColEmphasis, kColFlatAudio});
    if (tx == 1) {
      grey({kColEncTone, kColDtmfAni});
      if (rx == 0) grey({kColP25Squelch, kColP25Monitor, kColRxNac});
    } else if (rx == 1) {
      grey({kColDecTone, kColAniMonitor});
      if (tx == 0) grey({kColTxNac});
    } else {
      if (rx == 0) grey({kColP25Squelch, kColP25Monitor, kColRxNac});
      if (tx == 0) grey({kColTxNac});
    }
  }
  // OTAR needs the encryption option and a mode other than 0 in both directions. Note that this
  // changes the channel record as well as the screen: otarDisabled is set during painting, and the
  // cell is drawn unchecked whatever its stored value.
  if (!HasP25EncryptionOption(RadioImage) || rx == 0 || tx == 0) {
    ch.otarDisabled = 1;
    grid_.MoveCursor(row, kColOtar);
    if (grid_.GetCellForeColor() != grid_.HiddenColor()) {
      grid_.SetCellForeColor(CKmwinGrid::kGrey);
      grid_.SetCheckCell(row, kColOtar, 0, 0, Iv(kItemP25));
    }
  }
}

void CKM31View::RefreshCell(int channel, int row, int col) {
  if (!Table() || row < kFixedRows || row >= grid_.GetRows()) return;
  {
    Quiet quiet(*this);
    switch (col) {
      case kColChn: {
        // Moving the cursor through the row may scroll the grid, so the top row is noted and put
        // back.
        const long top = grid_.GetTopRow();
        grid_.SetRedraw(false);
        PaintRowText(channel, row);
        PaintRowState(channel, row);
        grid_.SetRedraw(true);
        grid_.SetTopRow(top);
        break;
      }
      case kColP25RxMode:
      case kColP25TxMode:
        // A change of the receive mode also rewrites the transmit mode and the cells after it; a
        // change of the transmit mode leaves the receive cell alone. PaintRowState then greys the
        // row anew for the pair.
        if (col == kColP25RxMode) WriteCell(channel, row, kColP25RxMode);
        for (int c : {kColP25TxMode, kColStatusSymbol, kColBandwidth}) WriteCell(channel, row, c);
        grid_.SetRedraw(false);
        PaintRowState(channel, row);
        grid_.SetRedraw(true);
        break;
      case kColP25Lockout:
        break;
      default: {
        const RefreshRow* entry = nullptr;
        for (const RefreshRow& r : kRefresh)
          if (r.col == col) entry = &r;
        // Without an entry in kRefresh, no other cell depends on this column.
        if (!entry) {
          WriteCell(channel, row, col);
          break;
        }
        for (int c : entry->rewrite) {
          if (c < 0) break;
          WriteCell(channel, row, c);
        }
      }
    }
  }
  // After the repaint the cursor goes to the refreshed column, as writing the cells may have left
  // it elsewhere.
  grid_.SetCol(col);
}

void CKM31View::PaintCurrentRow() {
  if (!Table()) return;
  // The earlier redraw state is put back rather than simply turned on, so a caller that has
  // drawing switched off keeps it off.
  const bool redraw = grid_.GetRedraw();
  grid_.SetRedraw(false);
  {
    Quiet quiet(*this);
    // The grid's own row changes with each MoveCursor below, so the comparison needs the row noted
    // in quiet. All rows are painted, which also clears the colour from the former current row.
    const long current = quiet.row;
    for (long r = kFixedRows; r < grid_.GetRows(); ++r)
      for (int c = 0; c < kChannelColumns; ++c) {
        grid_.MoveCursor(r, c);
        grid_.SetCellBackColor(r == current ? LineColor : kWhite);
      }
  }
  grid_.SetRedraw(redraw);
}

// The help topics of the columns start at 300, so column 5 has topic 305.
int CKM31View::GetHelpContext() const { return static_cast<int>(grid_.GetCol()) + 300; }

// --- Frozen columns -------------------------------------------------------------

void CKM31View::SetFrozenColumns(int n) {
  // Callers pass their number less one, so -1 arises when no columns are to be frozen and counts
  // as 0.
  if (n == -1) n = 0;
  if (n < -1 || grid_.GetFixedCols() == n) return;
  grid_.SetRedraw(false);
  {
    Quiet quiet(*this);
    // The cells that become fixed are painted again below, with the line colour on the current
    // row, to match the rest of the grid.
    grid_.SetFixedCols(n);
    for (long r = kFixedRows; r < grid_.GetRows(); ++r)
      for (int c = 0; c < n; ++c) {
        grid_.MoveCursor(r, c);
        grid_.SetCellBackColor(r == quiet.row ? LineColor : kWhite);
      }
  }
  // The scroll handler compares with these, so they must hold the position after the change, or it
  // would take the change for a scroll by the user.
  savedTopRow_ = grid_.GetTopRow();
  savedLeftCol_ = grid_.GetLeftCol();
  grid_.SetRedraw(true);
}

void CKM31View::OnFixedColumns(int id) {
  const int k = id - kFixedColumnsFirst;
  if (k < 0 || k > 4) return;
  // FixedColumns is the number the user wants, while the grid's own fixed columns can be fewer for
  // a time. For k = 3, two columns are frozen and the cursor goes to column 3; scrolling or moving
  // further right brings the count up to three.
  FixedColumns = k;
  SetFrozenColumns(k - 1);
  grid_.SetCol(k);
  PaintCurrentRow();
}

void CKM31View::FrozenColumnClick(long m) {
  // A click inside the frozen range frees the clicked column so that the cursor can stand in it.
  // With three frozen columns, a click on column 2 leaves one frozen and moves the cursor to
  // column 2.
  if (m >= FixedColumns) return;
  SetFrozenColumns(static_cast<int>(m) - 1);
  grid_.SetCol(m);
}

void CKM31View::OnGridScroll() {
  // An open edit ends into its own cell before the view leaves it.
  if (GetFocus() == kEditId) grid_.SetFocus();
  // The frozen columns are applied again after any scroll; a scroll that
  // brings the cursor into view keeps the cursor's cell and its sight.
  const bool followCursor = grid_.ScrollingToCursor();
  // The current row and the selected rows stay on a sideways scroll.
  auto moveCol = [&](long c) {
    if (!followCursor) grid_.ShiftCol(c);
  };
  long left = grid_.GetLeftCol();
  const long top = grid_.GetTopRow();
  const bool leftChanged = left != savedLeftCol_;
  const bool topChanged = top != savedTopRow_;
  savedLeftCol_ = left;
  savedTopRow_ = top;
  // On an upward or downward scroll the frozen columns need no change.
  if (!leftChanged) {
    if (topChanged) grid_.SetTopRow(top);
    return;
  }
  // The calls below scroll and move the cursor themselves; with events let through they would come
  // back into this handler.
  ++quiet_;
  // Fewer columns are frozen than wanted, so the scroll decides how many can be. With FixedColumns
  // 3, a left column of 5 freezes all three and moves the cursor to column 8. A left column of 3
  // becomes 4 and also freezes three, and a left column of 2 freezes two.
  if (grid_.GetFixedCols() < FixedColumns) {
    if (left > FixedColumns) {
      moveCol(left + FixedColumns);
      SetFrozenColumns(FixedColumns);
    } else if (left == FixedColumns) {
      ++left;
      moveCol(left);
      SetFrozenColumns(FixedColumns);
    } else {
      moveCol(left);
      SetFrozenColumns(static_cast<int>(left));
    }
  } else {
    moveCol(left);
    // Scrolled back to the edge of the frozen range, one column is released: with FixedColumns 3,
    // a left column of 3 becomes 2 and two stay frozen. This lets the scroll go on to the left.
    if (left == FixedColumns) {
      --left;
      SetFrozenColumns(static_cast<int>(left));
    }
  }
  grid_.SetLeftCol(left);
  if (followCursor) grid_.ScrollToCursorAgain();
  // Read back from the grid, because SetFrozenColumns has changed the saved value and the grid may
  // have settled on another column.
  savedLeftCol_ = grid_.GetLeftCol();
  --quiet_;
}

void CKM31View::OnGridSelChange() {
  const long row = grid_.GetRow(), col = grid_.GetCol(), top = grid_.GetTopRow();
  const long fixedCols = grid_.GetFixedCols();
  ++quiet_;
  if (col != prevCol_) {
    long found = -1;
    // Looks for the nearest visible column to the left of the cursor, since a hidden one cannot be
    // brought into view. On the way, a cursor well past the frozen range restores the full number
    // of frozen columns.
    for (long c = col - 1; c >= 0; --c) {
      if (col >= FixedColumns + 1 && fixedCols < FixedColumns) SetFrozenColumns(FixedColumns);
      if (grid_.GetColWidth(c) != 0) {
        found = c;
        break;
      }
    }
    // The neighbour lies in the frozen range, so the range is cut back to it. With FixedColumns 3
    // and the cursor on column 3, a visible column 2 leaves two columns frozen; if column 2 is
    // hidden, column 1 is found and one stays frozen.
    if (found >= 0 && found < FixedColumns) {
      SetFrozenColumns(static_cast<int>(found));
      if (top != savedTopRow_) ++savedTopRow_;
    }
  }
  // A move within the same row skips the repaint, which goes through all cells of the grid.
  if (row != prevRow_) PaintCurrentRow();
  prevCol_ = col;
  prevRow_ = row;
  grid_.SetTopRow(savedTopRow_);
  grid_.SetLeftCol(savedLeftCol_);
  savedTopRow_ = grid_.GetTopRow();
  savedLeftCol_ = grid_.GetLeftCol();
  --quiet_;
}

void CKM31View::OnGridRowColChange() {
  ChannelTable* t = Table();
  if (!t) return;
  // The channel is taken from the number shown in column 0. Text that is not a number gives 0 and
  // is ignored, as is a number past the last record; the index then keeps its value.
  const int n = std::atoi(grid_.GetTextMatrix(grid_.GetRow(), 0).c_str());
  if (n >= 1 && n <= kChannelRecords) t->currentChannelIndex = n - 1;
}

// --- Selectors and item toggles ------------------------------------------------------

void CKM31View::OnGroupSelChange() {
  FinishCellEdit();
  ChannelTable* t = Table();
  const int k = groupList_.GetCurSel();
  if (!t || k < 0) return;
  // Counts the groups that have channels until the chosen list position is reached, in the order
  // in which FillCombos listed them.
  int seen = -1;
  for (int g = 0; g < kGroups; ++g) {
    if (t->groupCounts[g] == 0) continue;
    if (++seen == k) {
      t->SetGroup(g);
      break;
    }
  }
  RefreshAll();
  groupList_.SetCurSel(k);
}

void CKM31View::OnIdFormatSelChange() {
  FinishCellEdit();
  ChannelTable* t = Table();
  const int k = idFormatList_.GetCurSel();
  if (!t || k < 0) return;
  // The list position is the stored format, and the refresh writes the cell texts anew in it.
  t->idDisplayFormat = k;
  RefreshAll();
}

void CKM31View::OnProductTypeSelChange() {
  FinishCellEdit();
  if (!TheRadioSetup) return;
  RadioSetup& rs = *TheRadioSetup;
  if (MessageById(IDS_CHANGE_PRODUCT_TYPE, MB_YESNO, MB_ICONEXCLAMATION) != IDYES) {
    // The list already shows the new choice, so a refusal has to put the entry of the present type
    // back.
    SelectProductEntry();
    return;
  }
  const int entry = productList_.GetCurSel();
  const int t = entry == 1 ? 2 : (entry == 2 ? 3 : 0);
  const int current = rs.productType;
  if (t == current) return;
  rs.lcdType = current == 0 ? rs.mobileLcdType : rs.handheldLcdType;
  // Types other than 0 can change into one another with the channels kept; a move from 2 to 3
  // needs its own adaptation, and the setup is then stored in the image. A change to or from type
  // 0 adapts the settings, clears the channel table and builds a default model through the hook,
  // so the channels are lost.
  if (current != 0 && t != 0) {
    rs.productType = static_cast<std::uint8_t>(t);
    if (current == 2 && t == 3) AdaptSettingsToProductType3();
    rs.StoreToImage(RadioImage);
  } else {
    rs.productType = static_cast<std::uint8_t>(t);
    if (t != 0)
      AdaptSettingsToHandheld();
    else
      AdaptSettingsToMobile();
    if (Table()) Table()->Clear();
    if (hooks_.createDefaultModel) hooks_.createDefaultModel(rs.band, rs.productType, rs.lcdType);
  }
  RefreshAll();
  SelectProductEntry();
}

void CKM31View::OnToggleItem(int id) {
  FinishCellEdit();
  const int g = id - kToggleItemFirst;
  if (g < 0 || g >= kItemGroupCount) return;
  grid_.SetRedraw(false);
  // RefreshAll applies the rules again and may take the toggle back: without a display, the tone
  // table item is cleared at once.
  ItemVisible[g] = ItemVisible[g] == 0 ? 1 : 0;
  RefreshAll();
}

void CKM31View::OnNextGroup() {
  FinishCellEdit();
  if (!Table()) return;
  Table()->NextGroup();
  RefreshAll();
}

void CKM31View::OnVisibleDialog() {
  CVisibleDlg::Run(this);
  RefreshAll();
}

void CKM31View::OnLineColor() {
  // Static, so the custom colours the user mixes last until the program ends. The grid is
  // repainted only if the chooser ends with OK.
  static COLORREF custom[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  if (RunLineColorChooser(this, custom) == IDOK) PaintCurrentRow();
}

void CKM31View::OnUpdateCmdUI(CmdUI& cmd) {
  if (cmd.id >= kToggleItemFirst && cmd.id <= kToggleItemLast) {
    cmd.SetCheck(ItemVisible[cmd.id - kToggleItemFirst] ? 1 : 0);
  } else if (cmd.id >= kFixedColumnsFirst && cmd.id <= kFixedColumnsLast) {
    cmd.SetCheck(FixedColumns == cmd.id - kFixedColumnsFirst ? 1 : 0);
  } else if (cmd.id == kFilePrint || cmd.id == kFilePrintDirect || cmd.id == kFilePrintPreview) {
    // The same condition is tested in OnViewCommand, so a print command that arrives while it is
    // disabled has no effect.
    cmd.Enable(hooks_.createReport != nullptr && !IsPrinting());
  }
}

bool CKM31View::OnViewCommand(int id) {
  // Copy and Paste act on the grid's current cell, from the menu, the
  // toolbar, a key or the context menu alike: it comes into view first.
  if ((id == kEditCopy || id == kEditPaste) && GetFocus() != kEditId)
    grid_.EnsureVisible(grid_.GetRow(), grid_.GetCol());
  if (id == kFilePrint || id == kFilePrintDirect || id == kFilePrintPreview) {
    if (!hooks_.createReport || IsPrinting()) return false;
    OnFilePrint(id);
    return true;
  }
  // Code 0 marks a menu command, which is what the tests in OnCommand look for.
  return OnCommand(id, 0);
}

bool CKM31View::OnCommand(int id, unsigned code) {
  if (code == 0 && id >= kToggleItemFirst && id <= kToggleItemLast) {
    OnToggleItem(id);
    return true;
  }
  if (code == 0 && id >= kFixedColumnsFirst && id <= kFixedColumnsLast) {
    OnFixedColumns(id);
    return true;
  }
  if (code == 0 && id == kVisibleCommand) {
    OnVisibleDialog();
    return true;
  }
  if (code == 0 && id == kLineColorCommand) {
    OnLineColor();
    return true;
  }
  if (code == 0 && id == kEditCopy) {
    OnEditCopy();
    return true;
  }
  if (code == 0 && id == kEditPaste) {
    OnEditPaste();
    return true;
  }
  // The usual end of a cell edit. FinishCellEdit relies on this path when it moves the focus to
  // the grid.
  if (id == kEditId && code == EN_KILLFOCUS) {
    OnEditKillFocus();
    return true;
  }
  if (code == CBN_SELCHANGE) {
    if (id == kGroupListId) OnGroupSelChange();
    if (id == kProductListId) OnProductTypeSelChange();
    if (id == kIdFormatListId) OnIdFormatSelChange();
    // A selection change in a list that is not one of these three is reported as not handled.
    return id == kGroupListId || id == kProductListId || id == kIdFormatListId;
  }
  return Window::OnCommand(id, code);
}

void CKM31View::OnGridEvent(int gridId, GridEvent& e) {
  if (gridId != kGridId) return;
  // Mouse events are dealt with before the quiet test, so that mouseDown stays correct even if the
  // button is released during a repaint.
  switch (e.kind) {
    case GridEventKind::MouseDown:
      grid_.mouseDown = 1;
      if (e.button == 1 && quiet_ == 0) FrozenColumnClick(grid_.GetMouseCol());
      return;
    case GridEventKind::MouseUp:
      grid_.mouseDown = 0;
      return;
    default:
      break;
  }
  // Events raised by the view's own painting and scrolling end here; passing them on would start
  // further repaints and change the current channel.
  if (quiet_ != 0) return;
  switch (e.kind) {
    case GridEventKind::KeyPress:
      OnGridKeyPress(e);
      break;
    case GridEventKind::Scroll:
      OnGridScroll();
      break;
    case GridEventKind::SelChange:
      OnGridSelChange();
      break;
    case GridEventKind::RowColChange:
      OnGridRowColChange();
      break;
    default:
      break;
  }
}

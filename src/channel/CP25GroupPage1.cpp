/*
 * Supplies the talk-group side of a generic grid screen: which table is loaded and stored, what a
 * cell shows, which keys it takes and how an edit reaches the table. IDs and tags arrive as typed
 * text, while the paging group goes through a picker callback. Edits change the loaded table and
 * raise DataModified; the radio image changes only in StoreList. BeforeAttach and the labels use
 * the table index taken by LoadList, so loading has to come first.
 */
#include "channel/CP25GroupPage1.h"

#include <algorithm>
#include <cstdio>

#include "Inc/CharFilter.h"
#include "channel/P25IdText.h"
#include "dialogs/405_p25.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/ShellGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/Host.h"
#include "platform/StringTable.h"

namespace {
constexpr int kTagLength = 10;
constexpr int kPrompt = static_cast<int>(IDS_TALK_GROUP_PROMPT_BASE);

constexpr GridColumn kColumns[] = {
    {0, 750, "", "No.", SignalCellKind::Number, SignalCellEdit::None, nullptr, kPrompt},
    {1, 1200, "", "DID", SignalCellKind::Text, SignalCellEdit::Typed, nullptr, kPrompt + 1},
    {2, 1500, "", "TAG", SignalCellKind::Text, SignalCellEdit::Typed, nullptr, kPrompt + 2},
    {3, 1200, "Paging", "Group", SignalCellKind::Text, SignalCellEdit::Picker, nullptr,
     kPrompt + 3},
};

// The top row follows two rows at a time; PgDn shows the next-to-last
// talk group on top.
constexpr GridLayout kLayout = {.gridId = IDC_TALK_GROUP_GRID,
                                .editId = IDC_TALK_GROUP_EDIT,
                                .dataRows = P25TalkGroupTable::kEntries,
                                .columns = kColumns,
                                .helpBase = 510,
                                .helpCap = 3,
                                .steps = {.rows = true,
                                          .columns = true,
                                          .follow = 2,
                                          .lookAhead = 4,
                                          .lastBefore = 3,
                                          .page = PageKeys::Ends}};
}  // namespace

CP25GroupPage1::CP25GroupPage1(unsigned captionId)
    : ListGridScreen(IDD_TALK_GROUP, nullptr, kLayout) {
  if (captionId) SetTitle(LoadStr(captionId));
}

std::string CP25GroupPage1::PagingText(const P25TalkGroup& group) {
  // The global flag counts only together with group 1; any other group is shown by its number or
  // as "Disable".
  if (group.pagingGroup == 1 && group.global == 1) return "Global";
  if (group.pagingGroup <= 0) return "Disable";
  return std::to_string(group.pagingGroup);
}

void CP25GroupPage1::LoadList(P25TalkGroupTable& table) {
  // The index is frozen at load, so a later SetTableIndex cannot make StoreList write these
  // entries over another table.
  tableCopy_ = tableIndex_;
  table.LoadFromImage(tableCopy_, RadioImage);
}

void CP25GroupPage1::StoreList(P25TalkGroupTable& table) {
  table.StoreToImage(tableCopy_, RadioImage);
}

void CP25GroupPage1::BeforeAttach() {
  // The shorter list limits only what the grid shows; list_ is still loaded and stored as a whole
  // table.
  rowCount_ = (tableCopy_ == 3 && EditionK == 3) ? 11 : P25TalkGroupTable::kEntries;
  cells_.SetDataRows(rowCount_);
}

// --- The cells ---------------------------------------------------------------------

std::string CP25GroupPage1::EntryLabel(int entry) {
  char label[16];
  // Numbering runs on across tables of 14: table 3 starts at 43, and its eleventh row is 53.
  std::snprintf(label, sizeof label, "Grp %2d", 14 * tableCopy_ + entry + 1);
  return label;
}

int CP25GroupPage1::EntryOfRow(long row) {
  // Header rows map to entry 0 and rows past the end to the last entry, so the result is a valid
  // index.
  return static_cast<int>(std::clamp(row - SignalGrid::kFixedRows, 0L, long(rowCount_ - 1)));
}

CellValue CP25GroupPage1::CellOf(int entry, int column) {
  const P25TalkGroup& group = list_.entries[entry];
  if (column == 1) return {0, FormatP25Id(group.id, P25IdFormat())};
  if (column == 2) return {0, group.GetTag()};
  return {0, PagingText(group)};
}

bool CP25GroupPage1::CanType(int, int column) { return column == 1 || column == 2; }

void CP25GroupPage1::SetCellText(int entry, int column, const std::string& text) {
  P25TalkGroup& group = list_.entries[entry];
  if (column == 1) {
    long value = ParseP25Id(text, P25IdFormat());
    // The comparison comes before the clamp, so retyping the same ID does not mark the data as
    // modified. A new value of 0 is stored as 1, and one above the limit as kP25IdMax.
    if (value != group.id) {
      group.id = static_cast<std::int32_t>(std::clamp(value, 1L, long(kP25IdMax)));
      DataModified = 1;
    }
  } else if (column == 2 && text != group.tag) {
    group.tag = text.substr(0, kTagLength);
    DataModified = 1;
  }
}

void CP25GroupPage1::CellAction(int entry, int column) {
  if (column != 3 || !picker_) return;
  P25TalkGroup& group = list_.entries[entry];
  // The picker numbers "Global" 16, but the table stores it as group 1 with the flag set. Choosing
  // 16 therefore stores 1 and 1, while choosing plain 1 stores 1 and 0.
  int choice = (group.pagingGroup == 1 && group.global == 1) ? kGlobalChoice : group.pagingGroup;
  // A cancelled pick, or one outside 0 to 16, leaves both the group and DataModified as they were.
  if (!picker_(*this, choice) || choice < 0 || choice >= kPagingChoices) return;
  group.pagingGroup = choice == kGlobalChoice ? 1 : choice;
  group.global = choice == kGlobalChoice ? 1 : 0;
  DataModified = 1;
}

// --- Keys ------------------------------------------------------------------------------

// Enter and a double click on a value cell: the editor on the ID and the
// tag, the picker on the paging group; both are always the page's.
bool CP25GroupPage1::OnGridEnter(long column) {
  if (column == 3) {
    cells_.DoCellAction();
    // CellAction changes only the table, so the cell has to be written again to show the new
    // group.
    cells_.WriteCurrentCell();
  } else if (column >= 1) {
    cells_.DefaultEnter(column);
  }
  return true;
}

bool CP25GroupPage1::OnGridDoubleClick(long column) {
  // A double click on the label column is consumed without starting an edit.
  if (Grid().GetMouseCol() >= 1) OnGridEnter(column);
  return true;
}

int CP25GroupPage1::FilterTyped(long column, int ch) {
  // GetKeyState is negative while a key is held down; Backspace and Space give 0 here, the same
  // result as an unprintable character in the tag column.
  if (GetKeyState(VK_BACK) < 0 || GetKeyState(VK_SPACE) < 0) return 0;
  if (column == 1) return P25IdFormat() == 1 ? FilterDigitChar(ch) : FilterHexChar(ch);
  return FilterPrintableChar(ch) > 0 ? ch : 0;
}

void CP25GroupPage1::EditorSetup(long column, int& limit, FilterMode& mode) {
  if (column == 1) {
    // The length and mode must follow the same ID format as FilterTyped and FormatP25Id, or the
    // editor could refuse text that the cell itself shows.
    const bool decimal = P25IdFormat() == 1;
    limit = decimal ? 7 : 6;
    mode = decimal ? FilterMode::Digits : FilterMode::Hex;
  } else {
    limit = kTagLength;
    mode = FilterMode::Printable;
  }
}

void CP25GroupPage1::OnHorizontalScroll() { cells_.PaintFixedColumns(1); }

bool CP25GroupPage1::PreTranslateMessage(Msg& msg) {
  // A click on a header or label cell is swallowed so that the grid does not get it. The
  // attachment test comes first because the mouse position is asked of the grid.
  if (msg.ctrlId == IDC_TALK_GROUP_GRID && msg.message == WM_LBUTTONDOWN && cells_.IsAttached() &&
      (Grid().GetMouseRow() < SignalGrid::kFixedRows || Grid().GetMouseCol() < 1)) {
    cells_.ShowColumnPrompt();  // any message for the grid shows it first
    return true;
  }
  return ListGridScreen::PreTranslateMessage(msg);
}

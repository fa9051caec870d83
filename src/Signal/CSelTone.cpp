/*
 * Shows one table of tagged decode and encode sub-audio codes in a grid page and lets the user
 * change them. The table index has to be set before the list loads, because LoadList copies it
 * into the list ahead of reading the radio image. BeforeAttach reads the user DCS codes, which
 * CellOf passes to CodeText when it builds a code cell. Tags are typed in the cell editor, while
 * codes change through PickCode, which updates the list and then rewrites the cell.
 */
#include "Signal/CSelTone.h"

#include <cstdio>

#include "Inc/FixedPitchFont.h"
#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"
#include "platform/CMSFlexGrid.h"
#include "platform/StringTable.h"

namespace {
// The grid's columns are the table's column codes.
enum Col : int { kNumber, kTag, kDecode, kEncode };
constexpr int kTagLength = 5;
constexpr int kFirstUserDcs = 106;

constexpr GridColumn kColumns[] = {
    {kNumber, 480, "", "No", SignalCellKind::Number},
    {kTag, 960, " ", "TAG", SignalCellKind::Text, SignalCellEdit::Typed},
    PickerColumn(kDecode, 960, " ", "Decode"),
    PickerColumn(kEncode, 960, " ", "Encode"),
};

constexpr GridLayout kLayout = {.gridId = IDC_SEL_TONE_GRID,
                                .editId = IDC_SEL_TONE_EDIT,
                                .dataRows = SelTones::kCount,
                                .columns = kColumns,
                                .helpBase = 444,
                                .helpCap = kEncode,
                                .editLimit = kTagLength,
                                .steps = {.rows = true, .columns = true}};
}  // namespace

CSelTone::CSelTone(unsigned captionId) : ListGridScreen(IDD_SEL_TONE, nullptr, kLayout) {
  // A caption ID of 0 leaves the title untouched.
  if (captionId) SetTitle(LoadStr(captionId));
  AnswerHelpItself();
}

void CSelTone::LoadList(SelTones& tones) {
  // The index goes in before the load, so that the load can tell which of the two tables to read.
  tones.tableIndex = tableIndex_;
  tones.LoadFromImage(RadioImage);
}

void CSelTone::BeforeAttach() {
  userDcs_.LoadFromImage(RadioImage);
  // The fixed pitch font is shared and is created only while its face name is still empty.
  if (FixedPitchFont.face.empty()) CreateFixedPitchFont();
  SetWindowFont(FixedPitchFont);
}

bool CSelTone::OnInitDialog() {
  ListGridScreen::OnInitDialog();
  Item(IDC_SEL_TONE_GRID).SetFont(FixedPitchFont);
  cells_.Editor().SetFont(FixedPitchFont);
  return true;
}

// --- The cells ---------------------------------------------------------------------

std::string CSelTone::EntryLabel(int entry) {
  char buf[16];
  // Right-aligned to two places, so entry 0 gives " 1" and entry 9 gives "10".
  std::snprintf(buf, sizeof buf, "%2d", entry + 1);
  return buf;
}

std::string CSelTone::CodeText(int kind, int code, const NonStdDcs& user, bool handheld) {
  if (kind == SelTone::kCtcss) {
    // The lookup may give null, which must not be appended to a string; such a code shows the bare
    // prefix.
    const char* text = VocabText(VocabCtcssTones, code);
    return std::string("C-") + (text ? text : "");
  }
  if (kind == SelTone::kDcs) {
    // Codes from 106 on point into the user table: 108 reads user.entries[2]. Lower codes, and
    // those past the end of the user table, go to the standard list below.
    if (code >= kFirstUserDcs && code < kFirstUserDcs + NonStdDcs::kCount) {
      const NonStdDcs::Entry& e = user.entries[code - kFirstUserDcs];
      return "D-" + (handheld ? e.handheldCode : e.code);
    }
    const char* text = VocabText(VocabDcsCodes, code);
    return std::string("D-") + (text ? text : "") + "  ";
  }
  // Any kind other than CTCSS and DCS shows as dashes, whatever its code.
  return "-------";
}

CellValue CSelTone::CellOf(int entry, int column) {
  const SelTone& t = list_.entries[entry];
  if (column == kTag) {
    std::string name;
    t.GetNameText(name);
    return {0, name};
  }
  const bool handheld = IsHandheldLayout();
  // A code cell carries its kind as the number and the readable code as the text.
  if (column == kDecode)
    return {t.decodeKind, CodeText(t.decodeKind, t.decodeCode, userDcs_, handheld)};
  return {t.encodeKind, CodeText(t.encodeKind, t.encodeCode, userDcs_, handheld)};
}

void CSelTone::PickCode(long column) {
  list_.PickCode(cells_.CurrentEntry(), static_cast<int>(column));
  // Picking changes only the list entry, so the cell is written again to show the new code.
  cells_.WriteCurrentCell();
}

// --- Keys ------------------------------------------------------------------------------

// Enter edits the tag and picks a code; it never reaches the sheet's OK
// from a value column.
bool CSelTone::OnGridEnter(long column) {
  if (column == kTag) {
    cells_.OpenCellEditor(cells_.Grid().GetText());
    return true;
  }
  if (column == kDecode || column == kEncode) {
    PickCode(column);
    return true;
  }
  return false;
}

bool CSelTone::OnGridSpace(long column) {
  // The default action runs for every column; the result only marks the two code columns as having
  // used the key.
  cells_.DefaultSpace(column);
  return column == kDecode || column == kEncode;
}

bool CSelTone::OnGridDoubleClick(long column) {
  if (column == kTag) {
    cells_.OpenCellEditor(cells_.Grid().GetText());
  } else if (column == kDecode || column == kEncode) {
    PickCode(column);
    return true;
  } else {
    cells_.DefaultSpace(column);
  }
  return false;
}

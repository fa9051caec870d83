/*
 * Feeds a grid of encode entries from the list the base class holds, one entry to a row. CellOf
 * turns an entry into what a cell shows, and SetCellText trims typed text on its way back before
 * handing it to the base class. The Enter and double click handlers step in just for the tag
 * column and leave the rest to SignalGridClient. The tone timing is held beside the list.
 */
#include "Signal/C2ToneEncPage1.h"

#include "dialogs/600_signal.h"

namespace {
// The page's columns, each with the encode column code it shows.
enum Col : long { kNumber, kTag, kFirstTone, kSecondTone, kSel };

using Code = EncodeColumn;
constexpr GridColumn kColumns[] = {
    {Code::kNumber, 480, "", "No", SignalCellKind::Number},
    {Code::kTag, 1400, "", "TAG", SignalCellKind::Tag, SignalCellEdit::Typed},
    {Code::kFirstTone, 960, "", "1st Tone", SignalCellKind::Tone, SignalCellEdit::Picker},
    {Code::kSecondTone, 960, "", "2nd Tone", SignalCellKind::Tone, SignalCellEdit::Picker},
    CheckColumn(Code::kSelected, 480, "", "SEL"),
};

constexpr GridLayout kLayout = {.gridId = IDC_ENCODE_GRID,
                                .editId = IDC_ENCODE_EDIT,
                                .dataRows = ToneEncodes::kCount,
                                .columns = kColumns,
                                .helpBase = 380,
                                .helpCap = kSel,
                                .steps = PagedRowSteps(13, true)};
}  // namespace

C2ToneEncPage1::C2ToneEncPage1() : ListGridScreen(IDD_ENCODE_GRID, &ActiveToneEncodes, kLayout) {
  Hold(timing_, HeldOrder::BeforeGridList);
}

CellValue C2ToneEncPage1::CellOf(int entry, int column) {
  const ToneEncode& e = list_.entries[entry];
  switch (column) {
    case kTag:
      return {0, e.tag};
    case kFirstTone:
      // The pair sits in code[0] and code[1] as single characters, so each is made into a
      // one-character text.
      return {0, std::string(1, e.code[0])};
    case kSecondTone:
      return {0, std::string(1, e.code[1])};
    default:
      return {e.selected == 1 ? 1 : 0, {}};
  }
}

// A tag keeps no trailing blanks.
void C2ToneEncPage1::SetCellText(int entry, int column, const std::string& text) {
  // "AB  " is cut after the B and becomes "AB"; a text of blanks alone finds no such place (npos)
  // and is passed on as empty.
  const auto end = text.find_last_not_of(' ');
  ListGridScreen::SetCellText(entry, column,
                              end == std::string::npos ? std::string() : text.substr(0, end + 1));
}

// On a tag that may not be typed in, Enter and a double click pass on
// untouched.
bool C2ToneEncPage1::OnGridEnter(long column) {
  if (column == kTag && !CanType(cells_.CurrentEntry(), static_cast<int>(column))) return false;
  return SignalGridClient::OnGridEnter(column);
}

bool C2ToneEncPage1::OnGridDoubleClick(long column) {
  if (column == kTag && !CanType(cells_.CurrentEntry(), static_cast<int>(column))) return false;
  return SignalGridClient::OnGridDoubleClick(column);
}

#include "Signal/C2ToneEncPage1.h"

#include <algorithm>

#include "Inc/HelpRoute.h"
#include "dialogs/600_signal.h"
#include "model/RadioImage.h"
#include "model/ToneGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/GridEvent.h"

namespace {
constexpr long kTag = 1;
constexpr long kSel = 4;
constexpr long kLastRow = SignalGrid::kFixedRows + ToneEncodes::kCount - 1;

constexpr GridColumn kColumns[] = {
    {0, 480, "", "No", SignalCellKind::Number},
    {2, 1400, "", "TAG", SignalCellKind::Tag, SignalCellEdit::Typed},
    {102, 960, "", "1st Tone", SignalCellKind::Tone, SignalCellEdit::Picker},
    {103, 960, "", "2nd Tone", SignalCellKind::Tone, SignalCellEdit::Picker},
    {4, 480, "", "SEL", SignalCellKind::Check, SignalCellEdit::Action},
};

GridLayout EncodeLayout() {
  GridLayout l;
  l.gridId = IDC_ENCODE_GRID;
  l.editId = IDC_ENCODE_EDIT;
  l.dataRows = ToneEncodes::kCount;
  l.columns = kColumns;
  l.screenHelp = HelpContextOf(IDD_ENCODE_GRID);
  l.helpBase = 380;
  l.helpCap = kSel;
  return l;
}
}  // namespace

C2ToneEncPage1::C2ToneEncPage1()
    : SignalGridHost(IDD_ENCODE_GRID), cells_(*this, *this, EncodeLayout()) {}

C2ToneEncPage1::~C2ToneEncPage1() = default;

bool C2ToneEncPage1::OnInitDialog() {
  PropertyPage::OnInitDialog();
  timing_.Load();
  encodes_.Load();
  cells_.SetToneTableFromImage(RadioImage);
  cells_.Attach();
  return true;
}

void C2ToneEncPage1::OnDestroy() {
  timing_.Free();
  encodes_.Free();
  PropertyPage::OnDestroy();
}

CellValue C2ToneEncPage1::CellOf(int entry, int column) {
  const ToneEncode& e = encodes_->entries[entry];
  switch (column) {
    case kTag:
      return {0, e.tag};
    case 2:
      return {0, std::string(1, e.code[0])};
    case 3:
      return {0, std::string(1, e.code[1])};
    default:
      return {e.selected == 1 ? 1 : 0, {}};
  }
}

bool C2ToneEncPage1::CanType(int entry, int column) {
  std::string text;
  return column == kTag && encodes_->GetCellText(entry, cells_.Column(column).code, text);
}

// A tag keeps no trailing blanks.
void C2ToneEncPage1::SetCellText(int entry, int column, const std::string& text) {
  const auto end = text.find_last_not_of(' ');
  encodes_->SetCellText(entry, cells_.Column(column).code,
                        end == std::string::npos ? std::string() : text.substr(0, end + 1));
}

void C2ToneEncPage1::CellAction(int entry, int column) {
  encodes_->CellAction(entry, cells_.Column(column).code);
}

void C2ToneEncPage1::SetCurrentEntry(int entry) {
  if (encodes_) encodes_->currentEntry = entry;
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

void C2ToneEncPage1::OnGridKeyDown(GridEvent& e) {
  CMSFlexGrid& g = cells_.Grid();
  const long row = g.GetRow(), col = g.GetCol();
  switch (e.keyCode) {
    case VK_RIGHT:
      if (col < kSel) g.SetCol(col + 1);
      break;
    case VK_LEFT:
      if (col > kTag) g.SetCol(col - 1);
      break;
    case VK_DOWN:
      if (row < kLastRow) {
        g.SetRow(row + 1);
        cells_.OnGridSelChange();
        // Rows beyond the grid are not asked about.
        if (row == kLastRow - 1 || (row + 3 <= kLastRow && !g.GetRowIsVisible(row + 3)))
          g.SetTopRow(std::min(g.GetTopRow() + 1, kLastRow));
      }
      break;
    case VK_UP:
      if (row > SignalGrid::kFixedRows) {
        g.SetRow(row - 1);
        cells_.OnGridSelChange();
        if (!g.GetRowIsVisible(row - 1))
          g.SetTopRow(std::max(g.GetTopRow() - 1, SignalGrid::kFixedRows));
      }
      break;
    case VK_NEXT: {
      const long to = std::min(row + 13, kLastRow);
      g.SetRow(to);
      g.SetTopRow(std::max(to - 12, SignalGrid::kFixedRows));
      cells_.OnGridSelChange();
      break;
    }
    case VK_PRIOR: {
      const long to = std::max(row - 13, SignalGrid::kFixedRows);
      g.SetRow(to);
      g.SetTopRow(to);
      cells_.OnGridSelChange();
      break;
    }
    default:
      return;
  }
  e.keyCode = 0;  // the page has moved the cell itself
}

// The encodes also update the systems and the common parameters in the image.
void C2ToneEncPage1::OnOK() {
  timing_->StoreToImage(RadioImage);
  encodes_->StoreToImage(RadioImage);
  PropertyPage::OnOK();
}

unsigned C2ToneEncPage1::GetHelpContext() { return cells_.GetHelpContext(); }

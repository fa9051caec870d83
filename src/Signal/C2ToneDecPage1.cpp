#include "Signal/C2ToneDecPage1.h"

#include <algorithm>

#include "Inc/HelpRoute.h"
#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ToneGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/GridEvent.h"
#include "platform/Host.h"

namespace {
constexpr const char* const* kMute = VocabRun(VocabSigMuteModeCells);
constexpr const char* const* kCallDisplay = VocabRun(VocabSigCallDisplayCells);
constexpr const char* const* kLedBlink = VocabRun(VocabSigLedBlink);
constexpr const char* const* kLedColor = VocabRun(VocabSigLedColor);
constexpr const char* const* kLedBright = VocabRun(VocabSigLedBright);
constexpr const char* const* kBeepTone = VocabRun(VocabSigBeepTone);
constexpr const char* const* kBeepMode = VocabRun(VocabSigBeepMode);

enum Col : long {
  kTag = 1,
  kFirstTone,
  kSecondTone,
  kMuteMode,
  kCallDisp,
  kLedBlinkCol,
  kLedColorCol,
  kLedBrightCol,
  kBeepToneCol,
  kBeepModeCol
};

constexpr GridColumn kColumns[] = {
    {0, 480, "", "No", SignalCellKind::Number},
    {2, 1520, "", "TAG", SignalCellKind::Tag, SignalCellEdit::Typed},
    {102, 960, "", "1st Tone", SignalCellKind::Tone, SignalCellEdit::Picker},
    {103, 960, "", "2nd Tone", SignalCellKind::Tone, SignalCellEdit::Picker},
    {9, 720, "Mute", "Mode", SignalCellKind::Choice, SignalCellEdit::Action, kMute},
    {8, 720, "CALL", "Disp", SignalCellKind::Choice, SignalCellEdit::Action, kCallDisplay},
    {5, 720, "LED", "Blink", SignalCellKind::Choice, SignalCellEdit::Action, kLedBlink, 0},
    {6, 720, "LED", "Color", SignalCellKind::Choice, SignalCellEdit::Action, kLedColor, 0},
    {7, 1120, "LED", "Brightness", SignalCellKind::Choice, SignalCellEdit::Action, kLedBright, 0},
    {11, 480, "Beep", "Tone", SignalCellKind::Choice, SignalCellEdit::Action, kBeepTone},
    {12, 720, "Beep", "Mode", SignalCellKind::Choice, SignalCellEdit::Action, kBeepMode},
};
constexpr long kLastCol = kBeepModeCol;
constexpr long kLastRow = SignalGrid::kFixedRows + 15;

GridLayout DecodeLayout() {
  GridLayout l;
  l.gridId = IDC_DECODE_GRID;
  l.editId = IDC_DECODE_EDIT;
  l.dataRows = 16;
  l.columns = kColumns;
  l.screenHelp = HelpContextOf(IDD_DECODE_GRID);
  l.helpBase = 359;
  l.helpCap = kLastCol;
  return l;
}

bool IsMobile() { return !TheRadioSetup || TheRadioSetup->productType == 0; }
}  // namespace

C2ToneDecPage1::C2ToneDecPage1()
    : SignalGridHost(IDD_DECODE_GRID), cells_(*this, *this, DecodeLayout()) {}

C2ToneDecPage1::~C2ToneDecPage1() = default;

bool C2ToneDecPage1::OnInitDialog() {
  PropertyPage::OnInitDialog();
  decodes_.Load();
  systems_.Load();
  cells_.SetToneTableFromImage(RadioImage);
  cells_.Attach();
  return true;
}

void C2ToneDecPage1::OnDestroy() {
  decodes_.Free();
  systems_.Free();
  PropertyPage::OnDestroy();
}

// --- The cells ---------------------------------------------------------------------

CellValue C2ToneDecPage1::CellOf(int entry, int column) {
  const ToneDecode& d = decodes_->entries[entry];
  switch (column) {
    case kTag:
      return {0, d.tag};
    case kFirstTone:
      return {0, std::string(1, d.code[0])};
    case kSecondTone:
      return {0, std::string(1, d.code[1])};
    case kMuteMode:
      return {d.muteMode, {}};
    case kCallDisp:
      return {d.callDisplay, {}};
    case kLedBlinkCol:
      return {d.ledBlink, {}};
    case kLedColorCol:
      return {d.GetLedColor(), {}};
    case kLedBrightCol:
      return {d.ledBright, {}};
    case kBeepToneCol:
      return {d.beepTone, {}};
    default:
      return {d.beepMode, {}};
  }
}

bool C2ToneDecPage1::CanType(int entry, int column) {
  std::string text;
  return column == kTag && decodes_->GetCellText(entry, cells_.Column(column).code, text);
}

void C2ToneDecPage1::SetCellText(int entry, int column, const std::string& text) {
  decodes_->SetCellText(entry, cells_.Column(column).code, text);
}

void C2ToneDecPage1::CellAction(int entry, int column) {
  decodes_->CellAction(entry, cells_.Column(column).code);
}

void C2ToneDecPage1::SetCurrentEntry(int entry) {
  if (decodes_) decodes_->currentEntry = entry;
}

// LED columns only on a handheld; tag and call display only with a display.
bool C2ToneDecPage1::ColumnShown(int column) {
  if (IsMobile()) return column < kLedBlinkCol || column > kLedBrightCol;
  const bool display = TheRadioSetup && TheRadioSetup->lcdType != 0;
  return display || (column != kTag && column != kCallDisp);
}

// --- Keys ------------------------------------------------------------------------------

bool C2ToneDecPage1::OnGridEnter(long column) {
  cells_.DefaultEnter(column);
  return true;
}

void C2ToneDecPage1::MoveRight() {
  CMSFlexGrid& g = cells_.Grid();
  long col = g.GetCol();
  if (col >= kLastCol) return;
  if (IsMobile() && col == kCallDisp) {
    col = kBeepToneCol;
  } else {
    ++col;
    if (g.GetColWidth(col) == 0 && col < kLastCol) ++col;
  }
  g.SetCol(col);
  if (col == kBeepToneCol) {
    cells_.ScrollLeftColTo(3);
    return;
  }
  // Scroll right, two columns at a time, while the columns beside the new
  // one are out of sight.
  while (g.GetLeftCol() < col) {
    long step = 0;
    if (col + 2 <= kLastCol && !g.GetColIsVisible(col + 2))
      step = 2;
    else if (col + 1 <= kLastCol && !g.GetColIsVisible(col + 1))
      step = 1;
    if (step == 0) break;
    cells_.ScrollLeftColTo(std::min(g.GetLeftCol() + step, col));
  }
}

void C2ToneDecPage1::MoveLeft() {
  CMSFlexGrid& g = cells_.Grid();
  long col = g.GetCol();
  if (col <= kTag) return;
  if (IsMobile() && col == kBeepToneCol) {
    col = kCallDisp;
  } else {
    --col;
    if (g.GetColWidth(col) == 0) {
      if (col == kTag) return;  // the first column is hidden: stay
      --col;
    }
  }
  g.SetCol(col);
  g.SetColSel(col);
  // Scroll left the same way; never below the fixed column.
  while (g.GetLeftCol() > 1) {
    long step = 0;
    if (col - 2 >= 1 && !g.GetColIsVisible(col - 2))
      step = 2;
    else if (!g.GetColIsVisible(col - 1))
      step = 1;
    if (step == 0) break;
    cells_.ScrollLeftColTo(std::max(1L, g.GetLeftCol() - step));
  }
}

void C2ToneDecPage1::OnGridKeyDown(GridEvent& e) {
  CMSFlexGrid& g = cells_.Grid();
  const long row = g.GetRow();
  switch (e.keyCode) {
    case VK_RIGHT:
      MoveRight();
      break;
    case VK_LEFT:
      MoveLeft();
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
      const long to = std::min(row + 9, kLastRow);
      g.SetRow(to);
      g.SetTopRow(std::max(to - 8, SignalGrid::kFixedRows));
      cells_.OnGridSelChange();
      break;
    }
    case VK_PRIOR: {
      const long to = std::max(row - 9, SignalGrid::kFixedRows);
      g.SetRow(to);
      g.SetTopRow(to);
      cells_.OnGridSelChange();
      break;
    }
    default:
      return;
  }
  e.keyCode = 0;  // the page has moved the cell itself
  if (GetFocus() == IDC_DECODE_EDIT) GotoDlgCtrl(IDC_DECODE_GRID);
}

// A decode change can change the systems' decode flags: both are stored.
void C2ToneDecPage1::OnOK() {
  decodes_->format(RadioImage);
  systems_->StoreToImage(RadioImage);
  PropertyPage::OnOK();
}

bool C2ToneDecPage1::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : HelpContextOf(IDD_DECODE_GRID));
  return true;
}

unsigned C2ToneDecPage1::GetHelpContext() { return cells_.GetHelpContext(); }

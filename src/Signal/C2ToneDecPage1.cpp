/*
 * Supplies the grid core with the columns, cell values and column visibility of the decode
 * entries, and moves the current cell sideways itself. The core reads kColumns and kLayout, asks
 * CellOf for values and ColumnShown for visibility. Left and Right arrive in OnGridKeyDown, which
 * hands them to MoveLeft or MoveRight and then clears the key. The radio type read by IsMobile
 * decides both which columns show and which ones the moves jump over, so the two must agree.
 */
#include "Signal/C2ToneDecPage1.h"

#include <algorithm>

#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"
#include "platform/CMSFlexGrid.h"
#include "platform/GridEvent.h"

namespace {
constexpr const char* const* kMute = VocabRun(VocabSigMuteModeCells);
constexpr const char* const* kCallDisplay = VocabRun(VocabSigCallDisplayCells);
constexpr const char* const* kLedBlink = VocabRun(VocabSigLedBlink);
constexpr const char* const* kLedColor = VocabRun(VocabSigLedColor);
constexpr const char* const* kLedBright = VocabRun(VocabSigLedBright);
constexpr const char* const* kBeepTone = VocabRun(VocabSigBeepTone);
constexpr const char* const* kBeepMode = VocabRun(VocabSigBeepMode);

// The page's columns, each with the decode column code it shows.
enum Col : long {
  // Starts at 1 because grid column 0 holds the entry number.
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

using Code = DecodeColumn;
// The position in this table is the grid column, so the order must match Col. The LED columns pass
// prompt 0, which blanks the status bar.
constexpr GridColumn kColumns[] = {
    {Code::kNumber, 480, "", "No", SignalCellKind::Number},
    {Code::kTag, 1520, "", "TAG", SignalCellKind::Tag, SignalCellEdit::Typed},
    {Code::kFirstTone, 960, "", "1st Tone", SignalCellKind::Tone, SignalCellEdit::Picker},
    {Code::kSecondTone, 960, "", "2nd Tone", SignalCellKind::Tone, SignalCellEdit::Picker},
    ChoiceColumn(Code::kMuteMode, 720, "Mute", "Mode", kMute),
    ChoiceColumn(Code::kCallDisplay, 720, "CALL", "Disp", kCallDisplay),
    ChoiceColumn(Code::kLedBlink, 720, "LED", "Blink", kLedBlink, 0),
    ChoiceColumn(Code::kLedColor, 720, "LED", "Color", kLedColor, 0),
    ChoiceColumn(Code::kLedBright, 1120, "LED", "Brightness", kLedBright, 0),
    ChoiceColumn(Code::kBeepTone, 480, "Beep", "Tone", kBeepTone),
    ChoiceColumn(Code::kBeepMode, 720, "Beep", "Mode", kBeepMode),
};
constexpr long kLastCol = kBeepModeCol;

// Column help runs from 360 for column 1 to 369 for column 10. PagedRowSteps leaves its columns
// flag false, so the core does not step Left and Right.
constexpr GridLayout kLayout = {.gridId = IDC_DECODE_GRID,
                                .editId = IDC_DECODE_EDIT,
                                .dataRows = 16,
                                .columns = kColumns,
                                .helpBase = 359,
                                .helpCap = kLastCol,
                                .steps = PagedRowSteps(9)};

// With no radio setup loaded the set counts as mobile, which hides the LED columns.
bool IsMobile() { return !TheRadioSetup || TheRadioSetup->productType == 0; }
}  // namespace

C2ToneDecPage1::C2ToneDecPage1() : ListGridScreen(IDD_DECODE_GRID, &ActiveToneDecodes, kLayout) {
  Hold(systems_);
  AnswerHelpItself();
}

// --- The cells ---------------------------------------------------------------------

CellValue C2ToneDecPage1::CellOf(int entry, int column) {
  // The column is a Col position, not a model column code, and entry must be a valid index of the
  // list.
  const ToneDecode& d = list_.entries[entry];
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

// LED columns only on a handheld; tag and call display only with a display.
bool C2ToneDecPage1::ColumnShown(int column) {
  // A mobile set is decided here without looking at the display type, so its tag and call display
  // columns stay shown.
  if (IsMobile()) return column < kLedBlinkCol || column > kLedBrightCol;
  const bool display = TheRadioSetup && TheRadioSetup->lcdType != 0;
  return display || (column != kTag && column != kCallDisp);
}

// --- Keys ------------------------------------------------------------------------------

bool C2ToneDecPage1::OnGridEnter(long column) {
  cells_.DefaultEnter(column);
  return true;
}

// On a mobile set Right jumps from column 5 to 9, over the three LED columns. Otherwise it steps
// over one zero-width column, which is enough because the columns hidden on a handheld, 1 and 5,
// are not neighbours: 4 goes to 6.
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
    // Column 3 becomes the left-most one and the loop below is skipped. The scroll goes through
    // the core so that it is not taken for the user's own, which would make the left column
    // current.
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
    // The limit col keeps the current cell from scrolling off to the left. With left column 1,
    // current column 6 and column 8 staying out of sight, the left column goes 3, 5, 6 and the
    // loop ends.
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
      // Returns before SetCol, so the current cell is untouched.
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
    // With current column 3, left column 4 and column 1 out of sight, the left column goes to 2,
    // then to 1, where the loop ends.
    cells_.ScrollLeftColTo(std::max(1L, g.GetLeftCol() - step));
  }
}

void C2ToneDecPage1::OnGridKeyDown(GridEvent& e) {
  if (e.keyCode == VK_RIGHT)
    MoveRight();
  else if (e.keyCode == VK_LEFT)
    MoveLeft();
  else
    return;
  // Cleared also when the move stopped at an edge, so the key does nothing more there. Other keys
  // have returned above with their code intact, for the core's row and page steps.
  e.keyCode = 0;  // the page has moved the cell itself
}

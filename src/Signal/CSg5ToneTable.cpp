/*
 * Shows twelve tone tables as grid columns and lets the user change tones, periods and gaps
 * through one edit control laid over the current cell. Three models are loaded at the start,
 * changed in memory while the screen is open and written to the radio image only in OnOK. Keys
 * reach OnGridKey or OnEditorKey through PreTranslateMessage, and OpenEditor notes which cell is
 * being edited. Losing the focus is what commits: EN_KILLFOCUS runs CommitEditor, which stores the
 * text and rewrites the cell from the model. The current table in the frequency model follows the
 * grid column, so most actions ask CurrentTable for their target.
 */
#include "Signal/CSg5ToneTable.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Inc/CharFilter.h"
#include "Inc/HelpRoute.h"
#include "dialogs/600_signal.h"
#include "model/Codecs.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/SignalPickers.h"
#include "model/ToneGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/GridEvent.h"
#include "platform/Host.h"
#include "platform/OkButton.h"

namespace {
constexpr short kCentre = 3;
// Rows are the header (0), the name (1), sixteen tones (2-17), the period (18) and the gap (19).
// The columns are the labels plus one per table, so table t stands in column t + 1.
constexpr long kRows = 20;
constexpr long kCols = CSg5ToneTable::kTables + 1;
constexpr long kLabelWidth = 1400;
constexpr long kTableWidth = 700;

// The index in this list is the table number, for the column titles as well as for a name looked
// up in PasteInto.
constexpr auto kNames = VocabSpan(VocabSigToneTables).first<CSg5ToneTable::kTables>();

std::string Printf(const char* format, int value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

// A text of blanks only gives an empty string; the test is needed because substr throws when it
// starts at npos.
std::string WithoutLeadingBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

// A tone as the clipboard may bring it: digits with an optional decimal
// part after '.' or ','. Anything else is not a frequency.
bool IsToneText(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  // At least one digit must come first, so ".5" and an empty text fail here, while "300." passes
  // because the decimals may be absent.
  if (i == 0) return false;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) ++i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  return i == s.size();
}

// Each label is 30 characters long, which leaves 5 of the 35 in a report line for the value. Tones
// are numbered in hex, so row 10 reads "Tone A".
std::string ReportLabel(int r) {
  if (r == 16) return "     Period Time            : ";
  if (r == 17) return "     Receive Gap Period Time: ";
  char buf[40];
  std::snprintf(buf, sizeof buf, "     Tone %X Frequency       : ", r);
  return buf;
}
}  // namespace

CSg5ToneTable::CSg5ToneTable(Window* parent) : HStatusDialog(IDD_FIVE_TONE_TABLE, parent) {}

CSg5ToneTable::~CSg5ToneTable() = default;

bool CSg5ToneTable::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  // All three models must be loaded before FillGrid, which writes the cells from them.
  tables_.Load();
  formats_.Load();
  timing_.Load();
  tables_->minHz = 300.0;
  tables_->maxHz = 3000.0;
  grid_ = Window::Grid(IDC_FIVE_TONE_TABLE_GRID);
  // Without a grid the screen still opens, but the editor is never attached and grid_ stays null.
  // The message, event, prompt, help and cell text methods test for that.
  if (!grid_) {
    ReportMisuse("5-tone table: control " + std::to_string(IDC_FIVE_TONE_TABLE_GRID) +
                 " is no grid");
    return true;
  }
  edit_.Subclass(*this, IDC_FIVE_TONE_TABLE_EDIT);
  edit_.ShowWindow(false);
  FillGrid();
  return true;
}

void CSg5ToneTable::OnDestroy() {
  tables_.Free();
  formats_.Free();
  timing_.Free();
  HStatusDialog::OnDestroy();
}

// Builds the whole grid with redrawing off, so that it is painted once at the end. Labels go to
// column 0, then each table gets its name and its values.
void CSg5ToneTable::FillGrid() {
  CMSFlexGrid& g = *grid_;
  g.SetRedraw(false);
  g.SetRows(kRows);
  g.SetCols(kCols);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetMergeCells(3);
  g.SetMergeRow(0, true);
  g.SetGridLinesFixed(0);
  g.SetTextMatrix(0, 0, "Table");
  g.SetTextMatrix(0, kCols - 1, "NATEL");
  g.SetTextMatrix(kNameRow, 0, " Name");
  for (int d = 0; d < ToneFreqTable::kTones; ++d)
    g.SetTextMatrix(kFirstToneRow + d, 0, Printf("%X", d));
  g.SetTextMatrix(kPeriodRow, 0, "Tone Prd(ms)");
  g.SetTextMatrix(kGapRow, 0, "Gap Prd(ms)");
  // Agrees with the cell selected at the end, column 1, which is table 0.
  tables_->currentTable = 0;
  for (int t = 0; t < kTables; ++t) {
    g.SetTextMatrix(kNameRow, t + 1, kNames[t]);
    // The back colour is set on the current cell, so row and column have to be moved there first.
    g.SetRow(kNameRow);
    g.SetCol(t + 1);
    g.SetCellBackColor(GetSysColor(COLOR_BTNFACE));
    WriteTable(t);
  }
  g.SetRow(1);
  g.SetCol(1);
  g.SetColWidth(0, kLabelWidth);
  for (long c = 0; c < kCols; ++c) {
    if (c > 0) g.SetColWidth(c, kTableWidth);
    g.SetColAlignment(c, kCentre);
  }
  g.SetRedraw(true);
}

void CSg5ToneTable::WriteTable(int table) {
  for (int d = 0; d < ToneFreqTable::kTones; ++d) WriteTone(table, d);
  WritePeriod(table);
  WriteGap(table);
}

// While the 2-tone family is chosen no 5-tone tone is shown.
void CSg5ToneTable::WriteTone(int table, int tone) {
  std::string text = "----------";
  if (!IsTwoToneFamily()) {
    // The model holds tones as whole multiples of toneUnit; the cell shows the product rounded to
    // whole hertz, in a field five wide.
    const double hz = tables_->tables[table].values[tone] * tables_->toneUnit;
    text = Printf("%5d", static_cast<int>(RoundToDecimals(hz, 0)));
  }
  grid_->SetTextMatrix(kFirstToneRow + tone, table + 1, text);
}

void CSg5ToneTable::WritePeriod(int table) {
  grid_->SetTextMatrix(kPeriodRow, table + 1, Printf("%4d", timing_->tonePeriod[table]));
}

void CSg5ToneTable::WriteGap(int table) {
  // Gaps are kept in units of 5 ms, so a stored 4 is shown as 20. The period above is shown as
  // stored.
  grid_->SetTextMatrix(kGapRow, table + 1, Printf("%4d", timing_->toneGap[table] * 5));
}

// Gives 0 while no frequency list is loaded. It can be -1 when the label column is current, so
// callers that index with it have to check the range.
int CSg5ToneTable::CurrentTable() const { return tables_ ? tables_->currentTable : 0; }

// Outside developer mode only the user table may be edited. The model has the last word: it must
// be able to give a text for the cell. Its rows start at the name, so grid row 2 (tone 0) is model
// row 1 and the gap row 19 is model row 18.
bool CSg5ToneTable::MayEdit(long row) const {
  const int t = CurrentTable();
  if (row < kFirstToneRow || row > kGapRow || t < 0 || t >= kTables) return false;
  if (!DeveloperMode && t != kUserTable) return false;
  std::string text;
  return tables_->GetCellText(t, static_cast<int>(row - 1), text);
}

// --- The cell editor -------------------------------------------------------------------

void CSg5ToneTable::OpenEditor(const std::string& text) {
  CMSFlexGrid& g = *grid_;
  const long row = g.GetRow();
  if (!MayEdit(row)) return;
  PlaceOverCurrentCell(edit_, IDC_FIVE_TONE_TABLE_GRID, g);
  const bool tone = row < kPeriodRow;
  // A period takes three characters, tones and gaps five. Pasting in OnEditorKey checks the same
  // limits, so change both together.
  edit_.SetLimitText(tone ? 5 : row == kPeriodRow ? 3 : 5);
  edit_.SetMode(tone ? FilterMode::Decimal : FilterMode::ToneDigits);
  // The cell is remembered here because the current one may have moved on by the time the editor
  // loses the focus.
  editRow_ = row;
  editTable_ = CurrentTable();
  edit_.SetWindowText(text);
  edit_.ShowWindow(true);
  GotoDlgCtrl(IDC_FIVE_TONE_TABLE_EDIT);
  // Everything is selected, so the next key replaces the old text.
  edit_.SetSel(0, -1);
}

// The table and row under the editor take the text, whatever became
// current since it opened.
void CSg5ToneTable::CommitEditor() {
  // No edit is open, for example because it was committed already; the editor is only hidden.
  if (editTable_ < 0) {
    edit_.ShowWindow(false);
    return;
  }
  const int t = editTable_;
  const long row = editRow_;
  // Cleared before storing, so that a second focus loss finds nothing to commit.
  editTable_ = -1;
  const int current = tables_->currentTable;
  // The edited table is made current just for the call, then the user's own position is put back.
  // A click into another column may already have changed it.
  tables_->currentTable = t;
  tables_->SetCellText(t, static_cast<int>(row - 1), edit_.GetWindowText());
  tables_->currentTable = current;
  // The gap cell is rewritten along with the period, so it too shows what the model holds after
  // the store.
  if (row == kPeriodRow) {
    WritePeriod(t);
    WriteGap(t);
  } else if (row == kGapRow) {
    WriteGap(t);
  } else {
    WriteTone(t, static_cast<int>(row - kFirstToneRow));
  }
  edit_.ShowWindow(false);
}

bool CSg5ToneTable::OnEditorKey(Msg& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  const bool ctrl = (msg.lParam & MOD_CONTROL) != 0;
  if (msg.wParam == VK_RETURN) {
    GotoDlgCtrl(IDC_FIVE_TONE_TABLE_GRID);  // the focus change commits
    edit_.ShowWindow(false);
    return true;
  }
  if (msg.wParam == VK_ESCAPE) {
    // Escape also leaves through the focus change and therefore commits. Putting the cell's text
    // back first makes that commit store the old value.
    edit_.SetWindowText(grid_->GetTextMatrix(editRow_, editTable_ + 1));
    GotoDlgCtrl(IDC_FIVE_TONE_TABLE_GRID);
    edit_.ShowWindow(false);
    return true;
  }
  if (ctrl && (msg.wParam == 'C' || msg.wParam == 'V')) {
    std::string text = edit_.GetWindowText();
    int start = 0, end = 0;
    edit_.GetSel(start, end);
    // The selection is forced into the text and into ascending order, since substr and replace
    // below rely on it.
    start = std::clamp(start, 0, static_cast<int>(text.size()));
    end = std::clamp(end, start, static_cast<int>(text.size()));
    if (msg.wParam == 'C') {
      if (end > start) SetClipboardText(text.substr(start, end - start));
      return true;
    }
    // The editor's own character filter holds for pasted text too.
    std::string pasted;
    for (char ch : GetClipboardText()) {
      const int passed = FilterByMode(edit_.Mode(), static_cast<unsigned char>(ch));
      if (passed > 0 && passed != VK_BACK) pasted += static_cast<char>(passed);
    }
    // Pasting "23" over the middle two characters of "1000" gives "1230", with the caret behind
    // the pasted part at 3. If the result is too long, the editor keeps its old text and beeps.
    text.replace(start, end - start, pasted);
    const size_t limit = editRow_ == kPeriodRow ? 3 : 5;
    if (text.size() > limit) {
      SignalBeep();
      return true;
    }
    edit_.SetWindowText(text);
    const int caret = start + static_cast<int>(pasted.size());
    edit_.SetSel(caret, caret);
    return true;
  }
  return false;
}

// --- Grid keys, clipboard ------------------------------------------------------------

bool CSg5ToneTable::OnGridKey(Msg& msg) {
  CMSFlexGrid& g = *grid_;
  const long row = g.GetRow();
  ShowPrompt(CurrentPrompt());  // for every message the grid gets
  const bool allowed = DeveloperMode || CurrentTable() == kUserTable;
  if (msg.message == WM_LBUTTONDBLCLK) {
    // A double click on the header row is swallowed, as no table cell lies under it.
    if (g.GetMouseRow() < g.GetFixedRows()) return true;
    if (row == kNameRow) {
      tables_->MarkModified(CurrentTable(), 0);
    } else {
      OpenEditor(g.GetText());
    }
    return false;
  }
  if (msg.message != WM_KEYDOWN) return false;
  const bool ctrl = (msg.lParam & MOD_CONTROL) != 0;
  if (ctrl && msg.wParam == 'C') {
    Copy();
  } else if (ctrl && msg.wParam == 'V') {
    Paste();
  } else if (msg.wParam == VK_RETURN) {
    if (row >= kFirstToneRow) OpenEditor(g.GetText());
  } else if (msg.wParam == VK_SPACE) {
    if (allowed && row >= kFirstToneRow && row < kPeriodRow) {
      tables_->MarkModified(CurrentTable(), static_cast<int>(row - 1));
      WriteTone(CurrentTable(), static_cast<int>(row - kFirstToneRow));
    }
  }
  return false;
}

void CSg5ToneTable::Copy() {
  std::string clip = grid_->GetClip();
  if (clip == " ") clip = "v";
  SetClipboardText(clip);
}

// The models are changed in PasteInto; here the result only decides between marking the data as
// modified and a beep.
bool CSg5ToneTable::Paste() {
  const int t = CurrentTable();
  const bool accepted = PasteInto(t, grid_->GetRow(), GetClipboardText());
  if (accepted)
    DataModified = 1;
  else
    SignalBeep();
  return accepted;
}

// Nothing is changed when this returns false. The row decides what the text must be: a table name
// on the name row, a frequency on a tone row.
bool CSg5ToneTable::PasteInto(int table, long row, const std::string& text) {
  if (table < 0 || table >= kTables) return false;
  if (!DeveloperMode && table != kUserTable) return false;
  if (row == kNameRow) {
    // The name must match exactly, blanks included, and a table cannot be copied onto itself.
    const auto found = std::find(std::begin(kNames), std::end(kNames), text);
    if (found == std::end(kNames)) return false;
    const int from = static_cast<int>(found - std::begin(kNames));
    if (from == table) return false;
    // The tones and the format entries are copied. Period and gap live in the timing model and
    // stay as they were, which is why only the tone cells are rewritten.
    tables_->tables[table] = tables_->tables[from];
    std::copy(std::begin(formats_->entries[from]), std::end(formats_->entries[from]),
              std::begin(formats_->entries[table]));
    for (int d = 0; d < ToneFreqTable::kTones; ++d) WriteTone(table, d);
    return true;
  }
  if (row >= kFirstToneRow && row < kPeriodRow) {
    const std::string tone = WithoutLeadingBlanks(text);
    // At most four characters are taken: "1060" and "885" pass, "1060.5" does not.
    if (tone.size() >= 5 || !IsToneText(tone)) return false;
    const int hz = std::atoi(tone.c_str());
    // Zero is allowed besides 300-3000 Hz. The check uses the whole hertz, so "99.9" counts as 99
    // and is refused.
    if (hz != 0 && (hz < 300 || hz > 3000)) return false;
    const int current = tables_->currentTable;
    tables_->currentTable = table;
    tables_->tables[table].SetCellText(static_cast<int>(row - 1), tone);
    tables_->currentTable = current;
    WriteTone(table, static_cast<int>(row - kFirstToneRow));
    return true;
  }
  return row == kPeriodRow || row == kGapRow;
}

// --- Routing -------------------------------------------------------------------------------

bool CSg5ToneTable::PreTranslateMessage(Msg& msg) {
  if (grid_) {
    if (msg.ctrlId == IDC_FIVE_TONE_TABLE_EDIT && OnEditorKey(msg)) return true;
    if (msg.ctrlId == IDC_FIVE_TONE_TABLE_GRID && OnGridKey(msg)) return true;
  }
  return HStatusDialog::PreTranslateMessage(msg);
}

bool CSg5ToneTable::OnCommand(int id, unsigned code) {
  if (id == IDC_FIVE_TONE_TABLE_EDIT) {
    if (code == EN_KILLFOCUS) CommitEditor();
    return true;
  }
  return HStatusDialog::OnCommand(id, code);
}

void CSg5ToneTable::OnGridEvent(int gridId, GridEvent& e) {
  if (gridId != IDC_FIVE_TONE_TABLE_GRID || !grid_) return;
  switch (e.kind) {
    case GridEventKind::RowColChange:
      // Column 1 is table 0. The label column would give -1, which MayEdit and PasteInto refuse.
      tables_->currentTable = static_cast<int>(grid_->GetCol()) - 1;
      break;
    case GridEventKind::Scroll:
      // The editor lies over a fixed place on the screen while the cells move beneath it, so
      // scrolling takes the focus away and thereby commits the edit.
      if (GetFocus() == IDC_FIVE_TONE_TABLE_EDIT) GotoDlgCtrl(IDC_FIVE_TONE_TABLE_GRID);
      break;
    case GridEventKind::KeyPress: {
      if (GetFocus() != IDC_FIVE_TONE_TABLE_GRID || GetKeyState(VK_CONTROL) < 0 ||
          (e.shift & MOD_CONTROL))
        return;
      const int ch = static_cast<unsigned char>(e.keyAscii);
      if (ch == VK_BACK || grid_->GetRow() < kFirstToneRow) return;
      const int passed = FilterByMode(FilterMode::Decimal, ch);
      if (passed <= 0 || passed == VK_BACK) return;
      OpenEditor(std::string(1, static_cast<char>(passed)));
      // OpenEditor has selected the typed character; with the caret moved behind it, the next key
      // adds to it instead of replacing it.
      const int end = static_cast<int>(edit_.GetWindowText().size());
      edit_.SetSel(end, end);
      break;
    }
    default:
      break;
  }
}

// OK stores only from the OK button.
void CSg5ToneTable::OnOK() {
  if (!OkFromOkButton(*this)) return;
  tables_->StoreToImage(RadioImage);
  formats_->StoreToImage(RadioImage);
  timing_->StoreToImage(RadioImage);
  HStatusDialog::OnOK();
}

int CSg5ToneTable::PromptGridId() const { return IDC_FIVE_TONE_TABLE_GRID; }

unsigned CSg5ToneTable::CurrentPrompt() const {
  // The prompt texts are numbered by grid row, counted from the editor's control id; without a
  // grid, row 1 is assumed.
  return static_cast<unsigned>(IDC_FIVE_TONE_TABLE_EDIT + (grid_ ? grid_->GetRow() : 1));
}

unsigned CSg5ToneTable::GetHelpContext() {
  const long row = grid_ ? grid_->GetRow() : 0;
  if (row <= 0) return 0;
  // The name and all tones share one topic; the period row 18 gives 452 and the gap row 19 gives
  // 453.
  if (row < kPeriodRow) return 451;
  return static_cast<unsigned>(row + 434);
}

bool CSg5ToneTable::OnHelpInfo(const HelpInfo&) {
  RouteHelp(HelpContextOf(IDD_FIVE_TONE_TABLE), this);
  return true;
}

// --- Report and CSV texts -------------------------------------------------------------

std::string CSg5ToneTable::GetCellText(int r, int c) const {
  if (!grid_ || r < 0 || r > 17 || c < 0 || c >= kCols) return {};
  // Field row 0 is tone 0 in grid row 2, and field row 17 is the gap in grid row 19. Column 0
  // returns the labels.
  return WithoutLeadingBlanks(grid_->GetTextMatrix(r + 2, c));
}

std::string CSg5ToneTable::GetPrintLine(int r, int c) const {
  if (r < 0 || r > 17) return std::string(35, ' ');
  char value[64];
  std::snprintf(value, sizeof value, "%-20s", GetCellText(r, c).c_str());
  std::string line = ReportLabel(r) + value;
  // The value was padded to 20 characters, so this cuts the line back to 35 and the dashes of a
  // hidden tone come out as five.
  line.resize(35, ' ');
  return line;
}

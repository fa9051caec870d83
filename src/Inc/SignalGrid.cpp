/*
 * Drives a grid of model entries, with one edit control laid over the current cell for typed
 * columns. Attach binds both controls and fills the grid; after that, messages arrive through
 * PreTranslate, notifications through OnCommand and control events through OnGridEvent. The client
 * supplies values and decides on keys, often by calling back into the Default methods here. entry_
 * follows the current row, while editRow_, editCol_ and editEntry_ remember the cell the editor
 * was opened on. Losing the focus is what commits the editor, and painting_ silences events raised
 * by the code's own cursor moves.
 */
#include "Inc/SignalGrid.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Inc/CPtSheetS.h"
#include "Inc/CharFilter.h"
#include "Inc/HStatusDialog.h"
#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ShellGlobals.h"
#include "model/ToneAccessors.h"
#include "model/ToneFreqTables.h"
#include "platform/CMSFlexGrid.h"
#include "platform/GridEvent.h"
#include "platform/Host.h"
#include "platform/Window.h"

namespace {
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr short kCentre = 3;  // flexAlignCenterCenter
constexpr const char* kNoDisplayTag = "            ";

// Takes off the no-break space that CellText puts on each side of a tag. A padded "AB" is four
// characters long, so two are kept from position 1; a lone pad gives an empty string, and text
// without a leading pad comes back unchanged.
std::string Unwrapped(const std::string& text) {
  if (!text.empty() && text[0] == SignalGrid::kNoBreakSpace)
    return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
  return text;
}

bool HasDisplayNow() { return TheRadioSetup && TheRadioSetup->lcdType != 0; }

const char* ChoiceText(const GridColumn& c, int value) {
  if (!c.choices || value < 0) return "";
  // The table ends with a null pointer and carries no count, so it is walked from the start;
  // indexing it directly could read past the end.
  for (int i = 0; c.choices[i]; ++i)
    if (i == value) return c.choices[i];
  return "";  // a value the vocabulary does not name
}
}  // namespace

// Bulk painting: events of the cursor moves are not the user's, the grid
// does not repaint until the end, and the current cell comes back.
class SignalGrid::Painting {
 public:
  // Cursor, flag and redraw state are saved before they are changed, so guards can nest: an inner
  // one finds painting_ set and redraw off, and leaves both that way for the outer one.
  explicit Painting(SignalGrid& g)
      : g_(g),
        row_(g.grid_->GetRow()),
        col_(g.grid_->GetCol()),
        wasPainting_(g.painting_),
        redraw_(g.grid_->GetRedraw()) {
    g_.painting_ = true;
    g_.grid_->SetRedraw(false);
  }
  ~Painting() {
    // The cursor goes back while painting_ is still set, otherwise these two moves would be taken
    // for the user's.
    g_.grid_->SetRow(row_);
    g_.grid_->SetCol(col_);
    g_.painting_ = wasPainting_;
    if (redraw_) g_.grid_->SetRedraw(true);
  }
  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;

 private:
  SignalGrid& g_;
  long row_, col_;
  bool wasPainting_, redraw_;
};

// --- Client defaults ------------------------------------------------------------

std::string SignalGridClient::EntryLabel(int entry) {
  if (entry == grid->Layout().groupEntry) return "Grp";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d", entry + 1);
  return buf;
}

// Reads the entry back from the label in column 0, the reverse of EntryLabel: "  7" gives entry 6.
// A label without a number reads as 0, and the lower bound turns the resulting -1 into entry 0.
int SignalGridClient::EntryOfRow(long row) {
  const std::string label = grid->Grid().GetTextMatrix(row, 0);
  if (label == "Grp" && grid->Layout().groupEntry >= 0) return grid->Layout().groupEntry;
  return std::max(0, std::atoi(label.c_str()) - 1);
}

// The default action runs in every case; the result only tells PreTranslate whether the key counts
// as handled, which is so for picker columns.
bool SignalGridClient::OnGridEnter(long column) {
  grid->DefaultEnter(column);
  return grid->Column(column).edit == SignalCellEdit::Picker;
}

bool SignalGridClient::OnGridSpace(long column) {
  grid->DefaultSpace(column);
  return grid->Column(column).edit == SignalCellEdit::Picker;
}

bool SignalGridClient::OnGridDoubleClick(long column) {
  grid->DefaultDoubleClick(column);
  return grid->Column(column).edit == SignalCellEdit::Picker;
}

unsigned SignalGridClient::PromptOf(long column) { return grid->PromptOf(column); }

int SignalGridClient::FilterTyped(long, int ch) {
  return FilterByMode(grid->Layout().editMode, ch);
}

void SignalGridClient::EditorSetup(long, int& limit, FilterMode& mode) {
  limit = grid->Layout().editLimit;
  mode = grid->Layout().editMode;
}

void SignalGridClient::OnHorizontalScroll() {
  // These grids keep one fixed column whatever the channel grid's frozen
  // columns are: the left-most visible scrollable column becomes current,
  // in the current row and with the selected rows.
  CMSFlexGrid& g = grid->Grid();
  g.ShiftCol(std::max(g.GetLeftCol(), g.GetFixedCols()));
}

// --- Set-up and painting ----------------------------------------------------------

SignalGrid::SignalGrid(Window& screen, SignalGridClient& client, const GridLayout& layout)
    : screen_(screen), client_(client), layout_(layout) {
  // The client's default methods work through this pointer, so it has to be set before any of them
  // runs.
  client_.grid = this;
}

void SignalGrid::Attach() {
  // If the lookup fails, grid_ stays null, and PreTranslate, OnGridEvent and GetHelpContext test
  // for that before touching the grid.
  grid_ = screen_.Grid(layout_.gridId);
  if (!grid_) {
    ReportMisuse("signalling grid: control " + std::to_string(layout_.gridId) + " is no grid");
    return;
  }
  edit_.Subclass(screen_, layout_.editId);
  edit_.ShowWindow(false);
  FillGrid();
}

void SignalGrid::SetToneTable(const int values[16]) { std::copy(values, values + 16, tones_); }

void SignalGrid::SetToneTableFromImage(const unsigned char* image) {
  if (!image) return;
  const int offset = FieldOffsetByType(
      Area::ToneTable, kToneTableBase + 32 * ToneFreqTables::kFrequencyTable, GetProductType());
  fgetWordList16(image + offset, tones_);
}

void SignalGrid::FillGrid() {
  CMSFlexGrid& g = *grid_;
  const long cols = ColumnCount();
  // Set by hand and not through Painting, whose destructor would bring back the old cursor in
  // place of the first data row and firstCol chosen below.
  painting_ = true;
  g.SetRedraw(false);
  // A flex grid needs at least one row that is not fixed, so a small row count is set before
  // SetFixedRows; the data rows follow once the headers are written.
  g.SetRows(3);
  g.SetCols(cols);
  g.SetFixedRows(kFixedRows);
  g.SetFixedCols(0);
  for (long c = 0; c < cols; ++c) g.SetColAlignment(c, kCentre);
  g.SetMergeCells(3);
  // Merging joins neighbouring cells of equal text, so columns that share a top caption appear
  // under one heading.
  g.SetMergeRow(0, true);
  g.SetMergeRow(1, true);
  for (long c = 0; c < cols; ++c) {
    g.SetTextMatrix(0, c, Column(c).top);
    g.SetTextMatrix(1, c, Column(c).header);
  }
  g.SetGridLinesFixed(layout_.fixedCols > 0 ? 1 : 0);
  g.SetFixedCols(layout_.fixedCols);
  g.SetRows(kFixedRows + layout_.dataRows);
  // With painting_ set no row change reaches the client, so entry 0 is made current by hand, to
  // match the cursor placed on the first data row below.
  client_.SetCurrentEntry(0);
  entry_ = 0;
  for (int e = 0; e < layout_.dataRows; ++e) WriteEntryRow(e, kFixedRows + e);
  SetColumnWidths();
  g.SetRow(kFixedRows);
  g.SetCol(layout_.firstCol);
  lastRow_ = kFixedRows;
  savedLeft_ = g.GetLeftCol();
  painting_ = false;
  g.SetRedraw(true);
  // Comes after the cursor is placed, because PaintRows colours whichever row the grid calls
  // current.
  PaintRowHighlight();
}

std::string SignalGrid::CellText(int entry, long column) {
  const GridColumn& c = Column(column);
  if (c.kind == SignalCellKind::Number) return client_.EntryLabel(entry);
  const CellValue v = client_.CellOf(entry, static_cast<int>(column));
  switch (c.kind) {
    case SignalCellKind::Tone: {
      const char digit = v.text.empty() ? '\0' : v.text[0];
      // Only the first character of a tone counts, and a blank or missing one shows as "-".
      if (digit == ' ' || digit == '\0') return "-";
      // Codes above 15 are held at 15 so that they stay within the 16 tones. The table is in
      // tenths: digit 5 with a table value of 7700 shows as "5:770.0".
      const unsigned index = std::min(HexCharToCode(digit), 15u);
      char buf[32];
      std::snprintf(buf, sizeof buf, "%c:%5.1f", digit, tones_[index] / 10.0);
      return buf;
    }
    case SignalCellKind::Tag:
      // Without a display the cell shows blanks whatever tag is stored; with one, the tag is
      // padded on both sides, and Unwrapped removes the pads before editing.
      if (!HasDisplayNow()) return kNoDisplayTag;
      return std::string(1, kNoBreakSpace) + v.text + kNoBreakSpace;
    default:
      return ValueText(c, v);
  }
}

std::string SignalGrid::ValueText(const GridColumn& c, const CellValue& v) {
  switch (c.kind) {
    case SignalCellKind::Choice:
      return ChoiceText(c, v.value);
    case SignalCellKind::Check:
      // Three states: a negative value leaves the cell empty, 0 shows "-", and a positive one
      // gives a blank that leaves room for the picture set by SetCheckCell.
      return v.value < 0 ? "" : v.value ? " " : "-";
    default:
      return v.text;
  }
}

void SignalGrid::SetCheckCell(long row, long column, int value) {
  const bool on = value > 0;
  CMSFlexGrid& g = *grid_;
  // Cell pictures apply to the current cell, so the cursor has to move there; the guard brings it
  // back and keeps the move from changing entry_.
  Painting keep(*this);
  g.SetRow(row);
  g.SetCol(column);
  g.SetCellPictureAlignment(kCentre);
  g.SetCellPicture(on ? kCheckBitmap : 0);
  g.SetTextMatrix(row, column, value < 0 ? "" : on ? " " : "-");
}

void SignalGrid::WriteEntryRow(int entry, long row) {
  for (long c = 0; c < ColumnCount(); ++c) {
    if (Column(c).kind == SignalCellKind::Check)
      SetCheckCell(row, c, client_.CellOf(entry, static_cast<int>(c)).value);
    else
      grid_->SetTextMatrix(row, c, CellText(entry, c));
  }
}

// A change can alter a neighbour (the second tone with the first, the
// encode kind with the decode kind): the whole row is written again.
void SignalGrid::WriteEntryColumn(int entry, long row, long column) {
  WriteEntryRow(entry, row);
  // Only the column is set. When an editor commits after the cursor has gone to another row, that
  // row stays current.
  grid_->SetCol(column);
}

void SignalGrid::WriteCurrentCell() { WriteEntryColumn(entry_, grid_->GetRow(), grid_->GetCol()); }

// Hides a column in three ways at once, by zero width, blank headings and text in the window's
// background colour, and undoes all three when shown. The cell texts themselves are not touched.
void SignalGrid::ShowColumn(long column, bool shown) {
  CMSFlexGrid& g = *grid_;
  const GridColumn& c = Column(column);
  Painting keep(*this);
  g.SetColWidth(column, shown ? c.width : 0);
  g.SetTextMatrix(0, column, shown ? c.top : " ");
  g.SetTextMatrix(1, column, shown ? c.header : " ");
  g.SetCol(column);
  for (long r = kFixedRows; r <= LastRow(); ++r) {
    g.SetRow(r);
    g.SetCellForeColor(shown ? CMSFlexGrid::kDefaultColor : GetSysColor(COLOR_WINDOW));
  }
}

void SignalGrid::SetColumnWidths() {
  for (long c = 0; c < ColumnCount(); ++c) {
    const bool shown = client_.ColumnShown(static_cast<int>(c));
    // With widthHides a hidden column merely loses its width; otherwise ShowColumn also blanks its
    // headings and its text.
    if (shown || layout_.widthHides)
      grid_->SetColWidth(c, shown ? Column(c).width : 0);
    else
      ShowColumn(c, false);
  }
}

// Colours columns 0 to lastCol - 1. It moves the cursor from cell to cell, so callers hold a
// Painting guard, and the current row is read once before the loops change it.
void SignalGrid::PaintRows(long lastCol) {
  CMSFlexGrid& g = *grid_;
  const long current = g.GetRow();
  for (long c = 0; c < lastCol; ++c) {
    g.SetCol(c);
    for (long r = kFixedRows; r <= LastRow(); ++r) {
      g.SetRow(r);
      g.SetCellBackColor(r == current ? LineColor : kWhite);
    }
    g.SetRow(current);
  }
}

void SignalGrid::PaintRowHighlight() {
  if (!layout_.highlight) return;
  Painting keep(*this);
  PaintRows(ColumnCount());
}

void SignalGrid::PaintFixedColumns(long n) {
  Painting keep(*this);
  grid_->SetFixedCols(n);
  if (layout_.highlight) PaintRows(n);
  // Changing the fixed columns can shift the left column; taking it again here keeps OnGridScroll
  // from seeing that as a scroll by the user.
  savedLeft_ = grid_->GetLeftCol();
}

// --- Changing cells ---------------------------------------------------------------

int SignalGrid::CurrentEntry() const { return entry_; }

bool SignalGrid::GridHasFocus() const { return screen_.GetFocus() == layout_.gridId; }

// This is the row under the pointer, which differs from the current row when a header is clicked.
bool SignalGrid::OnDataRow() const { return grid_->GetMouseRow() >= grid_->GetFixedRows(); }

void SignalGrid::DoCellAction() { client_.CellAction(entry_, static_cast<int>(grid_->GetCol())); }

// A typed column opens the editor on its present text. If no editor is open afterwards, because
// the column is not typed or CanType refused, the row is just written again from the model.
void SignalGrid::DefaultEnter(long column) {
  if (Column(column).edit == SignalCellEdit::Typed) OpenCellEditor(grid_->GetText());
  if (!EditorOpen()) WriteCurrentCell();
}

void SignalGrid::DefaultSpace(long) {
  DoCellAction();
  WriteCurrentCell();
}

void SignalGrid::DefaultDoubleClick(long column) {
  if (Column(column).edit == SignalCellEdit::Typed) {
    DefaultEnter(column);
    return;
  }
  DefaultSpace(column);
}

void SignalGrid::OpenCellEditor(std::string text) {
  text = Unwrapped(text);
  CMSFlexGrid& g = *grid_;
  const long column = g.GetCol();
  if (!client_.CanType(entry_, static_cast<int>(column))) return;
  PlaceOverCurrentCell(edit_, layout_.gridId, g);
  int limit = layout_.editLimit;
  FilterMode mode = layout_.editMode;
  // The layout's limit and mode are starting values that the client may replace for this column.
  client_.EditorSetup(column, limit, mode);
  edit_.SetLimitText(limit);
  edit_.SetMode(mode);
  // The cell is recorded before the editor takes the focus, since from then on any loss of focus
  // commits to it.
  editRow_ = g.GetRow();
  editCol_ = column;
  editEntry_ = entry_;
  edit_.SetWindowText(text);
  edit_.ShowWindow(true);
  screen_.GotoDlgCtrl(layout_.editId);
  edit_.SetSel(0, -1);
}

// The entry and column under the editor take the text, whatever became
// current since it opened.
void SignalGrid::CommitCellEditor() {
  // Column 0 means that no editor is open, so a focus loss after the commit only hides the
  // control. It also means that text typed over column 0 would never be stored.
  if (editCol_ == 0) {
    edit_.ShowWindow(false);
    return;
  }
  const long row = editRow_, column = editCol_;
  const int entry = editEntry_;
  // Cleared before the client is called, so that a further focus loss during the store or the
  // rewrite does not commit a second time.
  editRow_ = editCol_ = 0;
  client_.SetCellText(entry, static_cast<int>(column), edit_.GetWindowText());
  // The row is read back from the client, so the cell shows what the model made of the text and
  // not the text as typed.
  WriteEntryColumn(entry, row, column);
  edit_.ShowWindow(false);
}

void SignalGrid::CloseCellEditor() {
  screen_.GotoDlgCtrl(layout_.gridId);  // the focus change commits
  edit_.ShowWindow(false);
}

// Leaving the editor commits, so cancelling first puts the cell's old text back into it; the grid
// still holds that text because cells are rewritten only on commit. The client therefore receives
// the old value once more.
void SignalGrid::CancelCellEditor() {
  if (screen_.GetFocus() != layout_.editId) return;
  edit_.SetWindowText(Unwrapped(grid_->GetTextMatrix(editRow_, editCol_)));
  screen_.GotoDlgCtrl(layout_.gridId);
  edit_.ShowWindow(false);
}

// --- Keys and events ----------------------------------------------------------------

unsigned SignalGrid::PromptOf(long column) const {
  // kGridPrompt derives the string id from the grid's control id: grid 1000 and column 3 give
  // 1003. Any other value is used as the id itself.
  const int prompt = Column(column).prompt;
  if (prompt == GridColumn::kGridPrompt) return static_cast<unsigned>(layout_.gridId + column);
  return static_cast<unsigned>(prompt);
}

void SignalGrid::ShowPrompt(unsigned id) {
  if (auto* dialog = dynamic_cast<HStatusDialog*>(&screen_)) {
    dialog->ShowPrompt(id);
    return;
  }
  // A page shows it in its sheet's bar (none when built on its own).
  if (auto* sheet = dynamic_cast<CPtSheetS*>(screen_.GetParent()); sheet && sheet->HasStatusBar())
    sheet->ShowPrompt(id, 0, 0);
}

void SignalGrid::ShowColumnPrompt() {
  if (grid_) ShowPrompt(client_.PromptOf(grid_->GetCol()));
}

bool SignalGrid::PreTranslate(Msg& msg) {
  if (!grid_) return false;
  if (msg.ctrlId == layout_.editId) return OnEditorKey(msg);
  if (msg.ctrlId == layout_.gridId) return OnGridKey(msg);
  return false;
}

bool SignalGrid::OnEditorKey(Msg& msg) {
  // The right button is swallowed to keep the edit menu away. Enter and Escape are taken below
  // because a dialog would otherwise treat them as OK and Cancel.
  if (msg.message == WM_RBUTTONDOWN) return true;
  if (msg.message != WM_KEYDOWN) return false;
  if (msg.wParam == VK_RETURN) {
    CloseCellEditor();
    return true;
  }
  if (msg.wParam == VK_ESCAPE) {
    CancelCellEditor();
    return true;
  }
  return false;
}

bool SignalGrid::OnGridKey(Msg& msg) {
  const long column = grid_->GetCol();
  ShowColumnPrompt();
  // A double click on a header is consumed without effect; passed on, it would act on the current
  // cell, which is not the one clicked.
  if (msg.message == WM_LBUTTONDBLCLK)
    return OnDataRow() ? client_.OnGridDoubleClick(column) : true;
  if (msg.message != WM_KEYDOWN) return false;
  switch (msg.wParam) {
    case VK_RETURN:
      return client_.OnGridEnter(column);
    case VK_SPACE:
      return client_.OnGridSpace(column);
    default:
      return false;
  }
}

bool SignalGrid::OnCommand(int id, unsigned code) {
  // The grid taking the keys shows its prompt: a page coming to the front,
  // a dialog as it opens, before any message reaches the grid.
  if (id == layout_.gridId && code == NM_SETFOCUS) ShowColumnPrompt();
  if (id != layout_.editId) return false;
  // Enter, Escape, a scroll and a click on another control all move the focus away, so each of
  // them stores the text through this one call.
  if (code == EN_KILLFOCUS) CommitCellEditor();
  return true;
}

void SignalGrid::OnGridKeyPress(GridEvent& e) {
  // A negative key state means that Ctrl is down; such a key is a command and must not start an
  // edit.
  if (!GridHasFocus() || GetKeyState(VK_CONTROL) < 0 || (e.shift & MOD_CONTROL)) return;
  const int ch = static_cast<unsigned char>(e.keyAscii);
  if (ch == VK_BACK) return;
  const long column = grid_->GetCol();
  if (Column(column).edit != SignalCellEdit::Typed) return;
  if (!client_.CanType(entry_, static_cast<int>(column))) return;
  const int passed = client_.FilterTyped(column, ch);
  // The filter's result is used in place of the typed character; 0 or less refuses it. The
  // accepted character replaces the cell's old text as the editor's starting content.
  if (passed > 0 && passed != VK_BACK) OpenCellEditor(std::string(1, static_cast<char>(passed)));
  // Typing goes on behind the first character.
  const int end = static_cast<int>(edit_.GetWindowText().size());
  edit_.SetSel(end, end);
}

void SignalGrid::OnRowColChange() {
  if (painting_) return;
  entry_ = client_.EntryOfRow(grid_->GetRow());
  client_.SetCurrentEntry(entry_);
}

void SignalGrid::OnGridSelChange() {
  if (painting_) return;
  PaintFixedColumns(layout_.fixedCols);
  // A move within the row leaves the highlight right, so all columns are repainted only when the
  // row differs from lastRow_.
  if (grid_->GetRow() != lastRow_) PaintRowHighlight();
  lastRow_ = grid_->GetRow();
}

// Scrolls without the client noticing: painting_ makes OnGridEvent drop events raised by the move,
// and the new position is saved so the next real scroll is compared with it. The old flag is put
// back so this also works in the middle of painting.
void SignalGrid::ScrollLeftColTo(long leftCol) {
  const bool was = painting_;
  painting_ = true;
  grid_->SetLeftCol(leftCol);
  painting_ = was;
  savedLeft_ = grid_->GetLeftCol();
}

void SignalGrid::OnGridScroll() {
  // The editor stays where it was placed while the cells move under it, so it is left, and thereby
  // committed, first.
  if (screen_.GetFocus() == layout_.editId) screen_.GotoDlgCtrl(layout_.gridId);
  // A vertical scroll leaves the left column as it was and does not reach the client.
  if (grid_->GetLeftCol() != savedLeft_) client_.OnHorizontalScroll();
  savedLeft_ = grid_->GetLeftCol();
}

bool SignalGrid::OnGridEvent(int gridId, GridEvent& e) {
  if (gridId != layout_.gridId || !grid_) return false;
  // Events caused by painting are claimed but dropped, so entry_ and the client keep the user's
  // position.
  if (painting_) return true;
  switch (e.kind) {
    case GridEventKind::KeyPress:
      OnGridKeyPress(e);
      break;
    case GridEventKind::KeyDown:
      OnGridKeyDown(e);
      break;
    case GridEventKind::RowColChange:
      OnRowColChange();
      break;
    case GridEventKind::SelChange:
      OnGridSelChange();
      break;
    case GridEventKind::Scroll:
      OnGridScroll();
      break;
    default:
      break;
  }
  return true;
}

void SignalGrid::OnGridKeyDown(GridEvent& e) {
  // The client comes first and can clear keyCode to keep the key from the steps below.
  client_.OnGridKeyDown(e);
  if (e.keyCode != 0) {
    const unsigned vk = static_cast<unsigned short>(e.keyCode);
    // Each step declines keys that are not its own or that the layout leaves to the grid. If all
    // three decline, keyCode stays set and the control handles the key.
    if (!StepRow(vk) && !StepColumn(vk) && !StepPage(vk)) return;
    e.keyCode = 0;  // moved here, not by the grid control
  }
  if (screen_.GetFocus() == layout_.editId) screen_.GotoDlgCtrl(layout_.gridId);
}

bool SignalGrid::StepRow(unsigned vk) {
  const GridSteps& s = layout_.steps;
  if (!s.rows || (vk != VK_UP && vk != VK_DOWN)) return false;
  CMSFlexGrid& g = *grid_;
  const long row = g.GetRow(), last = LastRow();
  if (vk == VK_UP && row > kFixedRows) {
    g.SetRow(row - 1);
    // The row asked about is counted from the old one: with follow 3, leaving row 10 upwards tests
    // row 7 and, if that is out of view, moves the top row up by 3.
    if (s.follow > 0 && !g.GetRowIsVisible(row - s.follow))
      g.SetTopRow(std::max(g.GetTopRow() - s.follow, kFixedRows));
  } else if (vk == VK_DOWN && row < last) {
    g.SetRow(row + 1);
    // Rows beyond the grid are not asked about.
    const bool ahead = row + s.lookAhead <= last && !g.GetRowIsVisible(row + s.lookAhead);
    // With lookAhead 2, leaving row 10 downwards scrolls when row 12 is out of view. Close to the
    // end that row may not exist, so a fixed distance from the last row triggers the scroll as
    // well.
    if (s.follow > 0 && (ahead || row == last - s.lastBefore))
      g.SetTopRow(std::min(g.GetTopRow() + s.follow, last));
  }
  // Harmless if the control already reported the move: lastRow_ then matches and only the fixed
  // columns are refreshed.
  OnGridSelChange();
  return true;
}

bool SignalGrid::StepColumn(unsigned vk) {
  if (!layout_.steps.columns || (vk != VK_LEFT && vk != VK_RIGHT)) return false;
  CMSFlexGrid& g = *grid_;
  const long col = g.GetCol();
  // The left arrow stops at column 1, so it never enters column 0. At either edge the key is still
  // consumed.
  if (vk == VK_LEFT && col > 1) g.SetCol(col - 1);
  if (vk == VK_RIGHT && col < ColumnCount() - 1) g.SetCol(col + 1);
  return true;
}

bool SignalGrid::StepPage(unsigned vk) {
  const GridSteps& s = layout_.steps;
  if (s.page == PageKeys::Grid || (vk != VK_PRIOR && vk != VK_NEXT)) return false;
  CMSFlexGrid& g = *grid_;
  const long row = g.GetRow(), last = LastRow();
  if (s.page == PageKeys::Ends) {
    const long to = vk == VK_PRIOR ? kFixedRows : last - 1;
    g.SetTopRow(to);
    g.SetRow(to);
    return true;
  }
  if (vk == VK_NEXT) {
    // Paging down puts the target at the bottom of the page, paging up at the top. With pageRows
    // 10, row 15 goes to 25 with top row 16, and back up to 15 with top row 15, as long as neither
    // end of the grid is reached.
    const long to = std::min(row + s.pageRows, last);
    g.SetRow(to);
    g.SetTopRow(std::max(to - (s.pageRows - 1), kFixedRows));
  } else {
    const long to = std::max(row - s.pageRows, kFixedRows);
    g.SetRow(to);
    g.SetTopRow(to);
  }
  OnGridSelChange();
  return true;
}

unsigned SignalGrid::GetHelpContext() const {
  // Away from the grid the screen's own topic applies, unless the layout wants the column's topic
  // whatever has the focus.
  if (!grid_ || (!layout_.helpAnyFocus && !GridHasFocus())) return layout_.screenHelp;
  const long column = grid_->GetCol();
  if (column < layout_.helpFromCol) return 0;
  // Columns beyond helpCap share its topic: base 500 and cap 4 give 504 for column 7.
  return layout_.helpBase + static_cast<unsigned>(std::min(column, layout_.helpCap));
}

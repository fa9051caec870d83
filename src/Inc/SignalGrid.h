#pragma once
// The grid of the signalling screens and of the P25 paging lists: one list
// entry per data row, one entry field per column, edited in place.
//
// Where things live: this core sits in Inc because screens of two folders
// use it (the signalling screens in Signal, the P25 paging-list pages in
// channel). A screen derives from ListGridScreen (Inc/ListGridScreen.h),
// which owns its SignalGrid and model list, gives it its column table
// (GridColumn) and layout (GridLayout), and answers SignalGridClient for
// what its model says; it overrides a client hook only where it departs
// from the common behaviour. The models stay in model, next to the channel
// table that reads them; the pickers the cell actions open (CListSelect,
// CTonePickDlg) stay in channel, installed through model/SignalPickers.h.
//
// The grid holds no data of its own: every cell is written from the model,
// every change goes to the model at once.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "Inc/CFilterEdit.h"
#include "platform/Messages.h"

class CMSFlexGrid;
class SignalGrid;
class Window;
struct GridEvent;

// How a cell shows its model value.
enum class SignalCellKind {
  Number,  // the entry number, "%3d" (or the client's label)
  Choice,  // a text of the column's vocabulary, by value
  Check,   // bitmap 190 and " " when on, no picture and "-" when off
  Tone,    // "-" for no digit, else "<digit>:<frequency %5.1f>"
  Tag,     // the text between two no-break spaces (0xA0)
  Text     // the text as the model gives it
};

// How a cell is changed.
enum class SignalCellEdit {
  None,
  Action,  // toggled or cycled by the model
  Picker,  // the model's action opens a modal picker
  Typed    // the in-cell editor
};

struct GridColumn {
  static constexpr int kGridPrompt = -1;  // prompt id = grid id + column

  int code;            // model column code
  long width;          // twips
  const char* top;     // header row 0
  const char* header;  // header row 1
  SignalCellKind kind;
  SignalCellEdit edit = SignalCellEdit::None;
  const char* const* choices = nullptr;  // Choice: texts by value, null-terminated
  int prompt = kGridPrompt;              // string id; 0 blanks the status bar
};

// Shorthands of the usual columns: a vocabulary cycled by the cell's
// action, a check toggled by it, a text chosen in a picker.
constexpr GridColumn ChoiceColumn(int code, long width, const char* top, const char* header,
                                  const char* const* names, int prompt = GridColumn::kGridPrompt) {
  return {code, width, top, header, SignalCellKind::Choice, SignalCellEdit::Action, names, prompt};
}
constexpr GridColumn CheckColumn(int code, long width, const char* top, const char* header,
                                 int prompt = GridColumn::kGridPrompt) {
  return {code, width, top, header, SignalCellKind::Check, SignalCellEdit::Action, nullptr, prompt};
}
constexpr GridColumn PickerColumn(int code, long width, const char* top, const char* header,
                                  int prompt = GridColumn::kGridPrompt) {
  return {code, width, top, header, SignalCellKind::Text, SignalCellEdit::Picker, nullptr, prompt};
}

// Headers "1" to "16" of a run of numbered columns.
inline constexpr const char* kColumnNumbers[] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                                 "9", "10", "11", "12", "13", "14", "15", "16"};

// Count columns under one top header, headed "1" to Count: model codes
// and prompts count up from the first (kGridPrompt: by the grid id).
template <std::size_t Count>
constexpr std::array<GridColumn, Count> NumberedColumns(GridColumn first) {
  static_assert(Count <= std::size(kColumnNumbers));
  std::array<GridColumn, Count> run{};
  for (std::size_t i = 0; i < Count; ++i) {
    const int k = static_cast<int>(i);
    run[i] = first;
    run[i].code = first.code + k;
    run[i].header = kColumnNumbers[i];
    if (first.prompt > 0) run[i].prompt = first.prompt + k;
  }
  return run;
}

// One column table from runs of columns, in order.
template <std::size_t... N>
constexpr std::array<GridColumn, (N + ...)> JoinedColumns(
    const std::array<GridColumn, N>&... runs) {
  std::array<GridColumn, (N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(runs.begin(), runs.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N),
   ...);
  return all;
}

// How PgUp and PgDn move when the grid core moves them.
enum class PageKeys {
  Grid,  // the grid control's own
  Page,  // pageRows rows; PgDn puts the new row at the page's bottom
  Ends   // PgUp: the first row at the top; PgDn: the next-to-last row at the top
};

// The keys the grid core moves the current cell by, where the grid
// control's own moves (scroll to the cell, step over hidden columns) are
// not the screen's. Moves stop at the ends.
struct GridSteps {
  bool rows = false;     // Up and Down: one row
  bool columns = false;  // Left and Right: one column, column 0 left alone
  // The top row follows an Up or Down by this many rows (0: it stays):
  // Up when the row that far above the old one is out of sight, Down when
  // the row lookAhead below it is, or when the old row is lastBefore above
  // the last.
  long follow = 0;
  long lookAhead = 0;
  long lastBefore = 0;
  PageKeys page = PageKeys::Grid;
  long pageRows = 0;
};

// The 2-tone pages: rows (and columns) by the core, the top row following
// one at a time, pageRows rows a page.
constexpr GridSteps PagedRowSteps(long pageRows, bool columns = false) {
  return {.rows = true,
          .columns = columns,
          .follow = 1,
          .lookAhead = 3,
          .lastBefore = 1,
          .page = PageKeys::Page,
          .pageRows = pageRows};
}

struct GridLayout {
  int gridId = 0;
  int editId = 0;
  int dataRows = 0;
  std::span<const GridColumn> columns;
  unsigned screenHelp = 0;  // help context while the grid has not the focus
  unsigned helpBase = 0;    // column help: base + min(column, helpCap)
  long helpCap = 0;
  bool highlight = true;  // the current row in LineColor
  long firstCol = 1;      // current column after filling
  int editLimit = 12;     // typed columns: length limit and filter mode
  FilterMode editMode = FilterMode::Printable;
  long fixedCols = 1;         // 0: column 0 scrolls with the others
  bool widthHides = false;    // a hidden column only gets width 0
  bool helpAnyFocus = false;  // column help whatever has the focus
  long helpFromCol = 1;       // columns before it have no help (0)
  GridSteps steps = {};
  int groupEntry = -1;  // the entry numbered "Grp" (the decode table's group entry)
};

// The 5-tone screens' look: no row highlight, column 0 current first and
// scrolling with the others, a hidden column only width 0, column help
// whatever has the focus.
constexpr GridLayout FiveToneLook(GridLayout l) {
  l.highlight = false;
  l.firstCol = 0;
  l.fixedCols = 0;
  l.widthHides = true;
  l.helpAnyFocus = true;
  return l;
}

// What the model says of one cell.
struct CellValue {
  int value = 0;     // Choice: the index; Check: non-zero for on, < 0 empty
  std::string text;  // Tag, Text; Tone: the digit character
};

// The screen's side: its model's cell operations and its departures.
class SignalGridClient {
 public:
  virtual ~SignalGridClient() = default;

  virtual CellValue CellOf(int entry, int column) = 0;
  // The model allows typing into the cell (GetCellText's answer).
  virtual bool CanType(int entry, int column) = 0;
  virtual void SetCellText(int entry, int column, const std::string& text) = 0;
  virtual void CellAction(int entry, int column) = 0;
  virtual void SetCurrentEntry(int entry) = 0;

  virtual bool ColumnShown(int /*column*/) { return true; }
  virtual std::string EntryLabel(int entry);  // column 0
  // The entry of a data row (RowColChange): column 0's number - 1, or the
  // group entry for "Grp".
  virtual int EntryOfRow(long row);
  // Enter, Space and a double click on a data row, after the prompt; true
  // consumes the message. Defaults follow SignalGrid::DefaultEnter etc.
  virtual bool OnGridEnter(long column);
  virtual bool OnGridSpace(long column);
  virtual bool OnGridDoubleClick(long column);
  // The status-bar prompt of a column of the current entry.
  virtual unsigned PromptOf(long column);
  // KeyDown event of the grid control, before the core's steps: set
  // e.keyCode to 0 when the screen has moved the cell itself.
  virtual void OnGridKeyDown(GridEvent& /*e*/) {}
  // Typing on a typed column: the character that opens the editor, or 0.
  virtual int FilterTyped(long column, int ch);
  // The editor's limit and filter mode on a typed column.
  virtual void EditorSetup(long column, int& limit, FilterMode& mode);
  // A horizontal scroll (LeftCol changed): the default makes the left-most
  // visible column current.
  virtual void OnHorizontalScroll();

  SignalGrid* grid = nullptr;  // set by SignalGrid
};

// A screen or page whose grid runs on this core.
class SignalGridScreen {
 public:
  virtual ~SignalGridScreen() = default;
  virtual SignalGrid& Cells() = 0;
};

class SignalGrid {
 public:
  static constexpr long kFixedRows = 2;
  static constexpr int kCheckBitmap = 190;
  static constexpr char kNoBreakSpace = '\xA0';

  SignalGrid(Window& screen, SignalGridClient& client, const GridLayout& layout);

  // OnInitDialog: binds the grid and the editor, then FillGrid.
  void Attach();
  void FillGrid();
  void WriteEntryRow(int entry, long row);
  void WriteEntryColumn(int entry, long row, long column);
  void WriteCurrentCell();  // WriteEntryColumn of the current cell
  void SetColumnWidths();
  void ShowColumn(long column, bool shown);
  void PaintRowHighlight();
  void PaintFixedColumns(long n);
  void DoCellAction();
  void OpenCellEditor(std::string text);
  void CloseCellEditor();
  void CancelCellEditor();
  // The text of a cell as this grid writes it.
  std::string CellText(int entry, long column);
  // The text of a Choice, Check or Text cell of value v, which needs no
  // grid (the report reads it from the model alone).
  static std::string ValueText(const GridColumn& c, const CellValue& v);

  // Default steps of Enter, Space and a double click (Members of the screens
  // reuse them in their own hooks).
  void DefaultEnter(long column);
  void DefaultSpace(long column);
  void DefaultDoubleClick(long column);

  // Routing from the screen: PreTranslateMessage, OnCommand, OnGridEvent.
  bool PreTranslate(Msg& msg);
  bool OnCommand(int id, unsigned code);
  bool OnGridEvent(int gridId, GridEvent& e);
  // A scroll the screen makes itself (its own arrow-key moves): not taken
  // as the user's scroll, which would make the left column current.
  void ScrollLeftColTo(long leftCol);
  // After a row change the screen made itself (Up, Down).
  void OnGridSelChange();

  unsigned GetHelpContext() const;
  unsigned PromptOf(long column) const;
  void ShowPrompt(unsigned id);
  // The prompt of the current column: shown for every message the grid
  // gets, and on a page when the grid takes the keys.
  void ShowColumnPrompt();

  CMSFlexGrid& Grid() const { return *grid_; }
  bool IsAttached() const { return grid_ != nullptr; }
  CFilterEdit& Editor() { return edit_; }
  const GridLayout& Layout() const { return layout_; }
  // Before Attach, for a screen whose row count depends on the data set.
  void SetDataRows(int rows) { layout_.dataRows = rows; }
  const GridColumn& Column(long c) const { return layout_.columns[static_cast<size_t>(c)]; }
  long ColumnCount() const { return static_cast<long>(layout_.columns.size()); }
  long LastRow() const { return kFixedRows + layout_.dataRows - 1; }
  int CurrentEntry() const;
  bool EditorOpen() const { return editCol_ != 0; }
  bool GridHasFocus() const;
  // Tone cells: the 2-tone frequency table (0.1 Hz), 16 values.
  void SetToneTable(const int values[16]);
  void SetToneTableFromImage(const unsigned char* image);

 private:
  friend class SignalGridClient;
  class Painting;
  void SetCheckCell(long row, long column, int value);
  void OnGridKeyPress(GridEvent& e);
  void OnRowColChange();
  void OnGridScroll();
  void OnGridKeyDown(GridEvent& e);
  bool StepRow(unsigned vk);
  bool StepColumn(unsigned vk);
  bool StepPage(unsigned vk);
  void CommitCellEditor();
  bool OnEditorKey(Msg& msg);
  bool OnGridKey(Msg& msg);
  bool OnDataRow() const;
  void PaintRows(long lastCol);

  Window& screen_;
  SignalGridClient& client_;
  GridLayout layout_;
  CMSFlexGrid* grid_ = nullptr;
  CFilterEdit edit_;
  int tones_[16] = {};
  long lastRow_ = kFixedRows;
  long savedLeft_ = 1;
  long editRow_ = 0, editCol_ = 0;  // the cell under the open editor, 0 = none
  int editEntry_ = 0;
  int entry_ = 0;  // the model's current entry, as this grid set it
  bool painting_ = false;
};

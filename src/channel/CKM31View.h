#pragma once
// The channel view: the radio summary, the group, product-type and ID
// format selectors and the channel grid of the current group, with in-place
// editing, the cell pickers and the clipboard. It works on the shared model
// (TheChannelTable, TheRadioSetup, RadioImage) and never owns it.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "Inc/CEnterCombo.h"
#include "Inc/CFilterEdit.h"
#include "channel/CGridPicker.h"
#include "channel/CKmwinGrid.h"
#include "channel/ChannelClipboard.h"
#include "channel/ViewReport.h"
#include "dialogs/400_channel.h"
#include "menus/128_mainframe.h"
#include "platform/Window.h"

class ChannelData;

// What the view needs of the frame and the document above it.
struct ChannelViewHooks {
  // The document's new default model (a product-type change between kinds).
  std::function<void(int band, int productType, int lcdType)> createDefaultModel;
  // Shift+F9: the raw image editor; true when it ended with OK.
  std::function<bool()> runFileDataEditor;
  // After the raw image editor: the frame's command masks follow the image.
  std::function<void()> selectCommandMasks;
  // The report object of a printing run (none: the print commands are off).
  std::function<std::unique_ptr<ViewReport>()> createReport;
};

class CKM31View : public Window {
 public:
  static constexpr int kTemplateId = IDD_CHANNEL_VIEW;
  static constexpr int kGridId = IDC_VIEW_GRID;
  static constexpr int kEditId = IDC_VIEW_EDIT;
  static constexpr int kGroupListId = IDC_VIEW_GROUP_LIST;
  static constexpr int kProductListId = IDC_VIEW_PRODUCT_LIST;
  static constexpr int kIdFormatListId = IDC_VIEW_ID_FORMAT_LIST;
  static constexpr int kTypeCodeId = IDC_VIEW_TYPE_CODE;
  static constexpr int kBandId = IDC_VIEW_BAND;
  static constexpr int kProductNameId = IDC_VIEW_PRODUCT_NAME;
  static constexpr int kFirmwareId = IDC_VIEW_FIRMWARE;
  static constexpr int kPortId = IDC_VIEW_PORT;
  static constexpr int kPrinterId = IDC_VIEW_PRINTER;
  static constexpr int kGroupLineId = IDC_VIEW_GROUP_LINE;
  static constexpr int kChannelsLeftId = IDC_VIEW_CHANNELS_LEFT;
  static constexpr int kSummaryBoxId = IDC_VIEW_SUMMARY_BOX;
  static constexpr int kGridBoxId = IDC_VIEW_GRID_BOX;
  static constexpr int kEditSubMenu = 1;
  static constexpr int kFixedRows = 2;
  // Commands the view handles.
  static constexpr int kToggleItemFirst = ID_ITEM_FIRST;  // + ItemVisible group
  static constexpr int kToggleItemLast = ID_ITEM_LAST;
  static constexpr int kFixedColumnsFirst = ID_FIXED_0;  // + number of frozen columns
  static constexpr int kFixedColumnsLast = ID_FIXED_4;
  static constexpr int kEditCopy = ID_EDIT_COPY;
  static constexpr int kEditPaste = ID_EDIT_PASTE;
  static constexpr int kFilePrint = ID_FILE_PRINT;
  static constexpr int kFilePrintDirect = ID_FILE_PRINT_DIRECT;
  static constexpr int kFilePrintPreview = ID_FILE_PRINT_PREVIEW;
  static constexpr int kVisibleCommand = ID_VISIBLE;
  static constexpr int kLineColorCommand = ID_LINE_COLOR;

  explicit CKM31View(Window* parent = nullptr);
  ~CKM31View() override;

  void SetHooks(ChannelViewHooks hooks) { hooks_ = std::move(hooks); }
  CKmwinGrid& Grid() { return grid_; }

  // --- Refresh -----------------------------------------------------------
  void RefreshAll();
  void UpdateStatusLines();
  void PaintCurrentRow();
  int GetHelpContext() const;
  void WriteRow(int channel, int row);
  void RefreshCell(int channel, int row, int col);
  void PaintRowState(int channel, int row);
  int RowOfChannel(int channel) const;
  int ChannelOfRow(long row) const;

  // --- Commands (the frame routes these here) ------------------------------
  // The view's own commands: item toggles, frozen columns, Copy, Paste,
  // Visible, line colour and the print commands. False when the
  // view does not take id.
  bool OnViewCommand(int id);
  void OnUpdateViewCommand(CmdUI& cmd) { OnUpdateCmdUI(cmd); }
  void OnToggleItem(int id);
  void OnFixedColumns(int id);
  void OnEditCopy();   // Copy: the grid's selection, or the in-place edit's text
  void OnEditPaste();  // Paste: into the selection, or into the in-place edit
  void SetFrozenColumns(int n);
  void OnNextGroup();      // F2: the next group with channels
  void OnVisibleDialog();  // the Visible dialog, then a full refresh
  void OnLineColor();      // the colour chooser for the current row

  // --- Clipboard ---------------------------------------------------------------
  void CopyToClipboard(const std::string& text);
  std::string ReadClipboardText();
  void PasteToSelection(const std::string& text);
  void CopyVisibleColumns(int source, int dest);

  // --- Editing -------------------------------------------------------------------
  void BeginCellEdit(std::string text, FilterMode mode, int limit);
  bool IsEditing() const;
  // Commits an open cell edit (before the model is stored or replaced);
  // false when the cell refused the value (its check told the user why).
  bool FinishCellEdit();

  // --- Printing -------------------------------------------------------------
  // File > Print (dialog, range), the direct print and the preview.
  void OnFilePrint(int id);
  void OnBeginPrinting(PrintDC& dc, PrintInfo& info);
  // False when page is past the report's last page or its page count.
  bool PageInReport(int page) const;
  void OnPrint(PrintDC& dc, PrintInfo& info);
  void OnEndPrinting(PrintDC& dc, PrintInfo& info);
  // After the preview window closed: the view's own layout again.
  void OnEndPrintPreview();
  bool IsPrinting() const { return report_ != nullptr; }

  // --- Layout and context menu ---------------------------------------------
  void OnSize(unsigned type, int cx, int cy);
  // Stretches the boxes and the grid to a client area of cx x cy pixels and
  // spreads the summary over three columns.
  void LayoutControls(int cx, int cy);
  void OnContextMenu(int ctrlId, int x, int y);

  // --- Window --------------------------------------------------------------
  bool OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  bool OnCommand(int id, unsigned code) override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;
  bool PreTranslateMessage(Msg& msg) override;
  void OnGridEvent(int gridId, GridEvent& e) override;
  void OnUpdateCmdUI(CmdUI& cmd) override;

 protected:
  void OnCreateControls() override;

 private:
  friend class ChannelClipboard;  // repaints the rows a paste changed
  struct Quiet;                   // cursor moves of the painting code fire no handling

  void SetupGrid();
  void FillCombos();
  void UpdateGroupHeader();
  void ApplyColumnVisibility();
  void ShowP25Columns();
  void WriteCell(int channel, int row, int col);
  void PaintRowText(int channel, int row);
  int CheckVisibility(int col) const;
  void GreyCell(int row, int col, bool check);

  bool FilterGridMessage(const Msg& msg);
  bool FilterViewKeys(const Msg& msg);
  void FilterEditKeys(const Msg& msg);
  void OnGridKeyPress(GridEvent& e);
  void PriorityStep(int channel);
  void FrozenColumnClick(long mouseCol);
  void EditCell(int col);
  void EndCellEdit();
  void CancelCellEdit();
  void OnEditKillFocus();
  void OnGridScroll();
  void OnGridSelChange();
  void OnGridRowColChange();
  void OnGroupSelChange();
  void OnIdFormatSelChange();
  void OnProductTypeSelChange();
  void SelectProductEntry();
  bool CellIsGrey() const;
  PixelRect TemplateRect(int id) const;
  void Place(int id, const PixelRect& r);

  CKmwinGrid grid_;
  CFilterEdit edit_;
  CEnterCombo groupList_, productList_, idFormatList_;
  CGridPicker picker_;
  ChannelClipboard clipboard_{*this};
  ChannelViewHooks hooks_;
  std::unique_ptr<ViewReport> report_;
  int clientCx_ = 0, clientCy_ = 0;  // the last size the view was laid out for
  int quiet_ = 0;
  long prevCol_ = 0, prevRow_ = 0;
  long savedTopRow_ = 2, savedLeftCol_ = 0;
  std::string editBase_;                // the model's edit text when the edit opened
  int editChannel_ = -1, editCol_ = 0;  // the cell the open edit writes
  bool committing_ = false;
  bool editRefused_ = false;  // the last commit's cell refused its text
};

// Cursor moves made while painting cells are not the user's: their events
// are ignored, and the cursor and selection come back afterwards.
struct CKM31View::Quiet {
  explicit Quiet(CKM31View& v)
      : view(v),
        row(v.grid_.GetRow()),
        col(v.grid_.GetCol()),
        rowSel(v.grid_.GetRowSel()),
        colSel(v.grid_.GetColSel()) {
    ++view.quiet_;
  }
  ~Quiet() {
    CKmwinGrid& g = view.grid_;
    if (row < g.GetRows() && col < g.GetCols()) {
      g.MoveCursor(row, col);
      g.SetRowSel(std::min(rowSel, g.GetRows() - 1));
      g.SetColSel(std::min(colSel, g.GetCols() - 1));
    }
    --view.quiet_;
  }
  CKM31View& view;
  long row, col, rowSel, colSel;
};

#include "channel/CP25GroupPage1.h"

#include <cstdio>

#include "Inc/CharFilter.h"
#include "channel/P25IdText.h"
#include "dialogs/405_p25.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/ShellGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "platform/GridEvent.h"
#include "platform/Host.h"
#include "platform/StringTable.h"

namespace {
constexpr long kFixedRows = 2;
constexpr long kColumns = 4;
constexpr long kWidths[kColumns] = {750, 1200, 1500, 1200};
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kTagLength = 10;
}  // namespace

CP25GroupPage1::CP25GroupPage1(unsigned captionId) : HSettingsPage(IDD_TALK_GROUP) {
  if (captionId) SetTitle(LoadStr(captionId));
}

std::string CP25GroupPage1::PagingText(const P25TalkGroup& group) {
  if (group.pagingGroup == 1 && group.global == 1) return "Global";
  if (group.pagingGroup <= 0) return "Disable";
  return std::to_string(group.pagingGroup);
}

bool CP25GroupPage1::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  tableCopy_ = tableIndex_;
  table_.LoadFromImage(tableCopy_, RadioImage);
  grid_ = Window::Grid(IDC_TALK_GROUP_GRID);
  edit_.Subclass(*this, IDC_TALK_GROUP_EDIT);
  edit_.ShowWindow(false);
  CMSFlexGrid& g = *grid_;
  g.SetRedraw(false);
  rowCount_ = (tableCopy_ == 3 && EditionK == 3) ? 11 : P25TalkGroupTable::kEntries;
  g.SetRows(rowCount_ + kFixedRows);
  g.SetCols(kColumns);
  g.SetFixedRows(kFixedRows);
  g.SetFixedCols(1);
  for (long c = 0; c < kColumns; ++c) g.SetColAlignment(c, 3);
  const char* headers[kColumns] = {"No.", "DID", "TAG", "Group"};
  g.SetTextMatrix(0, 3, "Paging");
  for (long c = 0; c < kColumns; ++c) g.SetTextMatrix(1, c, headers[c]);
  for (int i = 0; i < rowCount_; ++i) {
    char label[16];
    std::snprintf(label, sizeof label, "Grp %2d", 14 * tableCopy_ + i + 1);
    g.SetTextMatrix(kFixedRows + i, 0, label);
  }
  g.SetGridLinesFixed(0);
  for (long c = 0; c < kColumns; ++c) g.SetColWidth(c, kWidths[c]);
  g.SetGridLinesFixed(1);
  for (int i = 0; i < rowCount_; ++i) FillRow(i);
  g.SetRow(kFixedRows);
  g.SetCol(1);
  lastRow_ = kFixedRows;
  lastCol_ = 1;
  g.SetRedraw(true);
  PaintRows();
  return true;
}

void CP25GroupPage1::FillCell(long row, long col) {
  const P25TalkGroup& group = table_.entries[row - kFixedRows];
  std::string text;
  if (col == 1) text = FormatP25Id(group.id, P25IdFormat());
  if (col == 2) text = group.GetTag();
  if (col == 3) text = PagingText(group);
  grid_->SetTextMatrix(row, col, text);
}

void CP25GroupPage1::FillRow(int entry) {
  for (long c = 1; c < kColumns; ++c) FillCell(kFixedRows + entry, c);
}

void CP25GroupPage1::PaintRow(long row, bool current) {
  CMSFlexGrid& g = *grid_;
  for (long c = 0; c < kColumns; ++c) {
    g.SetRow(row);
    g.SetCol(c);
    g.SetCellBackColor(current ? LineColor : kWhite);
  }
}

void CP25GroupPage1::PaintLabelColumn() {
  CMSFlexGrid& g = *grid_;
  painting_ = true;
  const long row = g.GetRow(), col = g.GetCol();
  g.SetRedraw(false);
  g.SetFixedCols(1);
  for (long r = kFixedRows; r < g.GetRows(); ++r) {
    g.SetRow(r);
    g.SetCol(0);
    g.SetCellBackColor(r == row ? LineColor : kWhite);
  }
  g.SetRow(row);
  g.SetCol(col);
  g.SetRedraw(true);
  painting_ = false;
}

void CP25GroupPage1::PaintRows() {
  CMSFlexGrid& g = *grid_;
  painting_ = true;
  const long row = g.GetRow(), col = g.GetCol();
  g.SetRedraw(false);
  for (long r = kFixedRows; r < g.GetRows(); ++r) PaintRow(r, r == row);
  g.SetRow(row);
  g.SetCol(col);
  g.SetRedraw(true);
  painting_ = false;
}

void CP25GroupPage1::StartEdit(const std::string& text, bool typed) {
  CMSFlexGrid& g = *grid_;
  editRow_ = g.GetRow();
  editCol_ = g.GetCol();
  edit_.MoveWindowPixels(IDC_TALK_GROUP_GRID, g.GetCellLeft() / 15 - 1, g.GetCellTop() / 15 - 1,
                         g.GetCellWidth() / 15 + 2, g.GetCellHeight() / 15 + 2);
  if (editCol_ == 1) {
    const bool decimal = P25IdFormat() == 1;
    edit_.SetLimitText(decimal ? 7 : 6);
    edit_.SetMode(decimal ? FilterMode::Digits : FilterMode::Hex);
  } else {
    edit_.SetLimitText(kTagLength);
    edit_.SetMode(FilterMode::Printable);
  }
  edit_.SetWindowText(text);
  edit_.ShowWindow(true);
  GotoDlgCtrl(IDC_TALK_GROUP_EDIT);
  if (typed)
    edit_.SetSel(static_cast<int>(text.size()), static_cast<int>(text.size()));
  else
    edit_.SetSel(0, -1);
}

void CP25GroupPage1::Commit() {
  if (editCol_ == 0) return;
  const long row = editRow_, col = editCol_;
  editRow_ = editCol_ = 0;
  P25TalkGroup& group = table_.entries[row - kFixedRows];
  const std::string text = edit_.GetWindowText();
  if (col == 1) {
    long value = ParseP25Id(text, P25IdFormat());
    if (value != group.id) {
      if (value < 1) value = 1;
      if (value > kP25IdMax) value = kP25IdMax;
      group.id = static_cast<std::int32_t>(value);
      DataModified = 1;
    }
  } else if (text != group.tag) {
    group.tag = text.substr(0, kTagLength);
    DataModified = 1;
  }
  FillCell(row, col);
  edit_.ShowWindow(false);
}

void CP25GroupPage1::PickPagingGroup() {
  if (!picker_) return;
  P25TalkGroup& group = table_.entries[grid_->GetRow() - kFixedRows];
  int choice = (group.pagingGroup == 1 && group.global == 1) ? kGlobalChoice : group.pagingGroup;
  if (!picker_(*this, choice) || choice < 0 || choice >= kPagingChoices) return;
  if (choice == kGlobalChoice) {
    group.pagingGroup = 1;
    group.global = 1;
  } else {
    group.pagingGroup = choice;
    group.global = 0;
  }
  DataModified = 1;
}

void CP25GroupPage1::EnterOnCell() {
  CMSFlexGrid& g = *grid_;
  const long col = g.GetCol();
  if (col == 1 || col == 2) StartEdit(g.GetText(), false);
  if (col == 3) PickPagingGroup();
  if (col >= 1) FillCell(g.GetRow(), col);
}

bool CP25GroupPage1::PreTranslateMessage(Msg& msg) {
  if (msg.ctrlId == IDC_TALK_GROUP_EDIT && msg.message == WM_KEYDOWN) {
    if (msg.wParam == VK_RETURN) {
      GotoDlgCtrl(IDC_TALK_GROUP_GRID);  // the focus change commits
      edit_.ShowWindow(false);
      return true;
    }
    if (msg.wParam == VK_ESCAPE) {
      edit_.SetWindowText(grid_->GetTextMatrix(editRow_, editCol_));
      GotoDlgCtrl(IDC_TALK_GROUP_GRID);
      edit_.ShowWindow(false);
      return true;
    }
  }
  if (msg.ctrlId == IDC_TALK_GROUP_GRID && grid_) {
    CMSFlexGrid& g = *grid_;
    ShowPrompt(IDS_TALK_GROUP_PROMPT_BASE + static_cast<unsigned>(g.GetCol()));
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
      EnterOnCell();
      return true;
    }
    const bool onFixed = g.GetMouseRow() < kFixedRows || g.GetMouseCol() < 1;
    if (msg.message == WM_LBUTTONDBLCLK) {
      if (!onFixed) EnterOnCell();
      return true;
    }
    if (msg.message == WM_LBUTTONDOWN && onFixed) return true;
  }
  return HSettingsPage::PreTranslateMessage(msg);
}

bool CP25GroupPage1::OnCommand(int id, unsigned code) {
  if (id == IDC_TALK_GROUP_EDIT) {
    if (code == EN_KILLFOCUS) Commit();
    return true;
  }
  return HSettingsPage::OnCommand(id, code);
}

void CP25GroupPage1::OnKeyDown(GridEvent& e) {
  CMSFlexGrid& g = *grid_;
  const long row = g.GetRow(), col = g.GetCol();
  const long last = rowCount_ + kFixedRows - 1;
  switch (e.keyCode) {
    case VK_PRIOR:
      g.SetTopRow(kFixedRows);
      g.SetRow(kFixedRows);
      break;
    case VK_NEXT:
      g.SetTopRow(rowCount_);
      g.SetRow(rowCount_);
      break;
    case VK_LEFT:
      if (col > 1) g.SetCol(col - 1);
      break;
    case VK_RIGHT:
      if (col < kColumns - 1) g.SetCol(col + 1);
      break;
    case VK_UP:
      if (row > kFixedRows) {
        g.SetRow(row - 1);
        if (!g.GetRowIsVisible(row - 2)) g.SetTopRow(std::max(kFixedRows, g.GetTopRow() - 2));
      }
      OnSelChange();
      break;
    case VK_DOWN:
      if (row <= rowCount_) {
        g.SetRow(row + 1);
        if ((row < rowCount_ - 2 && !g.GetRowIsVisible(row + 4)) || row == rowCount_ - 2)
          g.SetTopRow(std::min(last, g.GetTopRow() + 2));
      }
      OnSelChange();
      break;
    default:
      return;
  }
  e.keyCode = 0;  // the page has moved the cell itself
}

void CP25GroupPage1::OnSelChange() {
  if (painting_) return;
  CMSFlexGrid& g = *grid_;
  PaintLabelColumn();
  if (g.GetRow() != lastRow_) PaintRows();
  lastCol_ = g.GetCol();
  lastRow_ = g.GetRow();
}

void CP25GroupPage1::OnScroll() {
  CMSFlexGrid& g = *grid_;
  if (GetFocus() == IDC_TALK_GROUP_EDIT) GotoDlgCtrl(IDC_TALK_GROUP_GRID);
  if (g.GetLeftCol() != lastLeft_) {
    g.SetFixedCols(1);
    PaintLabelColumn();
  } else if (g.GetTopRow() != lastTop_) {
    g.SetTopRow(g.GetTopRow());
  }
  lastLeft_ = g.GetLeftCol();
  lastTop_ = g.GetTopRow();
}

void CP25GroupPage1::OnGridEvent(int gridId, GridEvent& e) {
  if (gridId != IDC_TALK_GROUP_GRID || !grid_ || painting_) return;
  switch (e.kind) {
    case GridEventKind::KeyDown:
      OnKeyDown(e);
      break;
    case GridEventKind::KeyPress: {
      if (GetFocus() != IDC_TALK_GROUP_GRID) break;
      if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_BACK) < 0 || GetKeyState(VK_SPACE) < 0 ||
          (e.shift & MOD_CONTROL))
        break;
      const long col = grid_->GetCol();
      int ch = 0;
      if (col == 1)
        ch = P25IdFormat() == 1 ? FilterDigitChar(e.keyAscii) : FilterHexChar(e.keyAscii);
      if (col == 2) ch = FilterPrintableChar(e.keyAscii);
      if (ch > 0 && ch != 8) StartEdit(std::string(1, static_cast<char>(e.keyAscii)), true);
      break;
    }
    case GridEventKind::SelChange:
      OnSelChange();
      break;
    case GridEventKind::Scroll:
      OnScroll();
      break;
    default:
      break;
  }
}

void CP25GroupPage1::OnOK() {
  table_.StoreToImage(tableCopy_, RadioImage);
  HSettingsPage::OnOK();
}

unsigned CP25GroupPage1::GetHelpContext() {
  if (grid_ && GetFocus() == IDC_TALK_GROUP_GRID) {
    const long col = grid_->GetCol();
    return col == 0 ? 0 : static_cast<unsigned>(col) + 510;
  }
  return CP25GroupPage1::kHelpContext;
}

bool CP25GroupPage1::OnHelpInfo(const HelpInfo& info) { return HSettingsPage::OnHelpInfo(info); }

/*
 * Shows the radio image as a hex grid and, in developer mode, lets single bytes be edited and the
 * result be sent to the radio. Edits go into copy_, and OK or Download copies it over RadioImage.
 * An edit opens through StartEdit, which lays one text box over the current cell, and ends when
 * that box loses the focus, which runs Commit. Code that must finish an edit therefore just moves
 * the focus to the grid.
 */
#include "channel/CFileDataDlg.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "Inc/CharFilter.h"
#include "dialogs/406_filedata.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioImage.h"
#include "platform/CMSFlexGrid.h"
#include "platform/GridEvent.h"
#include "platform/MessageBox.h"
#include "platform/OkButton.h"
#include "platform/StringTable.h"
#include "serial/RsDrv.h"
#include "serial/SerialGlobals.h"
#include "serial/TransferGlobals.h"
#include "serial/TransferOperations.h"

namespace {
constexpr long kLabelWidth = 1000;
constexpr long kByteWidth = 400;
constexpr unsigned kFlashBase = 0x38000;
}  // namespace

CFileDataDlg::CFileDataDlg(Window* parent) : Window(IDD_FILE_DATA, parent) {}

CFileDataDlg::~CFileDataDlg() = default;

bool CFileDataDlg::Run(Window* parent) {
  CFileDataDlg dlg(parent);
  return dlg.DoModal() == IDOK;
}

// The EEPROM part labels every other row, the flash part each row. For product type 0 the EEPROM
// part is rows 1 to 32: row 1 gives 00000h, row 2 nothing, row 3 00010h; row 33 starts the flash
// part with 38000h and row 34 gives 38010h.
std::string CFileDataDlg::RowLabel(int row, int productType) {
  const int words = productType == 0 ? 16 : 64;  // label rows of the EEPROM part
  char text[16] = "";
  if (row <= 2 * words) {
    if (row % 2 == 1)
      std::snprintf(text, sizeof text, "%05xh", 16u * static_cast<unsigned>(row / 2));
  } else {
    const int j = row - 2 * words - 1;
    std::snprintf(text, sizeof text, "%05xh", kFlashBase + 16u * static_cast<unsigned>(j));
  }
  return text;
}

std::uint8_t CFileDataDlg::ParseHexByte(const std::string& text) {
  char two[3];
  // Right-aligns short input, and a blank counts as 0: "a" becomes " a" and gives 0x0A, empty text
  // gives 0. Letters of either case have low bits 1 to 6, so adding 9 yields 10 to 15.
  std::snprintf(two, sizeof two, "%2s", text.substr(0, 2).c_str());
  int value = 0;
  for (int i = 0; i < 2; ++i) {
    const unsigned char c = static_cast<unsigned char>(two[i]);
    const int nibble = c <= '9' ? (c & 0x0F) : (c & 0x0F) + 9;
    value = value * 16 + (nibble & 0x0F);
  }
  return static_cast<std::uint8_t>(value);
}

bool CFileDataDlg::OnInitDialog() {
  Window::OnInitDialog();
  ShowItem(IDC_FILE_DATA_DOWNLOAD, DeveloperMode == 1);
  copy_.assign(RadioImage, RadioImage + kImageSize);
  dataRows_ = kImageSize / kBytesPerRow + (kImageSize % kBytesPerRow ? 1 : 0);
  // Download runs OnInitDialog a second time, when the editor is already attached.
  if (!edit_.IsAttached()) edit_.Subclass(*this, IDC_FILE_DATA_EDIT);
  edit_.ShowWindow(false);
  grid_ = Window::Grid(IDC_FILE_DATA_GRID);
  FillGrid();
  return true;
}

void CFileDataDlg::FillGrid() {
  CMSFlexGrid& g = *grid_;
  g.SetRedraw(false);
  g.SetRows(dataRows_ + 1);
  g.SetCols(kBytesPerRow + 1);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetColWidth(0, kLabelWidth);
  for (long c = 0; c <= kBytesPerRow; ++c) {
    g.SetColAlignment(c, 3);
    if (c > 0) g.SetColWidth(c, kByteWidth);
  }
  char text[8];
  for (int c = 0; c < kBytesPerRow; ++c) {
    std::snprintf(text, sizeof text, "%02x", c);
    g.SetTextMatrix(0, c + 1, text);
  }
  const int pt = GetProductType();
  for (int r = 1; r <= dataRows_; ++r) {
    g.SetTextMatrix(r, 0, RowLabel(r, pt));
    for (int c = 1; c <= kBytesPerRow; ++c) {
      // Row 0 and column 0 hold the headings, so cell (1, 1) is byte 0. Commit uses the same
      // formula; the two must agree.
      const std::size_t at = static_cast<std::size_t>((r - 1) * kBytesPerRow + c - 1);
      // A last row that is only partly filled keeps its remaining cells blank.
      if (at >= copy_.size()) break;
      std::snprintf(text, sizeof text, "%02x", copy_[at]);
      g.SetTextMatrix(r, c, text);
    }
  }
  g.SetRedraw(true);
}

void CFileDataDlg::StartEdit(const std::string& text, bool typed) {
  CMSFlexGrid& g = *grid_;
  // The cell is remembered here because the grid's current cell may have moved by the time Commit
  // runs.
  editRow_ = g.GetRow();
  editCol_ = g.GetCol();
  PlaceOverCurrentCell(edit_, IDC_FILE_DATA_GRID, g);
  edit_.SetLimitText(2);
  edit_.SetMode(FilterMode::Hex);
  edit_.SetWindowText(text);
  edit_.ShowWindow(true);
  GotoDlgCtrl(IDC_FILE_DATA_EDIT);
  const int end = static_cast<int>(text.size());
  // After a typed character the caret goes behind it, so the next key adds the second digit;
  // otherwise all is selected and the next key replaces the old byte.
  if (typed)
    edit_.SetSel(end, end);
  else
    edit_.SetSel(0, -1);
}

void CFileDataDlg::Commit() {
  // Zero means that no edit is open; row and column 0 are headings and cannot be edited.
  if (editRow_ < 1 || editCol_ < 1) return;
  const long row = editRow_, col = editCol_;
  // Cleared before the editor is hidden, so that a focus loss caused by the hiding finds no open
  // edit.
  editRow_ = editCol_ = 0;
  const std::size_t at = static_cast<std::size_t>((row - 1) * kBytesPerRow + col - 1);
  if (at < copy_.size()) {
    copy_[at] = ParseHexByte(edit_.GetWindowText());
    DataModified = 1;
    char text[4];
    std::snprintf(text, sizeof text, "%02x", copy_[at]);
    grid_->SetTextMatrix(row, col, text);
  }
  edit_.ShowWindow(false);
}

bool CFileDataDlg::PreTranslateMessage(Msg& msg) {
  if (msg.ctrlId == IDC_FILE_DATA_EDIT && msg.message == WM_KEYDOWN) {
    if (msg.wParam == VK_RETURN) {
      edit_.ShowWindow(false);
      GotoDlgCtrl(IDC_FILE_DATA_GRID);  // the focus change commits
      AlignedDataChanged = 1;
      return true;
    }
    if (msg.wParam == VK_ESCAPE) {
      // The focus change below commits as usual, so the cell's old text is put back first and the
      // byte keeps its value.
      edit_.SetWindowText(grid_->GetTextMatrix(editRow_, editCol_));
      GotoDlgCtrl(IDC_FILE_DATA_GRID);
      return false;  // and the dialog closes as by Cancel
    }
  }
  if (msg.ctrlId == IDC_FILE_DATA_GRID && grid_) {
    const bool enter = msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN;
    if (enter) {
      if (DeveloperMode == 1) StartEdit(grid_->GetText(), false);
      // Enter is consumed even outside developer mode, so it goes no further than the grid.
      return true;
    }
    if (msg.message == WM_LBUTTONDBLCLK) {
      // A double click on the heading row must not open the editor over whichever cell is current.
      if (DeveloperMode == 1 && grid_->GetMouseRow() >= 1 && grid_->GetCol() >= 1)
        StartEdit(grid_->GetText(), false);
      return true;
    }
  }
  return Window::PreTranslateMessage(msg);
}

void CFileDataDlg::OnGridEvent(int gridId, GridEvent& e) {
  if (gridId != IDC_FILE_DATA_GRID) return;
  // The editor ends into its own byte before the view moves from under it.
  if (e.kind == GridEventKind::Scroll && GetFocus() == IDC_FILE_DATA_EDIT)
    GotoDlgCtrl(IDC_FILE_DATA_GRID);
  if (e.kind != GridEventKind::KeyPress || DeveloperMode != 1) return;
  const int ch = e.keyAscii;
  if ((e.shift & MOD_CONTROL) || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_BACK) < 0) return;
  // The character that opens the editor becomes its first text, so the key press is not lost.
  if ((ch >= '0' && ch <= '9') || ch == ' ') StartEdit(std::string(1, static_cast<char>(ch)), true);
}

bool CFileDataDlg::OnCommand(int id, unsigned code) {
  if (id == IDC_FILE_DATA_EDIT) {
    if (code == EN_KILLFOCUS) Commit();
    return true;
  }
  if (id == IDC_FILE_DATA_DOWNLOAD && code == BN_CLICKED) {
    if (GetFocus() == IDC_FILE_DATA_DOWNLOAD && DeveloperMode == 1) Download();
    return true;
  }
  return Window::OnCommand(id, code);
}

void CFileDataDlg::OnOK() {
  if (!OkFromOkButton(*this)) return;
  std::memcpy(RadioImage, copy_.data(), kImageSize);
  EndDialog(IDOK);
}

void CFileDataDlg::Download() {
  std::memcpy(RadioImage, copy_.data(), kImageSize);
  if (ShowMessageBox(LoadStr(IDS_START_DOWNLOAD), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  auto driver = std::make_unique<RsDrv>();
  RsDrv* const savedDriver = SerialDriver;
  SerialDriver = driver.get();
  auto backup = std::make_unique<std::uint8_t[]>(kImageSize);
  // Keeps the edited bytes aside while the model is loaded and the transfer runs; they are copied
  // back whatever the transfer's result.
  std::memcpy(backup.get(), RadioImage, kImageSize);
  BackupImage = backup.get();
  LoadModelFromImage();
  RunTransferOperation(kTransferRawWrite);
  std::memcpy(RadioImage, BackupImage, kImageSize);
  // Both globals are redirected before their owners go, and only after the copy above has read
  // through BackupImage.
  BackupImage = nullptr;
  SerialDriver = savedDriver;
  driver.reset();
  copy_.clear();
  // Takes a fresh copy of the image and fills the grid again, so the dialog stays open and usable.
  OnInitDialog();
}

void CFileDataDlg::OnDestroy() {
  copy_.clear();
  // clear() alone keeps the capacity; this asks for the memory itself to be released.
  copy_.shrink_to_fit();
  Window::OnDestroy();
}

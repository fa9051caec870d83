/*
 * Turns keys, double-clicks and typed characters on the channel grid into changes of the shared
 * channel table, and handles copy and paste for the grid and the in-place edit. Messages are
 * filtered first by the control they are aimed at, then by the keys that work across the view.
 * Opening an edit records the channel, the column and the model's text; losing the focus is what
 * commits it, so Return and Escape merely move the focus back to the grid. The grid filter and the
 * typed-key handler act on the grid's cursor cell, which must therefore match the table's current
 * channel.
 */
#include <algorithm>
#include <string>

#include "Inc/CharFilter.h"
#include "channel/CKM31View.h"
#include "channel/CKM31ViewShared.h"
#include "model/ChannelColumns.h"
#include "model/ChannelTable.h"
#include "model/ModelPasses.h"
#include "model/RadioSetup.h"
#include "platform/GridEvent.h"
#include "platform/Host.h"

using namespace ckm31view_shared;

namespace {}  // namespace

// --- Keys, mouse and the in-place edit --------------------------------------------

bool CKM31View::PreTranslateMessage(Msg& msg) {
  if (msg.ctrlId == kEditId) {
    // Edit keys are not consumed here, so F2 and Shift+F9 still reach FilterViewKeys during an
    // edit.
    FilterEditKeys(msg);
  } else if (msg.ctrlId == kGridId && FilterGridMessage(msg)) {
    return true;
  }
  return FilterViewKeys(msg);
}

// The lock is read from the colour painted at the cursor, so a cell must be repainted before a
// change of its state counts here. Column 0 never counts as grey.
bool CKM31View::CellIsGrey() const {
  return grid_.GetCol() != 0 && grid_.GetCellForeColor() == CKmwinGrid::kGrey;
}

bool CKM31View::IsEditing() const { return edit_.IsWindowVisible(); }

void CKM31View::EditCell(int c) {
  const ChannelColumnInfo& info = ChannelColumnAt(c);
  const bool dec = Table()->idDisplayFormat == 1;
  BeginCellEdit(grid_.GetText(), static_cast<FilterMode>(dec ? info.decMode : info.hexMode),
                dec ? info.decLimit : info.hexLimit);
}

bool CKM31View::FilterGridMessage(const Msg& msg) {
  ChannelTable* t = Table();
  // With an edit open the grid filter stays out, so no picker or cell action can start under it.
  if (!t || IsEditing()) return false;
  const int c = static_cast<int>(grid_.GetCol());
  const int r = static_cast<int>(grid_.GetRow());
  const int ch = t->currentChannelIndex;
  if (msg.message == WM_LBUTTONDBLCLK) {
    // This runs before the cursor row is tested, because a double-click on the header rows leaves
    // the cursor wherever it was; the mouse row decides.
    FrozenColumnClick(grid_.GetMouseCol());
    if (grid_.GetMouseRow() < grid_.GetFixedRows()) return true;
  }
  if (r < kFixedRows || CellIsGrey()) return false;
  const CellEdit edit = ChannelColumnAt(c).edit;
  if (msg.message == WM_KEYDOWN) {
    switch (static_cast<unsigned>(msg.wParam)) {
      case VK_RETURN:
        // lParam carries the modifier keys, so only a plain Return acts.
        if (static_cast<unsigned>(msg.lParam) != 0) return false;
        if (c == kColTag && Lcd() == 0) return false;
        if (edit == CellEdit::Edit) {
          EditCell(c);
        } else if (edit == CellEdit::NacPick || edit == CellEdit::TonePick) {
          t->PickTone(ch, c, &picker_);
        }
        RefreshCell(ch, r, c);
        return edit == CellEdit::NacPick || edit == CellEdit::TonePick;
      case VK_SPACE:
        // PriorityStep must come first: it clears a priority held by another channel before
        // CellAction works on this one.
        if (c == kColPri) PriorityStep(ch);
        t->CellAction(ch, c, &picker_);
        RefreshCell(ch, r, c);
        return true;
      case VK_F3:
        if (edit == CellEdit::TonePick) {
          t->RemapDcs(ch, c);
          RefreshCell(ch, r, c);
        }
        return false;
      default:
        return false;
    }
  }
  if (msg.message == WM_LBUTTONDBLCLK) {
    if (c == kColPri) {
      PriorityStep(ch);
      t->CellAction(ch, c, &picker_);
    } else if (c == kColTag && Lcd() == 0) {
    } else if (edit == CellEdit::Edit) {
      EditCell(c);
    } else if (edit == CellEdit::NacPick) {
      // A double-click types into a NacPick cell, while Return opens the picker for it.
      EditCell(c);
    } else if (edit == CellEdit::TonePick) {
      t->PickTone(ch, c, &picker_);
    } else {
      t->CellAction(ch, c, &picker_);
    }
    RefreshCell(ch, r, c);
    return true;
  }
  return false;
}

// Clears the group's priority unless this channel holds it. PriorityToChannel yields a one-based
// number, 0 meaning none: with p = 5 and channel = 7, 5 differs from 8, so the priority is cleared
// and the cell of channel index 4 is repainted. With p = 8 nothing changes here and CellAction
// decides. A number outside the group window is cleared without a repaint.
void CKM31View::PriorityStep(int channel) {
  ChannelTable* t = Table();
  if (!t->IsUsed(channel)) return;
  const int g = t->currentGroup;
  const int p = t->PriorityToChannel(g, t->priority[g]);
  if (p < t->groupWindowFirst || p > t->groupWindowLast) {
    t->priority[g] = 0;
  } else if (p != 0 && p != channel + 1) {
    t->priority[g] = 0;
    RefreshCell(p - 1, RowOfChannel(p - 1), kColPri);
  }
}

bool CKM31View::FilterViewKeys(const Msg& msg) {
  if (msg.message != WM_KEYDOWN || !Table()) return false;
  const unsigned vk = static_cast<unsigned>(msg.wParam);
  const unsigned mods = static_cast<unsigned>(msg.lParam);
  if (vk == VK_F2 && mods == 0) {
    OnNextGroup();
    return false;
  }
  if (vk == VK_F9 && (mods & MOD_SHIFT)) {
    // The order matters: the open edit goes into the model, and the model into the image, before
    // the raw editor runs. The model is reloaded only after an OK, and the masks and the view are
    // refreshed last, from the result.
    FinishCellEdit();
    StoreModelToImage();
    if (hooks_.runFileDataEditor && hooks_.runFileDataEditor()) LoadModelFromImage();
    StoreModelToImage();
    if (hooks_.selectCommandMasks) hooks_.selectCommandMasks();
    RefreshAll();
    return true;
  }
  return false;
}

void CKM31View::FilterEditKeys(const Msg& msg) {
  if (msg.message != WM_KEYDOWN) return;
  if (msg.wParam == VK_RETURN) EndCellEdit();
  if (msg.wParam == VK_ESCAPE) CancelCellEdit();
}

void CKM31View::OnGridKeyPress(GridEvent& e) {
  ChannelTable* t = Table();
  if (!t || GetFocus() != kGridId || (e.shift & MOD_CONTROL) || e.keyAscii == VK_BACK) return;
  const int ch = static_cast<unsigned char>(e.keyAscii);
  const int c = static_cast<int>(grid_.GetCol());
  if (grid_.GetRow() < kFixedRows || (c == kColTag && Lcd() == 0)) return;
  const ChannelColumnInfo& info = ChannelColumnAt(c);
  if (info.edit != CellEdit::Edit && info.edit != CellEdit::NacPick) return;
  // The tag and the two frequency columns accept typing even when grey.
  if (c != kColTag && c != kColRxFreq && c != kColTxFreq && CellIsGrey()) return;
  const bool dec = t->idDisplayFormat == 1;
  const FilterMode mode = static_cast<FilterMode>(dec ? info.decMode : info.hexMode);
  if (FilterByMode(mode, ch) == 0) return;
  BeginCellEdit(std::string(1, static_cast<char>(ch)), mode, dec ? info.decLimit : info.hexLimit);
  // BeginCellEdit selects the whole text, so without this the second key would replace the first.
  // It may also return without opening, hence the test.
  if (IsEditing()) edit_.SetSel(1, 1);  // typing goes on after the first character
}

void CKM31View::BeginCellEdit(std::string text, FilterMode mode, int limit) {
  ChannelTable* t = Table();
  if (!t) return;
  // A leading 0xA0 marks text wrapped in one extra character at each end: five characters lose the
  // first and last and leave the middle three, and a lone 0xA0 becomes empty.
  if (!text.empty() && static_cast<unsigned char>(text[0]) == 0xA0)
    text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
  const int ch = t->currentChannelIndex;
  const int c = static_cast<int>(grid_.GetCol());
  std::string modelText;
  if (!t->GetCellText(ch, c, modelText)) return;
  PlaceOverCurrentCell(edit_, kGridId, grid_);
  edit_.SetMode(mode);
  edit_.SetLimitText(limit);
  if (c == kColTxFreq && t->records[ch].txOff) text = modelText;
  // The base is the model's text, not the text shown, so a typed first character already counts as
  // a change at commit.
  editBase_ = modelText;
  editChannel_ = ch;
  editCol_ = c;
  edit_.SetWindowText(text);
  edit_.ShowWindow(true);
  edit_.SetFocus();
  edit_.SetSel(0, -1);
}

void CKM31View::EndCellEdit() { grid_.SetFocus(); }

void CKM31View::CancelCellEdit() {
  if (GetFocus() != kEditId) return;
  edit_.SetWindowText(editBase_);  // the model's own text: nothing to parse
  grid_.SetFocus();
}

void CKM31View::OnEditKillFocus() {
  ChannelTable* t = Table();
  // Hiding the edit below can move the focus again; committing_ stops a second commit from inside
  // the first.
  if (!t || committing_ || !edit_.IsWindowVisible()) return;
  committing_ = true;
  // The text belongs to the cell the edit was opened on, wherever the
  // cursor or the view went since.
  const int ch = editChannel_ >= 0 ? editChannel_ : t->currentChannelIndex;
  const int c = editChannel_ >= 0 ? editCol_ : static_cast<int>(grid_.GetCol());
  const int r = RowOfChannel(ch);
  editChannel_ = -1;
  const std::string text = edit_.GetWindowText();
  // An untouched (or restored) text is not parsed again: parsing a receive
  // frequency also moves the transmit frequency.
  // A refused text leaves the cell as it was, without a message.
  editRefused_ = text != editBase_ && !t->SetCellText(ch, c, text);
  edit_.ShowWindow(false);
  RefreshCell(ch, r, c);
  committing_ = false;
}

// --- Clipboard -------------------------------------------------------------------

void CKM31View::OnEditCopy() {
  if (GetFocus() == kEditId) {
    int a = 0, b = 0;
    edit_.GetSel(a, b);
    const std::string text = edit_.GetWindowText();
    a = std::clamp(a, 0, static_cast<int>(text.size()));
    // The end is clamped to at least the start: in a four-character text, 1 to 9 becomes 1 to 4
    // and copies three characters. An empty selection leaves the clipboard alone.
    b = std::clamp(b, a, static_cast<int>(text.size()));
    if (b > a) SetClipboardText(text.substr(static_cast<std::size_t>(a), b - a));
    return;
  }
  CopyToClipboard(grid_.GetClip());
}

void CKM31View::OnEditPaste() {
  if (GetFocus() == kEditId) {
    std::string text = ReadClipboardText();
    // Line breaks are dropped for the edit, whereas the grid paste below receives them intact.
    std::erase_if(text, [](char x) { return x == '\r' || x == '\n'; });
    edit_.ReplaceSel(text);
    return;
  }
  PasteToSelection(ReadClipboardText());
}

void CKM31View::CopyToClipboard(const std::string& text) { clipboard_.CopyToClipboard(text); }
std::string CKM31View::ReadClipboardText() { return clipboard_.ReadClipboardText(); }
void CKM31View::PasteToSelection(const std::string& text) { clipboard_.PasteToSelection(text); }
void CKM31View::CopyVisibleColumns(int source, int dest) {
  clipboard_.CopyVisibleColumns(source, dest);
}

#include "Signal/CSelTone.h"

#include <cstdio>

#include "Inc/FixedPitchFont.h"
#include "Inc/HelpRoute.h"
#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"
#include "model/RadioImage.h"
#include "platform/CMSFlexGrid.h"
#include "platform/Host.h"
#include "platform/StringTable.h"

namespace {
constexpr long kTag = 1;
constexpr long kDecode = 2;
constexpr long kEncode = 3;
constexpr int kTagLength = 5;
constexpr int kFirstUserDcs = 106;

constexpr GridColumn kColumns[] = {
    {0, 480, "", "No", SignalCellKind::Number},
    {1, 960, " ", "TAG", SignalCellKind::Text, SignalCellEdit::Typed},
    {2, 960, " ", "Decode", SignalCellKind::Text, SignalCellEdit::Picker},
    {3, 960, " ", "Encode", SignalCellKind::Text, SignalCellEdit::Picker},
};

GridLayout SelToneLayout() {
  GridLayout l;
  l.gridId = IDC_SEL_TONE_GRID;
  l.editId = IDC_SEL_TONE_EDIT;
  l.dataRows = SelTones::kCount;
  l.columns = kColumns;
  l.screenHelp = HelpContextOf(IDD_SEL_TONE);
  l.helpBase = 444;
  l.helpCap = kEncode;
  l.editLimit = kTagLength;
  return l;
}
}  // namespace

CSelTone::CSelTone(unsigned captionId)
    : SignalGridHost(IDD_SEL_TONE), cells_(*this, *this, SelToneLayout()) {
  if (captionId) SetTitle(LoadStr(captionId));
}

void CSelTone::SetTableIndex(int index) {
  tableIndex_ = index;
  tones_.tableIndex = index;
}

bool CSelTone::OnInitDialog() {
  PropertyPage::OnInitDialog();
  tones_.tableIndex = tableIndex_;
  tones_.LoadFromImage(RadioImage);
  userDcs_.LoadFromImage(RadioImage);
  if (FixedPitchFont.face.empty()) CreateFixedPitchFont();
  SetWindowFont(FixedPitchFont);
  cells_.Attach();
  Item(IDC_SEL_TONE_GRID).SetFont(FixedPitchFont);
  cells_.Editor().SetFont(FixedPitchFont);
  return true;
}

// --- The cells ---------------------------------------------------------------------

std::string CSelTone::EntryLabel(int entry) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", entry + 1);
  return buf;
}

std::string CSelTone::CodeText(int kind, int code, const NonStdDcs& user, bool handheld) {
  if (kind == SelTone::kCtcss) {
    const char* text = VocabText(VocabCtcssTones, code);
    return std::string("C-") + (text ? text : "");
  }
  if (kind == SelTone::kDcs) {
    if (code >= kFirstUserDcs && code < kFirstUserDcs + NonStdDcs::kCount) {
      const NonStdDcs::Entry& e = user.entries[code - kFirstUserDcs];
      return "D-" + (handheld ? e.handheldCode : e.code);
    }
    const char* text = VocabText(VocabDcsCodes, code);
    return std::string("D-") + (text ? text : "") + "  ";
  }
  return "-------";
}

CellValue CSelTone::CellOf(int entry, int column) {
  const SelTone& t = tones_.entries[entry];
  if (column == kTag) {
    std::string name;
    t.GetNameText(name);
    return {0, name};
  }
  const bool handheld = IsHandheldLayout();
  if (column == kDecode)
    return {t.decodeKind, CodeText(t.decodeKind, t.decodeCode, userDcs_, handheld)};
  return {t.encodeKind, CodeText(t.encodeKind, t.encodeCode, userDcs_, handheld)};
}

bool CSelTone::CanType(int entry, int column) {
  std::string text;
  return tones_.GetCellText(entry, column, text);
}

void CSelTone::SetCellText(int entry, int column, const std::string& text) {
  tones_.SetCellText(entry, column, text);
}

void CSelTone::CellAction(int entry, int column) { tones_.CellAction(entry, column); }

void CSelTone::PickCode(long column) {
  tones_.PickCode(cells_.CurrentEntry(), static_cast<int>(column));
  cells_.WriteCurrentCell();
}

// --- Keys ------------------------------------------------------------------------------

// Enter edits the tag and picks a code; it never reaches the sheet's OK
// from a value column.
bool CSelTone::OnGridEnter(long column) {
  if (column == kTag) {
    cells_.OpenCellEditor(cells_.Grid().GetText());
    return true;
  }
  if (column == kDecode || column == kEncode) {
    PickCode(column);
    return true;
  }
  return false;
}

bool CSelTone::OnGridSpace(long column) {
  cells_.DefaultSpace(column);
  return column == kDecode || column == kEncode;
}

bool CSelTone::OnGridDoubleClick(long column) {
  if (column == kTag) {
    cells_.OpenCellEditor(cells_.Grid().GetText());
  } else if (column == kDecode || column == kEncode) {
    PickCode(column);
    return true;
  } else {
    cells_.DefaultSpace(column);
  }
  return false;
}

bool CSelTone::OnGridArrowKey(unsigned vk) {
  CMSFlexGrid& g = cells_.Grid();
  const long row = g.GetRow(), col = g.GetCol();
  switch (vk) {
    case VK_RIGHT:
      if (col < kEncode) g.SetCol(col + 1);
      return true;
    case VK_LEFT:
      if (col > kTag) g.SetCol(col - 1);
      return true;
    case VK_UP:
      if (row > SignalGrid::kFixedRows) g.SetRow(row - 1);
      cells_.OnGridSelChange();
      return true;
    case VK_DOWN:
      if (row < cells_.LastRow()) g.SetRow(row + 1);
      cells_.OnGridSelChange();
      return true;
    default:
      return false;
  }
}

void CSelTone::OnOK() {
  tones_.StoreToImage(RadioImage);
  PropertyPage::OnOK();
}

bool CSelTone::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : HelpContextOf(IDD_SEL_TONE));
  return true;
}

unsigned CSelTone::GetHelpContext() { return cells_.GetHelpContext(); }

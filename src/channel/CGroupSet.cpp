#include "channel/CGroupSet.h"

#include <cstdio>

#include "Inc/CPtSheetS.h"
#include "Inc/FixedPitchFont.h"
#include "channel/AllottedChannelRead.h"
#include "channel/GroupAllocation.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/OptionState.h"
#include "model/RadioSetup.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

const char* const CGroupSet::kScanTexts[kScanModes] = {"None    ", "VTS     ", "SCAN    ",
                                                       "SCAN VTS"};

namespace {
constexpr int kTagLength = 12;  // group tag characters

int Row(int id, int first) { return id >= first && id < first + kGroupRows ? id - first : -1; }
bool HasDisplay() { return TheRadioSetup && TheRadioSetup->lcdType != 0; }
unsigned UnitCode() { return TheOptionState ? TheOptionState->unitCode : 0; }
unsigned UnitVariant() { return TheOptionState ? TheOptionState->unitVariant : 0; }
}  // namespace

namespace {
std::vector<FieldBinding<ChannelTable>> TagRows(const int& pageIndex) {
  std::vector<FieldBinding<ChannelTable>> rows;
  for (int i = 0; i < kGroupRows; ++i) {
    const FieldRef<ChannelTable, std::string> tag{
        [&pageIndex, i](const ChannelTable& t) {
          const int g = 16 * pageIndex + i;
          return g < t.groupCount ? t.groupTags[g] : std::string();
        },
        [&pageIndex, i](ChannelTable& t, std::string text) {
          t.groupTags[16 * pageIndex + i] = std::move(text);
        }};
    rows.push_back(bind::Text(kGroupTagFirst + i, tag, kTagLength));
  }
  return rows;
}
}  // namespace

CGroupSet::CGroupSet()
    : PropertyPage(kGroupSetTemplate), tags_(*TheChannelTable, TagRows(pageIndex_)) {}

void CGroupSet::SetPageIndex(int index) {
  pageIndex_ = index == 1 ? 1 : 0;
  SetTitle(LoadStr(kGroupPageCaptionFirst + static_cast<unsigned>(pageIndex_)));
}

std::string CGroupSet::GroupLabel(int g) {
  char label[32];
  const int n = g + 1;
  if (n <= 9)
    std::snprintf(label, sizeof label, "Grp &%d    ", n);
  else if (n <= 16)
    std::snprintf(label, sizeof label, "Grp %d(&%c)", n, 'A' + n - 10);
  else if (n <= 26)
    std::snprintf(label, sizeof label, "Grp %d&%d   ", n / 10, n % 10);
  else
    std::snprintf(label, sizeof label, "Grp %d(&%c)", n, 'A' + n - 27);
  return label;
}

bool CGroupSet::OnInitDialog() {
  PropertyPage::OnInitDialog();
  ChannelTable& t = *TheChannelTable;
  const bool display = HasDisplay();
  tags_.Attach(*this);
  tags_.ShowAll();
  for (int i = 0; i < kGroupRows; ++i) {
    const int g = GroupOf(i);
    const bool exists = g < t.groupCount;
    SetDlgItemText(kGroupLabelFirst + i, GroupLabel(g));
    Item(kGroupLabelFirst + i).SetFont(FixedPitchFont);
    EnableItem(kGroupLabelFirst + i, display);

    CTypedEdit& count = counts_[i];
    count.Subclass(*this, kGroupCountFirst + i);
    count.SetFont(FixedPitchFont);
    count.SetCharClass(2);
    count.SetMaxLength(3);
    ShowCount(i);
    count.SetEditState(exists);

    CTypedEdit& tag = *tags_.Entry(kGroupTagFirst + i);
    tag.SetFont(FixedPitchFont);
    tag.SetEditState(exists && display);
    tag.EnableWindow(exists && display);

    scans_[i].Subclass(*this, kGroupScanFirst + i);
    scans_[i].SetFont(FixedPitchFont);
    if (exists)
      FillScan(i);
    else
      scans_[i].EnableWindow(false);
    count.EnableWindow(exists);
    savedCounts_[i] = t.groupCounts[g];
  }
  savedGroup_ = t.currentGroup;
  return true;
}

void CGroupSet::ShowCount(int row) {
  char text[8];
  std::snprintf(text, sizeof text, "%3.3d", TheChannelTable->groupCounts[GroupOf(row)]);
  counts_[row].SetWindowText(text);
  counts_[row].ClearChanged();
}

void CGroupSet::FillScan(int row) {
  ChannelTable& t = *TheChannelTable;
  const int g = GroupOf(row);
  const unsigned unit = UnitCode();
  const bool hasChannels = t.groupCounts[g] != 0;
  if (!hasChannels) t.groupScanMode[g] = 0;
  if ((t.groupScanMode[g] & 1) && unit != 4 && unit != 6) t.groupScanMode[g] &= ~1u;
  CEnterCombo& list = scans_[row];
  list.ResetContent();
  list.AddString(kScanTexts[0]);
  if ((unit == 4 && UnitVariant() == 1) || unit == 6) list.AddString(kScanTexts[1]);
  if (hasChannels) {
    list.AddString(kScanTexts[2]);
    if (unit == 4) list.AddString(kScanTexts[3]);
  }
  const int at = list.FindStringExact(-1, kScanTexts[t.groupScanMode[g] & 3]);
  list.SetCurSel(at >= 0 ? at : 0);
  list.EnableWindow(hasChannels);
}

void CGroupSet::CommitCount(int row) {
  CTypedEdit& edit = counts_[row];
  if (!edit.IsChanged()) return;
  const CountCommit result = CommitGroupCount(*TheChannelTable, GroupOf(row), edit.GetWindowText());
  ShowCount(row);
  DataModified = 1;
  FillScan(row);
  if (result == CountCommit::TooMany) {
    GotoDlgCtrl(kGroupCountFirst + row);
    ShowMessageBox(LoadStr(kTooManyChannels), MB_OK | MB_ICONSTOP);
  }
}

void CGroupSet::CommitScan(int row) {
  const int sel = scans_[row].GetCurSel();
  if (sel < 0) return;
  const std::string text = scans_[row].GetLBText(sel);
  for (int m = 0; m < kScanModes; ++m) {
    if (text != kScanTexts[m]) continue;
    TheChannelTable->groupScanMode[GroupOf(row)] = static_cast<std::uint8_t>(m);
    DataModified = 1;
  }
}

void CGroupSet::ShowPrompt(unsigned id) {
  if (auto* sheet = dynamic_cast<CPtSheetS*>(GetParent())) sheet->ShowPrompt(id);
}

bool CGroupSet::OnCommand(int id, unsigned code) {
  if (const int r = Row(id, kGroupCountFirst); r >= 0) {
    if (code == EN_SETFOCUS) ShowPrompt(static_cast<unsigned>(id));
    if (code == EN_KILLFOCUS) CommitCount(r);
    return true;
  }
  if (Row(id, kGroupTagFirst) >= 0) {
    if (code == EN_SETFOCUS) ShowPrompt(static_cast<unsigned>(id));
    return true;
  }
  if (const int r = Row(id, kGroupScanFirst); r >= 0) {
    if (code == CBN_SETFOCUS) ShowPrompt(static_cast<unsigned>(id));
    if (code == CBN_SELCHANGE) CommitScan(r);
    return true;
  }
  return PropertyPage::OnCommand(id, code);
}

bool CGroupSet::PreTranslateMessage(Msg& msg) {
  const int focus = GetFocus();
  const int countRow = Row(focus, kGroupCountFirst), tagRow = Row(focus, kGroupTagFirst);
  // Group tags are stored as raw bytes of 0x20-0x7F: a byte above ends
  // the tag in the radio, so such characters are not taken.
  if (tagRow >= 0 && msg.message == WM_CHAR && msg.wParam >= 0x80) return true;
  if (countRow >= 0 || tagRow >= 0) {
    const bool enter = msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN;
    if (enter || msg.message == WM_LBUTTONDBLCLK) {
      if (countRow >= 0) CommitCount(countRow);
      return true;  // the framework has applied a tag
    }
    // Esc never closes the sheet from a field: the field has restored its
    // text if it was being edited, and the other rows' edits stay.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) return true;
  }
  return PropertyPage::PreTranslateMessage(msg);
}

void CGroupSet::OnOK() {
  ChannelTable& t = *TheChannelTable;
  const int oldUsed = t.usedTotal;
  const int used = MovePriorities(t, 16 * pageIndex_, savedCounts_);
  if (used > oldUsed) ReadAllottedChannels(t, oldUsed, used, GetParent());
  for (int i = 0; i < kGroupRows; ++i) savedCounts_[i] = t.groupCounts[GroupOf(i)];
  StoreModelToImage();
  LoadModelFromImage();
  TheChannelTable->UpdateGroupWindow();
  PropertyPage::OnOK();
}

void CGroupSet::OnCancel() {
  LoadModelFromImage();
  TheChannelTable->currentGroup = savedGroup_;
  TheChannelTable->UpdateGroupWindow();
  PropertyPage::OnCancel();
}

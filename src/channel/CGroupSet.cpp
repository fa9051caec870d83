/*
 * Edits the channel counts, tags and scan modes of 16 groups straight in the shared channel table,
 * so changes are in the table before OK. A count is committed when its field loses the focus or
 * Enter is pressed, and this refills the row's scan list, whose choices depend on the group having
 * channels. OK settles the channel moves and passes the model through the image, while Cancel
 * reloads the model from the image to drop the edits. SetPageIndex must come before OnInitDialog,
 * which fills the rows from pageIndex_.
 */
#include "channel/CGroupSet.h"

#include <cstdio>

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

namespace {
constexpr int kTagLength = 12;  // group tag characters

// Turns a control id into its row by distance from the first id of its kind, or -1 when the id
// lies outside the 16 rows.
int Row(int id, int first) {
  return id >= first && id < first + CGroupSet::kRows ? id - first : -1;
}
bool HasDisplay() { return TheRadioSetup && TheRadioSetup->lcdType != 0; }
unsigned UnitCode() { return TheOptionState ? TheOptionState->unitCode : 0; }
unsigned UnitVariant() { return TheOptionState ? TheOptionState->unitVariant : 0; }
}  // namespace

namespace {
// Per group: its label, its count field (applied by the page) and its tag.
std::vector<FieldBinding<ChannelTable>> GroupRows(const int& pageIndex) {
  // The lambdas hold pageIndex by reference, because the table is built in the constructor, before
  // SetPageIndex picks the page. The row i is held by value, as the loop variable is gone when
  // they run.
  std::vector<FieldBinding<ChannelTable>> rows;
  for (int i = 0; i < CGroupSet::kRows; ++i) {
    const auto exists = [&pageIndex, i](const ChannelTable& t) {
      return 16 * pageIndex + i < t.groupCount;
    };
    rows.push_back(
        bind::Label<ChannelTable>(IDC_GROUP_LABEL_FIRST + i, [&pageIndex, i](const ChannelTable&) {
          return CGroupSet::GroupLabel(16 * pageIndex + i);
        }).EnabledWhen([](const ChannelTable&) { return HasDisplay(); }));
    // Bound just for its enabled state; ShowCount writes the text and CommitCount reads it.
    rows.push_back(bind::Label<ChannelTable>(IDC_GROUP_COUNT_FIRST + i).EnabledWhen(exists));
    const FieldRef<ChannelTable, std::string> tag{
        [&pageIndex, i](const ChannelTable& t) {
          const int g = 16 * pageIndex + i;
          // Rows past the last group show an empty tag instead of reading groupTags beyond
          // groupCount.
          return g < t.groupCount ? t.groupTags[g] : std::string();
        },
        [&pageIndex, i](ChannelTable& t, std::string text) {
          t.groupTags[16 * pageIndex + i] = std::move(text);
        }};
    rows.push_back(
        bind::Text(IDC_GROUP_TAG_FIRST + i, tag, kTagLength)
            .EnabledWhen([exists](const ChannelTable& t) { return exists(t) && HasDisplay(); }));
  }
  return rows;
}
}  // namespace

CGroupSet::CGroupSet()
    : HSettingsPage(IDD_GROUP_SET), fields_(*TheChannelTable, GroupRows(pageIndex_)) {}

void CGroupSet::SetPageIndex(int index) {
  pageIndex_ = index == 1 ? 1 : 0;
  SetTitle(LoadStr(IDS_GROUP_PAGE_FIRST + static_cast<unsigned>(pageIndex_)));
}

std::string CGroupSet::GroupLabel(int g) {
  char label[32];
  // The & marks the access key, which must differ between the 16 rows of a page. Page 0 uses 1-9
  // and A-G (group 10 gives "Grp 10(&A)"). Page 1 uses the last digit for 17-26 (group 17 gives
  // "Grp 1&7") and A-F for 27-32. The trailing blanks keep the labels equally wide in the fixed
  // font.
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
  HSettingsPage::OnInitDialog();
  ChannelTable& t = *TheChannelTable;
  Bind(fields_);
  for (int i = 0; i < CGroupSet::kRows; ++i) {
    const int g = GroupOf(i);
    const bool exists = g < t.groupCount;
    Item(IDC_GROUP_LABEL_FIRST + i).SetFont(FixedPitchFont);

    CTypedEdit& count = counts_[i];
    count.Subclass(*this, IDC_GROUP_COUNT_FIRST + i);
    count.SetFont(FixedPitchFont);
    count.SetCharClass(CharClass::SignedInt);
    count.SetMaxLength(3);
    ShowCount(i);

    fields_.Entry(IDC_GROUP_TAG_FIRST + i)->SetFont(FixedPitchFont);

    scans_[i].Subclass(*this, IDC_GROUP_SCAN_FIRST + i);
    scans_[i].SetFont(FixedPitchFont);
    if (exists)
      FillScan(i);
    else
      scans_[i].EnableWindow(false);
    // Kept as the starting point from which OnOK works out how the counts have moved.
    savedCounts_[i] = t.groupCounts[g];
  }
  fields_.ShowAll();  // labels, tags, and which groups can be edited
  savedGroup_ = t.currentGroup;
  return true;
}

void CGroupSet::ShowCount(int row) {
  char text[8];
  // Three digits with leading zeros, so 7 shows as "007". Clearing the changed mark afterwards
  // keeps the next focus loss from committing this text as an edit.
  std::snprintf(text, sizeof text, "%3.3d", TheChannelTable->groupCounts[GroupOf(row)]);
  counts_[row].SetWindowText(text);
  counts_[row].ClearChanged();
}

void CGroupSet::FillScan(int row) {
  ChannelTable& t = *TheChannelTable;
  const int g = GroupOf(row);
  const unsigned unit = UnitCode();
  const bool hasChannels = t.groupCounts[g] != 0;
  // A group without channels cannot keep a scan mode, so the table itself is reset, not just the
  // list.
  if (!hasChannels) t.groupScanMode[g] = 0;
  // Bit 0 of the mode is kept for units 4 and 6 alone; on others mode 3 becomes 2 and mode 1
  // becomes 0.
  if ((t.groupScanMode[g] & 1) && unit != 4 && unit != 6) t.groupScanMode[g] &= 0xFEu;
  CEnterCombo& list = scans_[row];
  list.ResetContent();
  list.AddString(kScanTexts[0]);
  if ((unit == 4 && UnitVariant() == 1) || unit == 6) list.AddString(kScanTexts[1]);
  if (hasChannels) {
    list.AddString(kScanTexts[2]);
    if (unit == 4) list.AddString(kScanTexts[3]);
  }
  // The mode is looked up by its text because the list leaves out modes the unit lacks. If the
  // text is not in the list, the first entry is selected.
  const int at = list.FindStringExact(-1, kScanTexts[t.groupScanMode[g] & 3]);
  list.SetCurSel(at >= 0 ? at : 0);
  list.EnableWindow(hasChannels);
}

void CGroupSet::CommitCount(int row) {
  CTypedEdit& edit = counts_[row];
  // Enter and the loss of focus both lead here; the changed mark lets the first one commit and the
  // second do nothing.
  if (!edit.IsChanged()) return;
  const CountCommit result = CommitGroupCount(*TheChannelTable, GroupOf(row), edit.GetWindowText());
  ShowCount(row);
  DataModified = 1;
  FillScan(row);
  // ShowCount has already cleared the changed mark, so the focus changes made here and by the
  // message box do not commit the count again.
  if (result == CountCommit::TooMany) {
    GotoDlgCtrl(IDC_GROUP_COUNT_FIRST + row);
    ShowMessageBox(LoadStr(IDS_TOO_MANY_CHANNELS), MB_OK | MB_ICONSTOP);
  }
}

void CGroupSet::CommitScan(int row) {
  const int sel = scans_[row].GetCurSel();
  if (sel < 0) return;
  const std::string text = scans_[row].GetLBText(sel);
  // A list position is not a mode number: for unit 4 with a variant other than 1, position 1 holds
  // mode 2. The text is therefore matched against the full table.
  for (int m = 0; m < kScanModes; ++m) {
    if (text != kScanTexts[m]) continue;
    TheChannelTable->groupScanMode[GroupOf(row)] = static_cast<std::uint8_t>(m);
    DataModified = 1;
  }
}

bool CGroupSet::OnCommand(int id, unsigned code) {
  if (const int r = Row(id, IDC_GROUP_COUNT_FIRST); r >= 0) {
    if (code == EN_KILLFOCUS) CommitCount(r);
    return true;
  }
  if (Row(id, IDC_GROUP_TAG_FIRST) >= 0) return true;
  if (const int r = Row(id, IDC_GROUP_SCAN_FIRST); r >= 0) {
    if (code == CBN_SELCHANGE) CommitScan(r);
    return true;
  }
  return HSettingsPage::OnCommand(id, code);
}

bool CGroupSet::PreTranslateMessage(Msg& msg) {
  // Group tags are stored as raw bytes of 0x20-0x7F: a byte above ends
  // the tag in the radio, so such characters are not taken.
  const int focus = GetFocus();
  if (Row(focus, IDC_GROUP_TAG_FIRST) >= 0 && msg.message == WM_CHAR && msg.wParam >= 0x80)
    return true;
  // Esc never closes the sheet from a count or tag field: the field has
  // restored its text if it was being edited, and the other rows' edits stay.
  if ((Row(focus, IDC_GROUP_COUNT_FIRST) >= 0 || Row(focus, IDC_GROUP_TAG_FIRST) >= 0) &&
      msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
    return true;
  return HSettingsPage::PreTranslateMessage(msg);
}

void CGroupSet::OnEntryEnter(int id) {
  if (const int r = Row(id, IDC_GROUP_COUNT_FIRST); r >= 0) CommitCount(r);
}

void CGroupSet::OnOK() {
  ChannelTable& t = *TheChannelTable;
  const int oldUsed = t.usedTotal;
  // Must run while savedCounts_ still holds the counts from before the edits. If the used total
  // has grown, the channels between the old and new totals are then read.
  const int used = MovePriorities(t, 16 * pageIndex_, savedCounts_);
  if (used > oldUsed) ReadAllottedChannels(t, oldUsed, used, GetParent());
  // A further OK on the open page must measure from the counts just applied.
  for (int i = 0; i < CGroupSet::kRows; ++i) savedCounts_[i] = t.groupCounts[GroupOf(i)];
  StoreModelToImage();
  LoadModelFromImage();
  TheChannelTable->UpdateGroupWindow();
  HSettingsPage::OnOK();
}

void CGroupSet::OnCancel() {
  // The edits went straight into the table, so they are undone by decoding the image again; the
  // current group is put back afterwards.
  LoadModelFromImage();
  TheChannelTable->currentGroup = savedGroup_;
  TheChannelTable->UpdateGroupWindow();
  HSettingsPage::OnCancel();
}

/*
 * Edits one P25 system record through seven ID fields and four two-way lists. The record is read
 * from the radio image when the page opens, changed as fields are left or choices made, written
 * back on OK and released on destruction. Field 0 is the source ID, 1 to 3 are the encoding IDs
 * and 4 to 6 the decoding IDs; this numbering links edits, control IDs, record members and the
 * rules on duplicates. IdValue and Option dereference the record, so they may run only while it
 * exists.
 */
#include "channel/CP25GroupSID.h"

#include "Inc/FixedPitchFont.h"
#include "channel/P25IdText.h"
#include "dialogs/405_p25.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "platform/Host.h"
#include "platform/StringTable.h"

namespace {
// The STUN, REVIVE and KILL identities exist in edition K only.
std::vector<FieldBinding<CP25GroupSID>> EditionKRows() {
  const auto editionK = [](const CP25GroupSID&) { return EditionK == 3; };
  std::vector<FieldBinding<CP25GroupSID>> rows;
  // The six edits and their labels are addressed by offset, so both runs of control IDs must be
  // consecutive and in the same order.
  for (int k = 0; k < 6; ++k)
    rows.push_back(bind::Label<CP25GroupSID>(IDC_P25_STUN_SID + k)
                       .EnabledWhen(editionK)
                       .ShownWhen(editionK)
                       .WithLabel(IDC_P25_STUN_SID_LABEL + k));
  for (int id : {IDC_P25_ENCODING_GROUP, IDC_P25_DECODING_GROUP})
    rows.push_back(bind::Label<CP25GroupSID>(id).EnabledWhen(editionK).ShownWhen(editionK));
  return rows;
}

constexpr int kListIds[CP25GroupSID::kLists] = {IDC_P25_RSSI_MID, IDC_P25_RSSI_LOW,
                                                IDC_P25_PAGING_BELL, IDC_P25_CALLER_ID};
}  // namespace

CP25GroupSID::CP25GroupSID(unsigned captionId)
    : HSettingsPage(IDD_P25_GLOBAL), editionK_(*this, EditionKRows()) {
  if (captionId) SetTitle(LoadStr(captionId));
}

CP25GroupSID::~CP25GroupSID() = default;

int CP25GroupSID::IdControl(int field) {
  // Field 1 is the first STUN control and field 6 lies five IDs after it, matching the member
  // order in IdValue.
  return field == 0 ? IDC_P25_SOURCE_ID : IDC_P25_STUN_SID + field - 1;
}

std::int32_t& CP25GroupSID::IdValue(int field) {
  P25SystemRecord& r = *record_;
  std::int32_t* values[kIdFields] = {&r.sourceId,        &r.stunEncodingSid, &r.reviveEncodingSid,
                                     &r.killEncodingSid, &r.stunDecodingId,  &r.reviveDecodingId,
                                     &r.killDecodingId};
  return *values[field];
}

std::uint8_t& CP25GroupSID::Option(int list) {
  P25SystemRecord& r = *record_;
  std::uint8_t* options[kLists] = {&r.rssiBeepMid, &r.rssiBeepLow, &r.pagingBell, &r.callerId};
  return *options[list];
}

bool CP25GroupSID::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  // The record must be loaded before the loops below, since ShowId and ShowOption read from it.
  record_ = std::make_unique<P25SystemRecord>();
  record_->LoadFromImage(RadioImage);
  const int format = P25IdFormat();
  for (int f = 0; f < kIdFields; ++f) {
    CTypedEdit& edit = ids_[f];
    edit.Subclass(*this, IdControl(f));
    edit.SetFont(FixedPitchFont);
    edit.SetCharClass(format == 1 ? CharClass::Digits : CharClass::Hex);
    edit.SetMaxLength(format == 1 ? 7 : 6);
    edit.SetLimitText(format == 1 ? 7 : 6);
    ShowId(f);
  }
  Bind(editionK_);
  editionK_.ShowAll();
  for (int l = 0; l < kLists; ++l) {
    lists_[l].Subclass(*this, kListIds[l]);
    lists_[l].ResetContent();
    for (int v = 0; v < 2; ++v) lists_[l].AddString(VocabText(VocabDisableEnable, v));
    ShowOption(l);
  }
  return true;
}

void CP25GroupSID::ShowId(int field) {
  ids_[field].SetWindowText(FormatP25Id(IdValue(field), P25IdFormat()));
}

void CP25GroupSID::ShowOption(int list) { lists_[list].SetCurSel(Option(list)); }

// Tells whether an ID may be stored without clashing. The source ID must differ from the encoding
// IDs, which must also differ from one another; decoding IDs are compared only among themselves.
// Zero may repeat in fields 1 to 6. With source ID 5, an encoding ID of 5 is refused, but a
// decoding ID of 5 passes if no other decoding field holds it.
bool CP25GroupSID::Accepts(int field, long value) {
  if (field == 0) {
    for (int k = 1; k <= 3; ++k)
      if (IdValue(k) == value) return false;
    return true;
  }
  if (value == 0) return true;
  if (field <= 3) {
    if (value == IdValue(0)) return false;
    for (int k = 1; k <= 3; ++k)
      if (k != field && IdValue(k) == value) return false;
    return true;
  }
  for (int k = 4; k <= 6; ++k)
    if (k != field && IdValue(k) == value) return false;
  return true;
}

void CP25GroupSID::CommitId(int field) {
  CTypedEdit& edit = ids_[field];
  if (!edit.IsChanged()) return;
  // Clearing the mark first keeps Enter followed by a loss of focus from committing the same text
  // twice.
  edit.ClearChanged();
  long value = ParseP25Id(edit.GetWindowText(), P25IdFormat());
  const long low = field == 0 ? 1 : 0;
  // Limits apply before the duplicate test, so the number tested is the one that would be stored:
  // 0 typed as source ID becomes 1 and is refused if an encoding ID is already 1.
  if (value < low) value = low;
  if (value > kP25IdMax) value = kP25IdMax;
  if (Accepts(field, value)) IdValue(field) = static_cast<std::int32_t>(value);
  DataModified = 1;
  // Showing the record's value again brings back the old ID after a refusal and the limited,
  // formatted one otherwise.
  ShowId(field);
}

bool CP25GroupSID::OnCommand(int id, unsigned code) {
  for (int f = 0; f < kIdFields; ++f) {
    if (id != IdControl(f)) continue;
    if (code == EN_KILLFOCUS) CommitId(f);
    return true;
  }
  for (int l = 0; l < kLists; ++l) {
    if (id != kListIds[l]) continue;
    if (code == CBN_SELCHANGE) {
      const int sel = lists_[l].GetCurSel();
      // The list position is the stored value, 0 or 1. Without the test, a position of -1 would be
      // stored as 255.
      if (sel >= 0) Option(l) = static_cast<std::uint8_t>(sel);
      ShowOption(l);
    }
    return true;
  }
  return HSettingsPage::OnCommand(id, code);
}

// Commits on Enter, when the field keeps the focus and sends no EN_KILLFOCUS.
void CP25GroupSID::OnEntryEnter(int id) {
  for (int f = 0; f < kIdFields; ++f)
    if (id == IdControl(f)) CommitId(f);
}

void CP25GroupSID::OnOK() {
  // There is no record before the page has been initialised or after it is destroyed; the image is
  // then left as it is.
  if (record_) record_->StoreToImage(RadioImage);
  HSettingsPage::OnOK();
}

unsigned CP25GroupSID::GetHelpContext() {
  const int focus = GetFocus();
  if (focus == IDC_P25_SOURCE_ID) return 0;
  for (int id : kListIds)
    if (focus == id) return 0;
  return CP25GroupSID::kHelpContext;
}

bool CP25GroupSID::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : CP25GroupSID::kHelpContext);
  return HSettingsPage::OnHelpInfo(info);
}

void CP25GroupSID::OnDestroy() {
  record_.reset();
  HSettingsPage::OnDestroy();
}

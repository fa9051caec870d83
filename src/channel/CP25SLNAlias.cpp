/*
 * Lets the user view and edit sixteen rows of a number and an alias kept in RadioImage.
 * OnInitDialog copies both out of the image into sln_ and alias_ and fills the edits; OnOK writes
 * the edits' text back. In between, OnCommand turns focus changes on a number into OnSlnFocus and
 * LeaveSln, which open the row, check it and close it again, while PreTranslateMessage makes Enter
 * step through the fields. marked_ flags a row that must be checked even if nothing was typed, and
 * busy_ switches the check off.
 */
#include "channel/CP25SLNAlias.h"

#include <cctype>
#include <cstdio>

#include "Inc/FixedPitchFont.h"
#include "Inc/PasteGuard.h"
#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/OtarAccessors.h"
#include "model/RadioImage.h"
#include "platform/MessageBox.h"
#include "platform/PropertySheet.h"
#include "platform/StringTable.h"

namespace {
constexpr int kAliasArea = 1552;  // settings area, mobile offset

// Aliases lie back to back, six bytes each with no terminator: alias 2 starts at 1552 + 12 = 1564
// before FieldOffset is applied.
int AliasOffset(int n) {
  return FieldOffset(Area::Settings, kAliasArea + CP25SLNAlias::kAliasLength * n);
}
int SlnRow(int id) {
  return id >= IDC_SLN_FIRST && id < IDC_SLN_FIRST + CP25SLNAlias::kRows ? id - IDC_SLN_FIRST : -1;
}
int AliasRow(int id) {
  return id >= IDC_ALIAS_FIRST && id < IDC_ALIAS_FIRST + CP25SLNAlias::kRows ? id - IDC_ALIAS_FIRST
                                                                             : -1;
}
}  // namespace

CP25SLNAlias::CP25SLNAlias(unsigned captionId) : HSettingsPage(IDD_SLN_ALIAS) {
  if (captionId) SetTitle(LoadStr(captionId));
}

// The value is stored even when the result is false, so callers that ignore the result still get a
// number: "5000" gives 5000 and false. Text without a leading digit, the empty string included,
// reads as 0 and passes.
bool CP25SLNAlias::ReadSln(const std::string& text, std::int32_t& value) {
  if (text == "Blank" || text == "-----") {
    value = 0;
    return true;
  }
  long v = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    v = v * 10 + (c - '0');
    // Tested after each digit, so v cannot pass 999999 however long the text is: "1234567" stops
    // at 123456.
    if (v > 99999) break;  // far out of range already
  }
  value = static_cast<std::int32_t>(v);
  return v >= 0 && v <= kMaxSln;
}

bool CP25SLNAlias::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  for (int n = 0; n < CP25SLNAlias::kRows; ++n) {
    sln_[n] = static_cast<std::int32_t>(fgetSln(RadioImage, n));
    // The raw radio codes are kept, not the converted text, so that ShownAlias can rebuild what
    // was displayed and OnOK can tell an edited alias from an untouched one.
    for (int k = 0; k < kAliasLength; ++k)
      alias_[kAliasLength * n + k] = RadioImage[AliasOffset(n) + k];
    char label[16];
    std::snprintf(label, sizeof label, "KLN #%02d", n + 1);
    SetDlgItemText(IDC_SLN_LABEL_FIRST + n, label);

    CTypedEdit& sln = slnEdits_[n];
    sln.Subclass(*this, IDC_SLN_FIRST + n);
    sln.SetFont(FixedPitchFont);
    sln.SetCharClass(CharClass::UnsignedInt);
    // Four digits still admit 4096 to 9999, which ReadSln refuses when the field is left.
    sln.SetMaxLength(4);
    sln.SetSelectAll(0);
    sln.SetStateReadOnly();
    ShowSln(n);

    CTypedEdit& alias = aliasEdits_[n];
    alias.Subclass(*this, IDC_ALIAS_FIRST + n);
    alias.SetFont(FixedPitchFont);
    alias.SetCharClass(CharClass::Printable);
    alias.SetMaxLength(kAliasLength);
    alias.SetSelectAll(0);
    alias.SetStateReadOnly();
    alias.SetWindowText(ShownAlias(n));
  }
  firstFocusDone_ = false;
  // OnCancel leaves this set; without the reset LeaveSln would return at once on a page that is
  // initialised again.
  busy_ = false;
  for (bool& m : marked_) m = false;
  return true;
}

std::string CP25SLNAlias::ShownAlias(int n) const {
  std::string text;
  for (int k = 0; k < kAliasLength; ++k)
    text += static_cast<char>(RadioCharToPc(alias_[kAliasLength * n + k]));
  return text;
}

void CP25SLNAlias::ShowSln(int n) {
  slnEdits_[n].SetWindowText(sln_[n] == 0 ? "Blank" : std::to_string(sln_[n]));
}

// The first focus on a number after initialisation is passed on to the first alias, so opening the
// page does not open a number for editing.
void CP25SLNAlias::OnSlnFocus(int n) {
  if (!firstFocusDone_) {
    firstFocusDone_ = true;
    GotoDlgCtrl(IDC_ALIAS_FIRST);
    return;
  }
  CTypedEdit& edit = slnEdits_[n];
  std::int32_t value = 0;
  ReadSln(edit.GetWindowText(), value);
  edit.SetWindowText(std::to_string(value));
  edit.SetSel(0, -1);
  // Only a number that reads 0 is opened. The mark makes LeaveSln handle the row even when nothing
  // was typed, which turns the "0" shown here back into "Blank".
  if (value == 0) {
    marked_[n] = true;
    edit.SetStateEnabled();
  }
}

void CP25SLNAlias::LeaveSln(int n) {
  if (busy_) return;
  CTypedEdit& edit = slnEdits_[n];
  if (!edit.IsChanged() && !marked_[n]) return;
  // Pressing Cancel drops the page's edits: nothing to check.
  auto* sheet = dynamic_cast<PropertySheet*>(GetParent());
  if (sheet && sheet->FocusOwner() == sheet && sheet->GetFocus() == IDCANCEL) return;
  // Moving the focus and showing the message box below can make the edit lose the focus again; the
  // flag makes that nested call return.
  busy_ = true;
  std::int32_t value = 0;
  if (ReadSln(edit.GetWindowText(), value)) {
    sln_[n] = value;
    DataModified = 1;
    edit.ClearChanged();
    marked_[n] = false;
    ShowSln(n);
    edit.SetStateReadOnly();
  } else {
    if (sheet) {
      // The focus may have been lost to another page of the sheet, so this page is brought to the
      // front before its edit gets the focus back.
      for (int i = 0; i < sheet->GetPageCount(); ++i)
        if (sheet->GetPage(i) == this) sheet->SetActivePage(i);
    }
    GotoDlgCtrl(IDC_SLN_FIRST + n);
    marked_[n] = true;
    edit.SetStateEnabled();
    ShowMessageBox(LoadStr(IDS_SLN_RANGE), MB_OK | MB_ICONEXCLAMATION);
  }
  busy_ = false;
}

bool CP25SLNAlias::OnCommand(int id, unsigned code) {
  if (const int n = SlnRow(id); n >= 0) {
    if (code == EN_SETFOCUS) OnSlnFocus(n);
    if (code == EN_KILLFOCUS) LeaveSln(n);
    return true;
  }
  if (AliasRow(id) >= 0) return true;
  return HSettingsPage::OnCommand(id, code);
}

bool CP25SLNAlias::PreTranslateMessage(Msg& msg) {
  ShowPrompt(IDS_SLN_ALIAS_PROMPT);
  const int focus = GetFocus();
  const int sln = SlnRow(focus), alias = AliasRow(focus);
  // Enter, a double click and Esc in the fields are this page's own: Enter
  // moves between the fields.
  if (sln < 0 && alias < 0) return HSettingsPage::PreTranslateMessage(msg);
  CTypedEdit& edit = sln >= 0 ? slnEdits_[sln] : aliasEdits_[alias];
  if (msg.message == WM_LBUTTONDBLCLK && sln >= 0) {
    LeaveSln(sln);
    return false;
  }
  // Enter is always swallowed in these fields, but moves on only from a field that was changed or
  // marked. The order is number n, alias n, number n + 1, and the reverse when going back: alias 3
  // leads on to number 4, or back to number 3. The two ends have no target, so the focus stays.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
    if (edit.IsChanged() || (sln >= 0 && marked_[sln])) {
      const bool back = (static_cast<unsigned>(msg.lParam) & MOD_SHIFT) != 0;
      int target = 0;
      if (sln >= 0)
        target = back ? (sln > 0 ? IDC_ALIAS_FIRST + sln - 1 : 0) : IDC_ALIAS_FIRST + sln;
      else
        target = back ? IDC_SLN_FIRST + alias
                      : (alias < CP25SLNAlias::kRows - 1 ? IDC_SLN_FIRST + alias + 1 : 0);
      if (target) GotoDlgCtrl(target);
    }
    return true;
  }
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE && edit.IsEscapeConsumed()) return true;
  // Numbers cannot be pasted, aliases can.
  if (sln >= 0 && IsRightClickOrPaste(msg)) return true;
  return PropertyPage::PreTranslateMessage(msg);  // skips the base's handling of the fields
}

void CP25SLNAlias::OnOK() {
  // Read from the edits rather than from sln_, because a number still being edited has not been
  // through LeaveSln.
  for (int n = 0; n < CP25SLNAlias::kRows; ++n) {
    std::int32_t value = 0;
    ReadSln(slnEdits_[n].GetWindowText(), value);  // taken as read
    sln_[n] = value;
    fsetSln(RadioImage, n, static_cast<unsigned>(value) & 0xFFFFu);
  }
  for (int n = 0; n < CP25SLNAlias::kRows; ++n) {
    const std::string text = aliasEdits_[n].GetWindowText().substr(0, kAliasLength);
    // An alias left as shown keeps its bytes, also those the conversion
    // table cannot give back.
    if (text == ShownAlias(n)) continue;
    std::uint8_t* a = RadioImage + AliasOffset(n);
    // Short text is filled up to six bytes: "AB" becomes two converted codes and four 0x20.
    for (int k = 0; k < kAliasLength; ++k)
      a[k] = k < static_cast<int>(text.size()) ? PcCharToRadio(static_cast<std::uint8_t>(text[k]))
                                               : 0x20;
  }
  HSettingsPage::OnOK();
}

// Keeps LeaveSln from checking a number and raising its message while the page is being dropped.
void CP25SLNAlias::OnCancel() { busy_ = true; }

void CP25SLNAlias::OnReset() { OnCancel(); }

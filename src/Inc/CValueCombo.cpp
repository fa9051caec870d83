/*
 * Turns a list descriptor into combo box items and maps the selection back to a stored number.
 * Fill picks a virtual fill step by the descriptor's kind, and the data put on each item is what
 * SelectValue searches and GetValue returns. The asked value is kept apart from the current one,
 * so a number that no item carries can still be read back.
 */
#include "Inc/CValueCombo.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "model/DisplayTexts.h"

namespace {
// The two-item kinds 0-5, item data 0 and 1.
constexpr VocabId kTableTexts[6] = {VocabDisableEnable, VocabEnableDisable, VocabOffOn,
                                    VocabOnOff,         VocabNoYes,         VocabYesNoPadded};
}  // namespace

// A null descriptor counts as kind -1 and ends in FillNothing, so the fills chosen by kind can
// rely on descriptor_.
void CValueCombo::Fill(const ValueListDescriptor* descriptor, const ValueListEntry* entries) {
  descriptor_ = descriptor;
  entries_ = entries;
  ResetContent();
  const int kind = descriptor ? descriptor->kind : -1;
  if (kind >= 0 && kind <= 5)
    FillFromTable();
  else if (kind == 6)
    FillNamedEntries();
  else if (kind == 7)
    FillNumericRange();
  else
    FillNothing();
}

void CValueCombo::FillFromTable() {
  const int kind = descriptor_->kind;
  for (int i = 0; i < 2; ++i) SetItemData(AddString(VocabText(kTableTexts[kind], i)), i);
}

void CValueCombo::FillNamedEntries() {
  if (!entries_) return;
  for (int i = 0; i < descriptor_->count; ++i) {
    const ValueListEntry& e = entries_[i];
    if (e.shown)
      SetItemData(AddString(std::string(e.name, strnlen(e.name, sizeof e.name))), e.value);
  }
}

// Start and step are in tenths: start 10 and step 5 show 1.0, 1.5, 2.0 when oneDecimal is 1,
// otherwise 1, 1, 2 because the integer division drops the tenth. The item data is the index, not
// the number shown.
void CValueCombo::FillNumericRange() {
  const ValueListDescriptor& d = *descriptor_;
  const std::string unit(d.unit, strnlen(d.unit, sizeof d.unit));
  if (d.leadingText[0])
    SetItemData(AddString(std::string(d.leadingText, strnlen(d.leadingText, sizeof d.leadingText))),
                0);
  // The count includes the leading text: with one, a count of 3 leaves two numbers, the first at
  // index 1.
  for (int k = 0; GetCount() < d.count; ++k) {
    const int value = d.start + d.step * k;
    char text[64];
    if (d.oneDecimal == 1)
      std::snprintf(text, sizeof text, "%3.1f  %s", value / 10.0, unit.c_str());
    else
      std::snprintf(text, sizeof text, "%d  %s", value / 10, unit.c_str());
    const int index = AddString(text);
    if (index < 0) break;  // no list to fill
    SetItemData(index, index);
  }
}

void CValueCombo::SelectValue(int value, int fallback) {
  askedValue_ = value;
  currentValue_ = value;
  const int n = GetCount();
  for (int i = 0; i < n; ++i) {
    if (GetItemData(i) == value) {
      SetCurSel(i);
      return;
    }
  }
  // Only currentValue_ moves to the fallback; askedValue_ keeps the number first asked for.
  for (int i = 0; i < n; ++i) {
    if (GetItemData(i) == fallback) {
      SetCurSel(i);
      currentValue_ = fallback;
      return;
    }
  }
  SetCurSel(-1);
}

int CValueCombo::GetValue() const {
  const int sel = GetCurSel();
  if (sel < 0) return askedValue_;
  const LPARAM data = GetItemData(sel);
  return data == -1 ? askedValue_ : static_cast<int>(data);
}

bool CValueCombo::OnReflectedNotify(unsigned code) {
  if (code == CBN_SELCHANGE) {
    const int sel = GetCurSel();
    if (sel >= 0) currentValue_ = static_cast<int>(GetItemData(sel));
  }
  return false;  // the owner still hears of the change
}

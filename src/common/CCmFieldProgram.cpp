/*
 * Moves on/off items between the radio image and a column of check boxes: load and show on the way
 * in, collect and store on the way out. The text getters read the boxes, not items_, so LoadData
 * and ShowStep1 must run before them.
 */
#include "common/CCmFieldProgram.h"

#include <algorithm>

#include "model/DisplayTexts.h"

CCmFieldProgram::CCmFieldProgram(std::uint8_t* image, Window* parent)
    : HDialog(kTemplateId, image, parent) {}

std::string CCmFieldProgram::GetItemLabel(int item) const {
  std::string label = GetDlgItemText(IDC_FPG_FIRST + item);
  // The '&' marks the shortcut letter and is not printed text.
  label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
  return label;
}

std::string CCmFieldProgram::GetItemValue(int item) const {
  return VocabText(VocabDisableEnable, IsDlgButtonChecked(IDC_FPG_FIRST + item) ? 1 : 0);
}

std::string CCmFieldProgram::GetPrintLine(int item) {
  return FormatPrintLine(GetItemLabel(item), GetItemValue(item));
}

void CCmFieldProgram::LoadData() { items_.LoadFromImage(Image()); }

void CCmFieldProgram::ShowStep1() {
  for (int i = 0; i < kItems; ++i) CheckDlgButton(IDC_FPG_FIRST + i, items_.GetItem(i) ? 1 : 0);
}

// The boxes reach the items only through OK.
void CCmFieldProgram::CollectStep1() {
  for (int i = 0; i < kItems; ++i) items_.SetItem(i, IsDlgButtonChecked(IDC_FPG_FIRST + i) ? 1 : 0);
}

void CCmFieldProgram::StoreData() { items_.StoreToImage(Image()); }

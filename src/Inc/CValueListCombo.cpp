/*
 * Fills the combo from its own copies of the entries' values and flags. The copies are emptied
 * before the null check, so a missing list leaves no values from an earlier fill.
 */
#include "Inc/CValueListCombo.h"

#include <cstring>
#include <string>

void CValueListCombo::FillNamedEntries() {
  values_.clear();
  available_.clear();
  shown_.clear();
  if (!entries_ || !descriptor_) return;
  for (int i = 0; i < descriptor_->count; ++i) {
    values_.push_back(entries_[i].value);
    available_.push_back(entries_[i].shown);
    shown_.push_back(entries_[i].shown);
  }
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (!available_[i] || !shown_[i]) continue;
    const ValueListEntry& e = entries_[i];
    SetItemData(AddString(std::string(e.name, strnlen(e.name, sizeof e.name))), values_[i]);
  }
}

/*
 * Fills combo boxes from the shared display table and finds items again by the value attached to
 * them.
 */
#include "common/ComboLists.h"

namespace {
constexpr int kBandsOffered = 4;            // Low Band A and B are not offered
constexpr int kProductItems[] = {0, 2, 3};  // "Not Used" is skipped
}  // namespace

// Points into the table itself and carries no length, so the reader must know where the run ends.
const char* const* VocabItems(VocabId vocab) { return DisplayTexts + VocabFirst(vocab); }

void FillVocab(Control& combo, VocabId vocab, int count) {
  const int n = count < 0 ? VocabSize(vocab) : count;
  for (int i = 0; i < n; ++i) combo.AddString(VocabText(vocab, i));
}

void FillOfferedBands(Control& combo) {
  for (int b = 0; b < kBandsOffered; ++b)
    combo.SetItemData(combo.AddString(VocabText(VocabBandNames, b)), b);
}

void FillProductTypes(Control& combo) {
  // Item and value differ here, as the second type added has the value 2. The data is set at the
  // index AddString returns, so it stays with its text even in a sorted list.
  for (int type : kProductItems)
    combo.SetItemData(combo.AddString(VocabText(VocabProductTypes, type)), type);
}

int ItemOfData(const Control& combo, int value) {
  for (int i = 0; i < combo.GetCount(); ++i)
    if (combo.GetItemData(i) == value) return i;
  return -1;
}

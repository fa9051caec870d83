/*
 * Builds the item lists of the settings screens in two ways. The ListSource functions return
 * closures that produce a fresh list at each call, while the Fill functions add items to a combo
 * box at once.
 */
#include "Inc/ComboLists.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
constexpr int kBandsOffered = 4;            // Low Band A and B are not offered
constexpr int kProductItems[] = {0, 2, 3};  // "Not Used" is skipped
}  // namespace

const char* const* VocabItems(VocabId vocab) { return DisplayTexts + VocabFirst(vocab); }

// A count beyond the vocabulary is cut to its size, which FillVocab does not do.
ListSource VocabList(VocabId vocab, int count, int firstValue) {
  return [vocab, count, firstValue] {
    const int n = count < 0 ? VocabSize(vocab) : std::min(count, VocabSize(vocab));
    std::vector<ChoiceItem> items;
    for (int i = 0; i < n; ++i) items.push_back({VocabText(vocab, i), firstValue + i});
    return items;
  };
}

// A step of 0 or less gives an empty list instead of an endless loop. First 10, last 35, step 10
// and firstValue 1 give 10, 20, 30 storing 1, 2, 3. The format pointer is captured, not its text,
// so it must outlive the source.
ListSource NumberList(long first, long last, long step, const char* format, int firstValue) {
  return [=] {
    std::vector<ChoiceItem> items;
    int value = firstValue;
    for (long n = first; step > 0 && n <= last; n += step) {
      char text[48];
      std::snprintf(text, sizeof text, format, n);
      items.push_back({text, value++});
    }
    return items;
  };
}

ListSource DataList(std::vector<ChoiceItem> items) {
  return [items = std::move(items)] { return items; };
}

void FillVocab(Control& combo, VocabId vocab, int count) {
  const int n = count < 0 ? VocabSize(vocab) : count;
  for (int i = 0; i < n; ++i) combo.AddString(VocabText(vocab, i));
}

void FillOfferedBands(Control& combo) {
  for (int b = 0; b < kBandsOffered; ++b)
    combo.SetItemData(combo.AddString(VocabText(VocabBandNames, b)), b);
}

// Type 1 is skipped, so index and type differ: item 1 carries type 2.
void FillProductTypes(Control& combo) {
  for (int type : kProductItems)
    combo.SetItemData(combo.AddString(VocabText(VocabProductTypes, type)), type);
}

int ItemOfData(const Control& combo, int value) {
  for (int i = 0; i < combo.GetCount(); ++i)
    if (combo.GetItemData(i) == value) return i;
  return -1;
}

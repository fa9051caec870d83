#pragma once
// What the decode, encode and system tables share: their entries, the row
// and entry the open grid stands on, and the grid's cell selection, which
// changes nothing in these tables.
template <class Entry, int Count>
class ToneList {
 public:
  static constexpr int kCount = Count;

  int GetCurrentEntry() const { return currentEntry; }
  void SelectCell(int, int) {}

  Entry entries[Count];
  int currentRow = 1;
  int currentEntry = 0;
};

#pragma once
// A row of a grid screen's Space table: Space on a column of entry 1 turns
// one field of the entry's record on to a known value.
#include <functional>

template <class Record>
struct SpaceActionCase {
  const char* name;
  int column;
  std::function<int(const Record&)> field;
  int after;  // entry 1's field after one Space
};

#pragma once
// A table whose groups 1 to 10 hold 48 channels each: one printed channel
// page a group, the report's fullest common case.
#include "model/ChannelTable.h"

inline void FillTenChannelPages(ChannelTable& table) {
  table.groupCount = 10;
  for (int g = 0; g < kGroups; ++g) table.groupCounts[g] = g < 10 ? 48 : 0;
  for (int j = 0; j < kChannelRecords; ++j) {
    table.records[j].flags |= 1;
    table.records[j].rxFreq = 15000000 + 1250 * j;
    table.records[j].txFreq = table.records[j].rxFreq;
  }
}

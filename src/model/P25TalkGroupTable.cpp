/*
 * Loads and stores the 14 entries of one paging list; the source ID is only read here, as
 * P25SystemRecord writes it.
 */
#include "model/P25TalkGroupTable.h"

#include "model/ModelGlobals.h"
#include "model/P25Accessors.h"

void P25TalkGroupTable::LoadFromImage(int table, const std::uint8_t* img) {
  sourceId = static_cast<std::int32_t>(fgetSourceId(img));
  for (int e = 0; e < kEntries; ++e) entries[e].LoadFromImage(img, e, table);
}

void P25TalkGroupTable::StoreToImage(int table, std::uint8_t* img) const {
  int count = (table == 3 && EditionK == 3) ? 11 : kEntries;
  for (int e = 0; e < count; ++e) entries[e].StoreToImage(img, e, table);
}

#pragma once
#include <cstdint>

#include "model/P25Accessors.h"
#include "model/P25TalkGroup.h"

// One of the four P25 paging lists and a copy of the radio's source ID.
class P25TalkGroupTable {
 public:
  static constexpr int kEntries = kTalkGroupEntries;

  P25TalkGroupTable() = default;
  virtual ~P25TalkGroupTable() = default;

  void Clear() { *this = P25TalkGroupTable(); }
  void LoadFromImage(int table, const std::uint8_t* img);
  // In edition K, entries 11-13 of table 3 hold the decoding identities
  // and are left alone.
  void StoreToImage(int table, std::uint8_t* img) const;

  P25TalkGroup entries[kEntries];
  std::int32_t sourceId = 1;
};

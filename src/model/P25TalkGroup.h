#pragma once
#include <cstdint>
#include <string>

// One talk-group entry of a P25 paging list.
class P25TalkGroup {
 public:
  P25TalkGroup() = default;
  virtual ~P25TalkGroup() = default;

  void Clear() { *this = P25TalkGroup(); }
  std::string GetTag() const { return tag; }
  void LoadFromImage(const std::uint8_t* img, int entry, int table);
  void StoreToImage(std::uint8_t* img, int entry, int table) const;

  std::int32_t id = 1;
  std::string tag;      // at most 10 characters
  int pagingGroup = 1;  // 0 "Disable", 1-15
  int global = 0;
};

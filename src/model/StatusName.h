#pragma once
#include <cstdint>
#include <string>

// One 5-tone status name (12 characters). Page p (0-4) holds names 0-19;
// they share their bytes with the P25 talk groups.
class StatusName {
 public:
  StatusName() = default;
  virtual ~StatusName() = default;

  void LoadFromImage(const std::uint8_t* img, int index, int page);
  void StoreToImage(std::uint8_t* img, int index, int page) const;

  std::string text;
};

// Image offset of name index of page, in the current layout.
int StatusNameOffset(int index, int page);

#pragma once
#include <cstdint>

#include "model/StatusName.h"

// The 20 status names of one page of the 5-tone status table.
class StatusNameList {
 public:
  static constexpr int kNames = 20;

  StatusNameList() = default;
  virtual ~StatusNameList() = default;

  void LoadFromImage(int page, const std::uint8_t* img);
  void StoreToImage(int page, std::uint8_t* img) const;

  StatusName names[kNames];
};

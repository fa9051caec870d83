#pragma once
#include <cstdint>

#include "model/ChannelGroups.h"

// The four direct channels, each a group index and a channel table index.
class DirectChData {
 public:
  static constexpr int kEntries = 4;

  DirectChData() { SetDefaults(); }
  virtual ~DirectChData() = default;

  void SetDefaults();
  void LoadFromImage(const std::uint8_t* img) { LoadFromImage(img, CurrentChannelGroups()); }
  void StoreToImage(std::uint8_t* img) const { StoreToImage(img, CurrentChannelGroups()); }
  void LoadFromImage(const std::uint8_t* img, const ChannelGroups& groups);
  void StoreToImage(std::uint8_t* img, const ChannelGroups& groups) const;

  int group[kEntries] = {};
  int channel[kEntries] = {};
};

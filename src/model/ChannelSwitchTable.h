#pragma once
#include <cstdint>

#include "model/ChannelGroups.h"

// The accessory channel switch table: the group the switch inputs select
// from and the channel of each of the 16 input combinations.
class ChannelSwitchTable {
 public:
  static constexpr int kPositions = 16;

  ChannelSwitchTable() { SetDefaults(); }
  virtual ~ChannelSwitchTable() = default;

  void SetDefaults();
  void LoadFromImage(const std::uint8_t* img) { LoadFromImage(img, CurrentChannelGroups()); }
  void LoadFromImage(const std::uint8_t* img, const ChannelGroups& groups);
  void StoreToImage(std::uint8_t* img) const;

  int accGroup = 0;                // 0 "Current Group", else group number
  int positions[kPositions] = {};  // 0 "Not Used", else channel within the group
  // Derived on loading.
  int groupIndex = 0;     // the group in effect, 0-based
  int firstChannel = 0;   // that group's first channel index
  int selectedGroup = 0;  // the radio's selected group
};

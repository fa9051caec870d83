#pragma once
#include <cstdint>

#include "model/ChannelGroups.h"

// Status quick check and the channel of the position LED.
class SqcData {
 public:
  SqcData() { SetDefaults(); }
  virtual ~SqcData() = default;

  void SetDefaults();
  void LoadFromImage(const std::uint8_t* img) { LoadFromImage(img, CurrentChannelGroups()); }
  void StoreToImage(std::uint8_t* img) const { StoreToImage(img, CurrentChannelGroups()); }
  void LoadFromImage(const std::uint8_t* img, const ChannelGroups& groups);
  void StoreToImage(std::uint8_t* img, const ChannelGroups& groups) const;

  int sqcEnable = 0;
  int afUpper = 255;
  int afLower = 32;
  int ledGroup = 0;    // group index 0-31
  int ledChannel = 0;  // channel table index
};

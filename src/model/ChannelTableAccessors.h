#pragma once
#include <cstdint>

#include "model/ImageFieldAccessors.h"

// Image fields of the channel table. Group bytes come in swapped pairs:
// group g lives at base + (g XOR 1).
namespace ChannelTableFields {
constexpr ImageField SelectedGroup{Area::Eeprom, 42};
constexpr ImageField SelectedChannel{Area::Eeprom, 43};
constexpr int kGroupCounts = 60;
constexpr int kPriorities = 92;
constexpr int kScanStarts = 124;
constexpr int kVtsBitmap = 158;
constexpr int kEmptyBitmap = 162;
constexpr int kScanBitmap = 166;
constexpr int kUScanBitmap = 170;
constexpr ImageField NarrowbandFlag{Area::Settings, 700, 1, 1};
constexpr ImageField IdDisplayFormat{Area::Settings, 763, 0, 1};
constexpr int kProgrammedBitmap = 896;  // settings area
constexpr int kDScanBitmap = 960;       // settings area
constexpr int kGroupTags = 1036;        // settings area, 32 x 12 bytes
}  // namespace ChannelTableFields

KM_FIELD_ACCESSORS(SelectedGroup, ChannelTableFields::SelectedGroup)
KM_FIELD_ACCESSORS(SelectedChannel, ChannelTableFields::SelectedChannel)
KM_FIELD_ACCESSORS(IdDisplayFormat, ChannelTableFields::IdDisplayFormat)
inline unsigned fgetNarrowbandFlag(const std::uint8_t* img) {
  return ChannelTableFields::NarrowbandFlag.Get(img) ? 1 : 0;
}
inline void fsetNarrowbandFlag(std::uint8_t* img, unsigned v) {
  ChannelTableFields::NarrowbandFlag.Set(img, v ? 1 : 0);
}

// Group byte g of a swapped-pair list (EEPROM).
inline int GroupByteOffset(int base, int g) { return base + (g ^ 1); }

#pragma once
#include <cstdint>

// What the source files of ChannelData share.
namespace channel_data_shared {
constexpr int kStdCtcss = 50;
constexpr int kStdDcs = 106;
constexpr int kNacDefault = 0x293;

// The sub band of a block: its bit, or on the type-2 handheld the image's
// sub-band unit kind.
int BlockSubBand(const std::uint8_t* b, const std::uint8_t* img);
}  // namespace channel_data_shared

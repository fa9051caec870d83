/*
 * Converts the direct channels between the image, which stores a channel relative to its group,
 * and memory, which holds its index in the whole channel table. Loading and storing therefore need
 * the same group layout.
 */
#include "model/DirectChData.h"

#include "model/SqcAccessors.h"

void DirectChData::SetDefaults() {
  for (int i = 0; i < kEntries; ++i) group[i] = channel[i] = 0;
}

void DirectChData::LoadFromImage(const std::uint8_t* img, const ChannelGroups& groups) {
  for (int i = 0; i < kEntries; ++i) {
    int g = static_cast<int>(fgetDirectChGroup(img, i));
    if (g >= groups.groupCount) g = 0;
    int c = static_cast<int>(fgetDirectChChannel(img, i)) + groups.GroupStart(g);
    // A channel beyond the table resets the entry to group 0, channel 0.
    if (c >= groups.totalChannels) g = c = 0;
    group[i] = g;
    channel[i] = c;
  }
}

void DirectChData::StoreToImage(std::uint8_t* img, const ChannelGroups& groups) const {
  for (int i = 0; i < kEntries; ++i) {
    fsetDirectChGroup(img, i, static_cast<unsigned>(group[i]));
    fsetDirectChChannel(img, i, static_cast<unsigned>(channel[i] - groups.GroupStart(group[i])));
  }
}

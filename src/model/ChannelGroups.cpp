#include "model/ChannelGroups.h"

#include <algorithm>

int ChannelGroups::GroupStart(int g) const {
  int start = 0;
  int end = std::clamp(std::min(g, groupCount), 0, 32);
  for (int i = 0; i < end; ++i) start += counts[i];
  return start;
}

int ChannelGroups::ChannelOrdinal(int group, int channel) const {
  int ordinal = channel;
  int end = std::clamp(group - 1, 0, 32);
  for (int i = 0; i < end; ++i) ordinal += counts[i];
  return ordinal;
}

int ChannelGroups::GroupOfOrdinal(int ordinal) const {
  int total = 0;
  for (int g = 0; g < 32; ++g) {
    total += counts[g];
    if (total >= ordinal) return g + 1;
  }
  return 0;
}

int ChannelGroups::ChannelWithinGroup(int ordinal) const {
  int rest = ordinal;
  for (int g = 0; g < 32; ++g) {
    if (rest <= counts[g]) return rest;
    rest -= counts[g];
  }
  return rest;
}

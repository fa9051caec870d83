#pragma once
#include <array>
#include <cstdint>

class ChannelTable;

// The group counts and limits of a channel table, as the settings that name
// a channel by group and position need them. Channels are numbered within
// their group from 1; ordinals number all channels from 1 in group order.
struct ChannelGroups {
  std::array<std::uint8_t, 32> counts{};
  int groupCount = 32;    // groups of the configuration
  int maxPerGroup = 255;  // largest count one group may take
  int totalChannels = 0;  // channels of the configuration

  // 0-based index of the first channel of group g (0-based); counts only
  // groups below the group count.
  int GroupStart(int g) const;
  // 1-based group and channel to an ordinal.
  int ChannelOrdinal(int group, int channel) const;
  // The 1-based group whose running total first reaches the ordinal; 0 when
  // the 32 groups hold fewer channels.
  int GroupOfOrdinal(int ordinal) const;
  // The channel number within its group of an ordinal.
  int ChannelWithinGroup(int ordinal) const;
};

// The groups of a channel table; defined with ChannelTable.
ChannelGroups GroupsOfChannelTable(const ChannelTable& table);

// The groups of the document's channel table (TheChannelTable).
ChannelGroups CurrentChannelGroups();

// The conversions over the document's channel table, as the screens use them.
int GroupOfOrdinal(int ordinal);

/*
 * Turns typed text into a channel ordinal that is known to be in use, and formats a channel with
 * its group for display.
 */
#include "common/ChannelEntry.h"

#include <cstdio>

#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"

std::optional<int> UsedChannelOrdinal(const std::string& text) {
  long n = bind::LeadingInteger(text);
  if (n < 0) return std::nullopt;
  if (n < 1) n = 1;
  const ChannelTable* table = TheChannelTable;
  // The upper limit is tested before the cast and the lookup, so IsUsed gets an index from 0 to
  // totalChannels - 1.
  if (!table || n > table->totalChannels || !table->IsUsed(static_cast<int>(n) - 1))
    return std::nullopt;
  return static_cast<int>(n);
}

std::string ChannelWithGroup(int channel, int group) {
  // Just large enough for the longest case: two numbers of 11 characters, 9 fixed characters and
  // the terminator make 32.
  char text[32];
  std::snprintf(text, sizeof text, "%-3d (Group %-2d)", channel, group);
  return text;
}

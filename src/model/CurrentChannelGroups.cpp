#include "model/ChannelGroups.h"
#include "model/ModelGlobals.h"

// Kept apart from ChannelGroups.cpp: only code that works on the document's
// channel table needs the channel table itself.
ChannelGroups CurrentChannelGroups() {
  if (!TheChannelTable) return ChannelGroups{};
  return GroupsOfChannelTable(*TheChannelTable);
}

int GroupOfOrdinal(int ordinal) { return CurrentChannelGroups().GroupOfOrdinal(ordinal); }

#include "model/ChannelSwitchTable.h"

#include "model/ChannelTableAccessors.h"
#include "model/DsubAccessors.h"

void ChannelSwitchTable::SetDefaults() {
  accGroup = groupIndex = firstChannel = selectedGroup = 0;
  for (int& p : positions) p = 0;
}

void ChannelSwitchTable::LoadFromImage(const std::uint8_t* img, const ChannelGroups& groups) {
  selectedGroup = static_cast<int>(fgetSelectedGroup(img));
  accGroup = static_cast<int>(fgetChSwitchGroup(img));
  if (accGroup > groups.groupCount) accGroup = 0;
  // A selected group beyond the configuration stands for the first group,
  // as the channel table reads it.
  int current = selectedGroup < groups.groupCount ? selectedGroup : 0;
  groupIndex = accGroup ? accGroup - 1 : current;
  firstChannel = groups.GroupStart(groupIndex);
  int count = groupIndex < 32 ? groups.counts[groupIndex] : 0;
  for (int n = 0; n < kPositions; ++n) {
    int c = static_cast<int>(fgetChSwitchPosition(img, n));
    positions[n] = c > count ? 0 : c;
  }
}

void ChannelSwitchTable::StoreToImage(std::uint8_t* img) const {
  fsetChSwitchGroup(img, static_cast<unsigned>(accGroup));
  for (int n = 0; n < kPositions; ++n)
    fsetChSwitchPosition(img, n, static_cast<unsigned>(positions[n]));
}

/*
 * Moves the quick-check settings and LED channel between the object and the image. The image keeps
 * the channel relative to its group, the object as a table index, so load and store need the same
 * group layout.
 */
#include "model/SqcData.h"

#include "model/SqcAccessors.h"

void SqcData::SetDefaults() {
  sqcEnable = 0;
  afUpper = 255;
  afLower = 32;
  ledGroup = 0;
  ledChannel = 0;
}

void SqcData::LoadFromImage(const std::uint8_t* img, const ChannelGroups& groups) {
  sqcEnable = static_cast<int>(fgetSqcEnable(img));
  afUpper = static_cast<int>(fgetSqcAfUpper(img));
  afLower = static_cast<int>(fgetSqcAfLower(img));
  ledGroup = static_cast<int>(fgetSqcLedGroup(img));
  // Must precede GroupStart, which takes this group.
  if (ledGroup >= groups.groupCount) ledGroup = 0;
  ledChannel = static_cast<int>(fgetSqcLedChannel(img)) + groups.GroupStart(ledGroup);
  if (ledChannel >= groups.totalChannels) ledGroup = ledChannel = 0;
}

void SqcData::StoreToImage(std::uint8_t* img, const ChannelGroups& groups) const {
  fsetSqcEnable(img, static_cast<unsigned>(sqcEnable));
  fsetSqcAfUpper(img, static_cast<unsigned>(afUpper));
  fsetSqcAfLower(img, static_cast<unsigned>(afLower));
  fsetSqcLedGroup(img, static_cast<unsigned>(ledGroup));
  // Undoes the sum made on load: in a group starting at 16, channel 19 is stored as 3.
  fsetSqcLedChannel(img, static_cast<unsigned>(ledChannel - groups.GroupStart(ledGroup)));
}

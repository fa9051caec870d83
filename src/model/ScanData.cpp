/*
 * Moves the scan settings and the home channel between the image and ScanData. Most fields are
 * copied one for one; the home channel is stored as a 0-based group and channel but held as a
 * 1-based group and an ordinal over all groups. The same channel grouping must therefore be used
 * for loading and storing, or the ordinal would lead to another channel.
 */
#include "model/ScanData.h"

#include "model/ScanAccessors.h"

void LoadHomeChannel(const std::uint8_t* img, const ChannelGroups& groups, std::uint8_t& group,
                     int& ordinal) {
  // Stored group 2 and channel 4 become group 3 and channel 5 before the limits are checked.
  int g = static_cast<int>(fgetHomeGroupIndex(img)) + 1;
  int c = static_cast<int>(fgetHomeChannelIndex(img)) + 1;
  if (g > groups.groupCount) {
    g = 1;
    // The channel is reset with the group, since its number was meant for the group that was
    // refused.
    c = 1;
  } else if (c > groups.maxPerGroup) {
    c = 1;
  }
  group = static_cast<std::uint8_t>(g);
  ordinal = groups.ChannelOrdinal(g, c);
}

void ScanData::LoadFromImage(const std::uint8_t* img, const ChannelGroups& groups) {
  LoadHomeChannel(img, groups, homeGroup, homeChannel);
  priCheckInterval = static_cast<std::uint8_t>(fgetPriCheckInterval(img));
  resumeTimeRx = static_cast<std::uint8_t>(fgetResumeTimeRx(img));
  resumeTimeTx = static_cast<std::uint8_t>(fgetResumeTimeTx(img));
  homeChannelScan = static_cast<std::uint8_t>(fgetHomeChannelScan(img));
  talkBack = static_cast<std::uint8_t>(fgetTalkBack(img));
  revertChannel = static_cast<std::uint8_t>(fgetRevertChannel(img));
  manualScanSelect = static_cast<std::uint8_t>(fgetManualScanSelect(img));
  scanBeep = static_cast<std::uint8_t>(fgetScanBeep(img));
  priBeep = static_cast<std::uint8_t>(fgetPriBeep(img));
  scanList = static_cast<std::uint8_t>(fgetScanList(img));
  scanDisplay = static_cast<std::uint8_t>(fgetScanDisplay(img));
}

void ScanData::StoreToImage(std::uint8_t* img, const ChannelGroups& groups) const {
  // The channel index comes from the ordinal but the group index from homeGroup, so code that
  // changes one must keep the other in step. Both count from 1.
  fsetHomeChannelIndex(img, static_cast<unsigned>(groups.ChannelWithinGroup(homeChannel) - 1));
  fsetHomeGroupIndex(img, static_cast<unsigned>(homeGroup - 1));
  fsetPriCheckInterval(img, priCheckInterval);
  fsetResumeTimeRx(img, resumeTimeRx);
  fsetResumeTimeTx(img, resumeTimeTx);
  fsetHomeChannelScan(img, homeChannelScan);
  fsetTalkBack(img, talkBack);
  fsetRevertChannel(img, revertChannel);
  fsetManualScanSelect(img, manualScanSelect);
  fsetScanBeep(img, scanBeep);
  fsetPriBeep(img, priBeep);
  fsetScanList(img, scanList);
  fsetScanDisplay(img, scanDisplay);
}

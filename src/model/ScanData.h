#pragma once
#include <cstdint>

#include "model/ChannelGroups.h"

// Scan parameters and the home channel, held as an ordinal over all groups.
class ScanData {
 public:
  ScanData() = default;
  virtual ~ScanData() = default;

  void LoadFromImage(const std::uint8_t* img) { LoadFromImage(img, CurrentChannelGroups()); }
  void StoreToImage(std::uint8_t* img) const { StoreToImage(img, CurrentChannelGroups()); }
  void LoadFromImage(const std::uint8_t* img, const ChannelGroups& groups);
  void StoreToImage(std::uint8_t* img, const ChannelGroups& groups) const;

  std::uint8_t homeGroup = 1;  // 1-32
  int homeChannel = 1;         // ordinal from 1
  std::uint8_t priCheckInterval = 0;
  std::uint8_t resumeTimeRx = 0;
  std::uint8_t resumeTimeTx = 0;
  std::uint8_t homeChannelScan = 0;
  std::uint8_t talkBack = 0;
  std::uint8_t revertChannel = 0;
  std::uint8_t manualScanSelect = 0;
  std::uint8_t scanBeep = 0;
  std::uint8_t priBeep = 0;
  std::uint8_t scanList = 0;
  std::uint8_t scanDisplay = 0;
};

// The home channel as the scan and emergency settings read it: a group
// beyond the groups in use gives group 1, channel 1; a channel beyond the
// largest group size gives channel 1.
void LoadHomeChannel(const std::uint8_t* img, const ChannelGroups& groups, std::uint8_t& group,
                     int& ordinal);

/*
 * Holds the emergency settings as plain public fields between a load from the image and a store
 * back to it. Nothing is checked on assignment; the store converts or cuts the values.
 */
#pragma once
#include <cstdint>
#include <string>

#include "model/ChannelGroups.h"

// Emergency behaviour; the fields from emgGroup on exist on handhelds only.
class EmergencyData {
 public:
  EmergencyData() = default;
  virtual ~EmergencyData() = default;

  // The short forms convert the emergency channel with the current groups, so those must already
  // describe img; FactoryImage's templates call these forms.
  void LoadFromImage(const std::uint8_t* img) { LoadFromImage(img, CurrentChannelGroups()); }
  void StoreToImage(std::uint8_t* img) const { StoreToImage(img, CurrentChannelGroups()); }
  void LoadFromImage(const std::uint8_t* img, const ChannelGroups& groups);
  void StoreToImage(std::uint8_t* img, const ChannelGroups& groups) const;

  // Read together with emgCurrent: 0 or 1 here with emgCurrent 0, or 0 here with emgCurrent 1 for
  // the third choice.
  std::uint8_t emgChannelSel = 0;
  std::uint8_t emgCurrent = 0;
  std::uint8_t audioMute = 0;
  std::uint8_t emgLcd = 0;
  std::uint8_t emgLed = 0;
  std::uint8_t emgTime = 0;
  std::uint8_t emgRxTime = 0;
  std::uint8_t emgTxTime = 0;
  std::uint8_t emgKeyHoldTime = 0;
  std::uint8_t emgMic = 0;
  std::uint8_t emgKeyInhibit = 0;
  std::uint8_t emgDsp = 0;
  std::uint8_t emgRxFlash = 0;
  std::string dtmfCode;
  // Read only: the home channel as the scan settings hold it.
  std::uint8_t homeGroup = 1;
  int homeChannel = 1;
  std::uint8_t emgGroup = 1;  // 1-32
  int emgChannel = 1;         // ordinal from 1
  std::uint8_t loneWorkerTimer = 0;
  // 0 is off; 1-4 store as the blink bit plus a kind of 0-3.
  std::uint8_t ledBlinkMode = 0;
  std::uint8_t ledColorBlue = 0;
  std::uint8_t ledColorGreen = 0;
  std::uint8_t ledColorRed = 0;
  std::uint8_t ledBright = 0;
  std::uint8_t emgSilent = 0;
};

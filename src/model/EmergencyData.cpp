/*
 * Copies the emergency settings between the radio image and the model's fields, one accessor pair
 * per field. Load and store take the same order: the fields of both layouts, the DTMF code, then,
 * on a handheld layout, the rest. The home channel is loaded but not written back. The image keeps
 * group and channel as indices from 0 within the group, while the model counts from 1 and holds
 * the channel as an ordinal, so both directions need the channel groups that belong to the image.
 */
#include "model/EmergencyData.h"

#include "model/Codecs.h"
#include "model/EmergencyAccessors.h"
#include "model/ScanData.h"

void EmergencyData::LoadFromImage(const std::uint8_t* img, const ChannelGroups& groups) {
  emgChannelSel = ToByte(fgetEmgChannelSel(img));
  emgCurrent = ToByte(fgetEmgCurrent(img));
  audioMute = ToByte(fgetEmgAudioMute(img));
  emgLcd = ToByte(fgetEmgLcd(img));
  emgLed = ToByte(fgetEmgLed(img));
  emgTime = ToByte(fgetEmgTime(img));
  emgRxTime = ToByte(fgetEmgRxTime(img));
  emgTxTime = ToByte(fgetEmgTxTime(img));
  emgKeyHoldTime = ToByte(fgetEmgKeyHoldTime(img));
  emgMic = ToByte(fgetEmgMic(img));
  emgKeyInhibit = ToByte(fgetEmgKeyInhibit(img));
  emgDsp = ToByte(fgetEmgDsp(img));
  emgRxFlash = ToByte(fgetEmgRxFlash(img));
  dtmfCode = GetCountedDigits(img + kEmgDtmfCode.Offset());
  LoadHomeChannel(img, groups, homeGroup, homeChannel);
  // On a mobile layout the fields below keep the values they had before the call.
  if (!IsHandheldLayout()) return;
  int g = static_cast<int>(fgetEmgGroupIndex(img)) + 1;
  emgGroup = ToByte(g);
  // Stored indices 2 and 4 mean group 3 and its fifth channel, which the groups turn into an
  // ordinal.
  emgChannel = groups.ChannelOrdinal(g, static_cast<int>(fgetEmgChannelIndex(img)) + 1);
  loneWorkerTimer = ToByte(fgetLoneWorkerTimer(img));
  ledBlinkMode = ToByte(fgetEmgLedBlinkMode(img));
  ledColorBlue = ToByte(fgetEmgLedColorBlue(img));
  ledColorGreen = ToByte(fgetEmgLedColorGreen(img));
  ledColorRed = ToByte(fgetEmgLedColorRed(img));
  ledBright = ToByte(fgetEmgLedBright(img));
  emgSilent = ToByte(fgetEmgSilent(img));
}

void EmergencyData::StoreToImage(std::uint8_t* img, const ChannelGroups& groups) const {
  fsetEmgChannelSel(img, emgChannelSel);
  fsetEmgCurrent(img, emgCurrent);
  fsetEmgAudioMute(img, audioMute);
  fsetEmgLcd(img, emgLcd);
  fsetEmgLed(img, emgLed);
  fsetEmgTime(img, emgTime);
  fsetEmgRxTime(img, emgRxTime);
  fsetEmgTxTime(img, emgTxTime);
  fsetEmgKeyHoldTime(img, emgKeyHoldTime);
  fsetEmgMic(img, emgMic);
  fsetEmgKeyInhibit(img, emgKeyInhibit);
  fsetEmgDsp(img, emgDsp);
  fsetEmgRxFlash(img, emgRxFlash);
  SetCountedDigits(img + kEmgDtmfCode.Offset(), dtmfCode.substr(0, 15));
  // A mobile image keeps the bytes of the handheld-only fields as they are.
  if (!IsHandheldLayout()) return;
  fsetEmgGroupIndex(img, static_cast<unsigned>(emgGroup - 1));
  // Only the position within the group is written, so emgChannel must lie in emgGroup; otherwise
  // the next load combines the two into a different channel.
  fsetEmgChannelIndex(img, static_cast<unsigned>(groups.ChannelWithinGroup(emgChannel) - 1));
  fsetLoneWorkerTimer(img, loneWorkerTimer);
  fsetEmgLedBlinkMode(img, ledBlinkMode);
  fsetEmgLedColorBlue(img, ledColorBlue);
  fsetEmgLedColorGreen(img, ledColorGreen);
  fsetEmgLedColorRed(img, ledColorRed);
  fsetEmgLedBright(img, ledBright);
  fsetEmgSilent(img, emgSilent);
}

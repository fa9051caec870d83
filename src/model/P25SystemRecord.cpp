/*
 * Copies the P25 system data between the image and the record; loading takes every field, while
 * storing stops after the options unless EditionK is 3.
 */
#include "model/P25SystemRecord.h"

#include "model/ModelGlobals.h"
#include "model/P25Accessors.h"

namespace {
std::int32_t Id(unsigned v) { return static_cast<std::int32_t>(v); }
unsigned Raw(std::int32_t v) { return static_cast<unsigned>(v); }
}  // namespace

void P25SystemRecord::LoadFromImage(const std::uint8_t* img) {
  sourceId = Id(fgetSourceId(img));
  rssiBeepMid = ToByte(fgetRssiBeepMid(img));
  rssiBeepLow = ToByte(fgetRssiBeepLow(img));
  pagingBell = ToByte(fgetPagingBell(img));
  callerId = ToByte(fgetCallerId(img));
  stunEncodingSid = Id(fgetStunEncodingSid(img));
  reviveEncodingSid = Id(fgetReviveEncodingSid(img));
  killEncodingSid = Id(fgetKillEncodingSid(img));
  stunDecodingId = Id(fgetStunDecodingId(img));
  reviveDecodingId = Id(fgetReviveDecodingId(img));
  killDecodingId = Id(fgetKillDecodingId(img));
}

void P25SystemRecord::StoreToImage(std::uint8_t* img) const {
  // Writes both the EEPROM value and its settings copy; loading reads the EEPROM one.
  fsetSourceId(img, Raw(sourceId));
  fsetRssiBeepMid(img, rssiBeepMid);
  fsetRssiBeepLow(img, rssiBeepLow);
  fsetPagingBell(img, pagingBell);
  fsetCallerId(img, callerId);
  // The decoding identities occupy entries 11-13 of talk-group table 3. Outside edition K,
  // P25TalkGroupTable stores ordinary talk groups there, which going on would overwrite.
  if (EditionK != 3) return;
  fsetStunEncodingSid(img, Raw(stunEncodingSid));
  fsetReviveEncodingSid(img, Raw(reviveEncodingSid));
  fsetKillEncodingSid(img, Raw(killEncodingSid));
  fsetStunDecodingId(img, Raw(stunDecodingId));
  fsetReviveDecodingId(img, Raw(reviveDecodingId));
  fsetKillDecodingId(img, Raw(killDecodingId));
}

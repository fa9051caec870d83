#pragma once
#include <string>

#include "model/ImageFieldAccessors.h"

// P25 system data: the radio's source ID (read from the EEPROM, copied into
// the settings area on writing), option bits and the STUN, REVIVE and KILL
// identities.
KM_IMAGE_FIELD(SourceIdEeprom, Area::Eeprom, 50, 0, 24)
KM_IMAGE_FIELD(SourceIdCopy, Area::Settings, 749, 0, 24)
KM_IMAGE_FIELD(RssiBeepMid, Area::Settings, 666, 3, 1)
KM_IMAGE_FIELD(RssiBeepLow, Area::Settings, 666, 2, 1)
KM_IMAGE_FIELD(PagingBell, Area::Settings, 668, 3, 1)
KM_IMAGE_FIELD(CallerId, Area::Settings, 666, 4, 1)
KM_IMAGE_FIELD(StunEncodingSid, Area::Eeprom, 236, 0, 24)
KM_IMAGE_FIELD(ReviveEncodingSid, Area::Eeprom, 240, 0, 24)
KM_IMAGE_FIELD(KillEncodingSid, Area::Eeprom, 244, 0, 24)

inline unsigned fgetSourceId(const std::uint8_t* img) { return fgetSourceIdEeprom(img); }
inline void fsetSourceId(std::uint8_t* img, unsigned id) {
  fsetSourceIdCopy(img, id);
  fsetSourceIdEeprom(img, id);
}

// Talk-group lists: four tables of 14 entries of 16 bytes each.
constexpr int kTalkGroupTables = 4;
constexpr int kTalkGroupEntries = 14;
constexpr int kTalkGroupTagLength = 10;
inline int TalkGroupOffset(int entry, int table) {
  return FieldOffset(Area::StatusAlign, 30336 + 16 * (entry + kTalkGroupEntries * table));
}

unsigned fgetTalkGroupId(const std::uint8_t* img, int entry, int table);
void fsetTalkGroupId(std::uint8_t* img, int entry, int table, unsigned id);
std::string fgetTalkGroupTag(const std::uint8_t* img, int entry, int table);
void fsetTalkGroupTag(std::uint8_t* img, int entry, int table, const std::string& tag);
unsigned fgetTalkGroupPaging(const std::uint8_t* img, int entry, int table);
void fsetTalkGroupPaging(std::uint8_t* img, int entry, int table, unsigned group);
unsigned fgetTalkGroupGlobal(const std::uint8_t* img, int entry, int table);
void fsetTalkGroupGlobal(std::uint8_t* img, int entry, int table, unsigned global);

// The decoding identities live in entries 11-13 of table 3: a marker byte
// (0x11 set, 0 for identity 0) and the 24-bit identity.
unsigned fgetStunDecodingId(const std::uint8_t* img);
void fsetStunDecodingId(std::uint8_t* img, unsigned id);
unsigned fgetReviveDecodingId(const std::uint8_t* img);
void fsetReviveDecodingId(std::uint8_t* img, unsigned id);
unsigned fgetKillDecodingId(const std::uint8_t* img);
void fsetKillDecodingId(std::uint8_t* img, unsigned id);

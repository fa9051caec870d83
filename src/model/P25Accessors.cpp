/*
 * Reads and writes the 16-byte talk-group entries of the image, and the STUN, REVIVE and KILL
 * decoding identities kept in three of those entries. Byte 0 of an entry holds the global flag in
 * bit 0 and the paging group in bits 4-7, bytes 3-5 the big-endian identity and bytes 6-15 the
 * tag. The decoding functions reuse the talk-group ones but treat byte 0 as a marker. Callers keep
 * entry within 0-13 and table within 0-3.
 */
#include "model/P25Accessors.h"

#include "model/Codecs.h"

unsigned fgetTalkGroupId(const std::uint8_t* img, int entry, int table) {
  return GetBE(img, TalkGroupOffset(entry, table) + 3, 3);
}
void fsetTalkGroupId(std::uint8_t* img, int entry, int table, unsigned id) {
  SetBE(img, TalkGroupOffset(entry, table) + 3, 3, id & 0xFFFFFFu);
}
std::string fgetTalkGroupTag(const std::uint8_t* img, int entry, int table) {
  return GetNameText(img + TalkGroupOffset(entry, table) + 6, kTalkGroupTagLength);
}
void fsetTalkGroupTag(std::uint8_t* img, int entry, int table, const std::string& tag) {
  SetNameText(img + TalkGroupOffset(entry, table) + 6, tag.substr(0, kTalkGroupTagLength),
              kTalkGroupTagLength);
}
unsigned fgetTalkGroupPaging(const std::uint8_t* img, int entry, int table) {
  return GetBits(img, TalkGroupOffset(entry, table), 4, 4);
}
void fsetTalkGroupPaging(std::uint8_t* img, int entry, int table, unsigned group) {
  SetBits(img, TalkGroupOffset(entry, table), 4, 4, group);
}
unsigned fgetTalkGroupGlobal(const std::uint8_t* img, int entry, int table) {
  return GetBits(img, TalkGroupOffset(entry, table), 0, 1);
}
void fsetTalkGroupGlobal(std::uint8_t* img, int entry, int table, unsigned global) {
  SetBits(img, TalkGroupOffset(entry, table), 0, 1, global);
}

namespace {
constexpr int kDecodingTable = 3;
constexpr std::uint8_t kIdentitySet = 0x11;

// A zero marker hides whatever identity bytes the entry still holds.
unsigned GetDecodingId(const std::uint8_t* img, int entry) {
  if (img[TalkGroupOffset(entry, kDecodingTable)] == 0) return 0;
  return fgetTalkGroupId(img, entry, kDecodingTable);
}
// The marker is chosen from the masked identity, as only 24 bits are stored: 0x1000000 is written
// as 0 with marker 0. A marker of 0x11 reads as global 1 and paging group 1 through the talk-group
// getters.
void SetDecodingId(std::uint8_t* img, int entry, unsigned id) {
  img[TalkGroupOffset(entry, kDecodingTable)] = (id & 0xFFFFFFu) != 0 ? kIdentitySet : 0;
  fsetTalkGroupId(img, entry, kDecodingTable, id);
}
}  // namespace

unsigned fgetStunDecodingId(const std::uint8_t* img) { return GetDecodingId(img, 11); }
void fsetStunDecodingId(std::uint8_t* img, unsigned id) { SetDecodingId(img, 11, id); }
unsigned fgetReviveDecodingId(const std::uint8_t* img) { return GetDecodingId(img, 12); }
void fsetReviveDecodingId(std::uint8_t* img, unsigned id) { SetDecodingId(img, 12, id); }
unsigned fgetKillDecodingId(const std::uint8_t* img) { return GetDecodingId(img, 13); }
void fsetKillDecodingId(std::uint8_t* img, unsigned id) { SetDecodingId(img, 13, id); }

/*
 * Checks the P25 system record and the talk group tables, which share part of the image. With
 * EditionK at 3, the record keeps its stun, revive and kill decoding identities in entries 11, 12
 * and 13 of table 3, and a store of that table has to spare them. The tests therefore set both
 * EditionK and the layout through guards, then compare fields, raw bytes and the bits each store
 * may change.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/ModelGlobals.h"
#include "model/P25Accessors.h"
#include "model/P25SystemRecord.h"
#include "model/P25TalkGroupTable.h"

namespace {
// The old value is saved by the member initialiser before the constructor body overwrites it, and
// the destructor restores it even when an ASSERT leaves the test early.
struct EditionGuard {
  int saved = EditionK;
  explicit EditionGuard(int k) { EditionK = k; }
  ~EditionGuard() { EditionK = saved; }
};

// Takes the entry first and the table second. Tables have 14 entries of 16 bytes, so in layout 0
// the result is 30336 + 16 * (e + 14 * t).
int Entry(int e, int t) { return TalkGroupOffset(e, t); }
}  // namespace

TEST(P25System, Defaults) {
  P25SystemRecord r;
  for (int id : {r.sourceId, r.stunEncodingSid, r.reviveEncodingSid, r.killEncodingSid,
                 r.stunDecodingId, r.reviveDecodingId, r.killDecodingId})
    EXPECT_EQ(id, 1);
  EXPECT_EQ(r.rssiBeepMid + r.rssiBeepLow + r.pagingBell + r.callerId, 0);
  P25TalkGroupTable t;
  EXPECT_EQ(t.sourceId, 1);
  for (const auto& g : t.entries) {
    EXPECT_EQ(g.id, 1);
    EXPECT_EQ(g.pagingGroup, 1);
    EXPECT_EQ(g.global, 0);
    EXPECT_TRUE(g.GetTag().empty());
  }
}

TEST(P25System, LoadStoreWritesOnlyOwnBits) {
  for (int k : {0, 3}) {
    EditionGuard edition(k);
    std::vector<OwnedBits> owned = {{Area::Eeprom, 50, 3},
                                    {Area::Settings, 749, 3},
                                    {Area::Settings, 666, 1, 0x1C},
                                    {Area::Settings, 668, 1, 0x08}};
    // These places count as the record's own only in this edition. The 42 is 14 * 3, the first
    // entry of table 3; byte 0 of an entry is the marker and bytes 3-5 hold the identity.
    if (k == 3) {
      for (int id : {236, 240, 244}) owned.push_back({Area::Eeprom, id, 3});
      for (int e : {11, 12, 13}) {
        owned.push_back({Area::StatusAlign, 30336 + 16 * (e + 42), 1});
        owned.push_back({Area::StatusAlign, 30336 + 16 * (e + 42) + 3, 3});
      }
    }
    ExpectOnlyOwnedBitsWritten<P25SystemRecord>(owned, PlainLoad, PlainStore);
  }
  // Entry bytes 1-2 and bits 1-3 of byte 0 are left alone.
  std::vector<OwnedBits> entries;
  for (int e = 0; e < 14; ++e) {
    // Table 2 starts at entry 28. Mask 0xF1 covers the paging group in bits 4-7 and the global
    // flag in bit 0, and the 13 bytes from offset 3 are a 3-byte id and a 10-byte tag.
    int m = 30336 + 16 * (e + 14 * 2);
    entries.push_back({Area::StatusAlign, m, 1, 0xF1});
    entries.push_back({Area::StatusAlign, m + 3, 13});
  }
  ExpectOnlyOwnedBitsWritten<P25TalkGroupTable>(
      entries, [](auto& m, const std::uint8_t* img) { m.LoadFromImage(2, img); },
      [](const auto& m, std::uint8_t* img) { m.StoreToImage(2, img); });
}

TEST(P25System, ValidValuesRoundTrip) {
  EditionGuard edition(3);
  ExpectValidValuesRoundTrip<P25SystemRecord>(
      [](P25SystemRecord& r) {
        // The values sit at the edges: 9999999 is the same number as 0x98967F, and a decoding
        // identity of 0 has its own marker. The helper compares images, not fields.
        r.sourceId = 9999999;
        r.rssiBeepLow = r.callerId = r.pagingBell = 1;
        r.stunEncodingSid = 0x98967F;
        r.killDecodingId = 0;
        r.reviveDecodingId = 123456;
      },
      PlainLoad, PlainStore);
  ExpectValidValuesRoundTrip<P25TalkGroupTable>(
      [](P25TalkGroupTable& t) {
        // One tag fills all ten bytes and the next needs padding; 15 and 0xFFFFFF are the largest
        // values that fit the 4-bit group and the 3-byte id.
        t.entries[0].tag = "ABCDEFGHIJ";
        t.entries[1].tag = "Fire";
        t.entries[1].pagingGroup = 15;
        t.entries[13].global = 1;
        t.entries[13].id = 0xFFFFFF;
      },
      [](auto& m, const std::uint8_t* img) { m.LoadFromImage(1, img); },
      [](const auto& m, std::uint8_t* img) { m.StoreToImage(1, img); });
}

TEST(P25System, SourceIdWrittenTwiceReadOnce) {
  for (int pt : kBothLayouts) {
    LayoutGuard guard(pt);
    ImageBytes img = PatternImage();
    fsetSourceId(img.data(), 0x123456);
    EXPECT_EQ(GetBE(img.data(), 50, 3), 0x123456u);
    EXPECT_EQ(GetBE(img.data(), pt ? 2285 : 749, 3), 0x123456u);
    // Spoiling the Settings copy shows that the load takes the id from Eeprom byte 50. Code that
    // changes the id has to write both copies to keep them equal.
    SetBE(img.data(), FieldOffset(Area::Settings, 749), 3, 0x777777);
    P25SystemRecord r;
    r.LoadFromImage(img.data());
    EXPECT_EQ(r.sourceId, 0x123456);
  }
}

TEST(P25System, DecodingIdentityMarkers) {
  // Marker 0x00 makes the identity 0 whatever number is stored behind it, while 0x01 and 0x11 let
  // the number through.
  const struct {
    std::uint8_t marker;
    unsigned stored;
    int want;
  } reads[] = {{0x00, 0x123456, 0}, {0x11, 0x123456, 0x123456}, {0x01, 5, 5}};
  for (const auto& c : reads) {
    LayoutGuard guard(0);
    ImageBytes img = PatternImage();
    img[Entry(12, 3)] = c.marker;
    SetBE(img.data(), Entry(12, 3) + 3, 3, c.stored);
    EXPECT_EQ(fgetReviveDecodingId(img.data()), static_cast<unsigned>(c.want)) << int(c.marker);
  }
  // Writing 0 clears the marker and the number; the other ids get marker 0x11, which as a talk
  // group entry would read as paging group 1 with the global flag set.
  const struct {
    unsigned id;
    std::uint8_t marker;
  } writes[] = {{0, 0x00}, {1, 0x11}, {0x98967F, 0x11}};
  for (const auto& c : writes) {
    LayoutGuard guard(2);
    ImageBytes img = PatternImage();
    fsetKillDecodingId(img.data(), c.id);
    EXPECT_EQ(img[Entry(13, 3)], c.marker);
    EXPECT_EQ(GetBE(img.data(), Entry(13, 3) + 3, 3), c.id);
    EXPECT_EQ(fgetKillDecodingId(img.data()), c.id);
  }
}

TEST(P25System, TalkGroupEntryFields) {
  LayoutGuard guard(0);
  ImageBytes img = PatternImage();
  const int e = Entry(4, 1);
  EXPECT_EQ(e, 30336 + 16 * 18);
  img[e] = 0x11;
  P25TalkGroup g;
  g.LoadFromImage(img.data(), 4, 1);
  EXPECT_EQ(g.pagingGroup, 1);
  EXPECT_EQ(g.global, 1);

  g.tag = "ABC";
  g.pagingGroup = 7;
  g.global = 0;
  // Bits 1-3 are set beforehand to show that the store keeps them: group 7 and global 0 give 7 <<
  // 4 | 0x0E = 0x7E.
  img[e] = 0x0E;
  g.StoreToImage(img.data(), 4, 1);
  EXPECT_EQ(img[e], 0x7E);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&img[e + 6]), 10), "ABC       ");
  g.LoadFromImage(img.data(), 4, 1);
  EXPECT_EQ(g.GetTag(), "ABC");

  // From here the second guard overrides the first. The handheld table area starts at 32640, and
  // entry 13 of table 3 is number 13 + 42 = 55.
  LayoutGuard handheld(2);
  EXPECT_EQ(Entry(13, 3), 32640 + 16 * 55);
}

TEST(P25System, EditionKKeepsTheIdentityEntries) {
  for (int k : {0, 3}) {
    EditionGuard edition(k);
    LayoutGuard guard(0);
    ImageBytes img = PatternImage();
    P25SystemRecord r;
    r.stunDecodingId = 0x010203;
    r.StoreToImage(img.data());
    P25TalkGroupTable t;
    // The table is stored after the record, so its default id of 1 would replace the identity. In
    // edition 3 entry 11 must keep 0x010203 while entry 10 is still written; in edition 0 entry 11
    // is an ordinary talk group and gets the defaults.
    t.StoreToImage(3, img.data());
    if (k == 3) {
      EXPECT_EQ(fgetStunDecodingId(img.data()), 0x010203u);
      EXPECT_EQ(fgetTalkGroupId(img.data(), 10, 3), 1u);
    } else {
      EXPECT_EQ(fgetTalkGroupId(img.data(), 11, 3), 1u);
      EXPECT_EQ(img[Entry(11, 3)] >> 4, 1);
    }
  }
}

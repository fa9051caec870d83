/*
 * Exercises the channel table's group arithmetic, its load from and store to a radio image, the
 * test-channel buffer, and clearing. Each test first builds a ChannelEnv, which installs a set-up,
 * an option state and a zero image as the current globals. The image tests either plant raw bytes,
 * load them and look at the model, or fill the model, store it and look at the bytes. Group and
 * record indexes count from 0, while priorities and the channel numbers derived from them count
 * from 1 with 0 for none, so expected values often differ from an index by one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "ChannelTestEnv.h"
#include "model/ChannelBlock.h"
#include "model/ChannelTableAccessors.h"

namespace {
// Clears all groups before writing the list from group 0 on, so groups the list leaves out are
// empty. The list may hold at most kGroups counts.
void SetCounts(ChannelTable& t, std::initializer_list<int> counts, int groupCount = kGroups) {
  for (int g = 0; g < kGroups; ++g) t.groupCounts[g] = 0;
  int g = 0;
  for (int c : counts) t.groupCounts[g++] = static_cast<std::uint8_t>(c);
  t.groupCount = groupCount;
}

TEST(ChannelTableGroups, Arithmetic) {
  struct Case {
    const char* what;
    std::function<void(ChannelTable&)> counts;
    std::function<int(ChannelTable&)> f;
    int expected;
  };
  // Group 0 owns records 0 to 2, group 1 none and group 2 records 3 to 7. Priority 1 of group 2 is
  // therefore channel number 3 + 1 = 4, and index 8 is the first beyond every group.
  auto c305 = [](ChannelTable& t) { SetCounts(t, {3, 0, 5}); };
  auto lastGroup = [](ChannelTable& t) {
    // Groups 0 to 30 hold one channel each, so group 31 starts at record 31 and ends at 37. Its
    // priority 7 gives channel number 31 + 7 = 38.
    for (int g = 0; g < kGroups; ++g) t.groupCounts[g] = g == 31 ? 7 : 1;
    t.groupCount = kGroups;
  };
  const Case cases[] = {
      {"start after an empty group", c305, [](ChannelTable& t) { return t.GroupStart(2); }, 3},
      {"start of the empty group", c305, [](ChannelTable& t) { return t.GroupStart(1); }, 3},
      {"channel in the first group", c305, [](ChannelTable& t) { return t.GroupOfChannel(2); }, 0},
      {"channel skips the empty group", c305, [](ChannelTable& t) { return t.GroupOfChannel(3); },
       2},
      {"channel beyond every group", c305, [](ChannelTable& t) { return t.GroupOfChannel(8); }, 32},
      {"priority to channel", c305, [](ChannelTable& t) { return t.PriorityToChannel(2, 1); }, 4},
      {"no priority", c305, [](ChannelTable& t) { return t.PriorityToChannel(2, 0); }, 0},
      {"channel to priority", c305, [](ChannelTable& t) { return t.ChannelToPriority(2, 4); }, 1},
      {"no channel", c305, [](ChannelTable& t) { return t.ChannelToPriority(2, 0); }, 0},
      {"start of the last group", lastGroup, [](ChannelTable& t) { return t.GroupStart(31); }, 31},
      {"last channel of the last group", lastGroup,
       [](ChannelTable& t) { return t.GroupOfChannel(37); }, 31},
      {"priority in the last group", lastGroup,
       [](ChannelTable& t) { return t.PriorityToChannel(31, 7); }, 38},
      {"start counts only configured groups",
       [](ChannelTable& t) {
         // The second group has 4 channels but lies outside the group count of 1, so the start of
         // group 5 is 3 and not 7.
         SetCounts(t, {3, 4}, 1);
       },
       [](ChannelTable& t) { return t.GroupStart(5); }, 3},
      {"window of a later group", c305,
       [](ChannelTable& t) {
         // The window bounds are channel numbers from 1: records 3 to 7 give 4 and 8, packed into
         // one result as 4 * 1000 + 8.
         t.SetGroup(2);
         return t.groupWindowFirst * 1000 + t.groupWindowLast;
       },
       4008},
      {"empty last group wraps to the first with channels",
       [](ChannelTable& t) {
         SetCounts(t, {0, 0, 5});
       },
       [](ChannelTable& t) {
         // Group 31 is empty, so the search goes on past the end to groups 0 and 1, also empty,
         // and stops at group 2 on channel number 1.
         t.SetGroup(31);
         return t.currentGroup * 1000 + t.currentChannelNumber;
       },
       2001},
      {"next group wraps", c305,
       [](ChannelTable& t) {
         t.SetGroup(2);
         // Groups 3 to 31 are empty, so the step from group 2 passes over them and comes round to
         // group 0.
         t.NextGroup();
         return t.currentGroup;
       },
       0},
      {"no group with channels leaves group 0", [](ChannelTable& t) { SetCounts(t, {}); },
       [](ChannelTable& t) {
         // With no channels anywhere the search has nothing to stop at; it must still end, and it
         // settles on group 0.
         t.SetGroup(5);
         return t.currentGroup;
       },
       0},
  };
  ChannelEnv env;
  for (const Case& c : cases) {
    // A new table for each case keeps the counts and current group of one case from reaching the
    // next.
    ChannelTable t;
    c.counts(t);
    EXPECT_EQ(c.f(t), c.expected) << c.what;
  }
}

TEST(ChannelTableGroups, PriorityNeedsAProgrammedChannelInsideTheGroup) {
  ChannelEnv env;
  ChannelTable t;
  // Group 1 owns records 3 and 4, so its priorities 1 and 2 point at those records and 3 points
  // past the group's end. Bit 0 of the flags marks a record as programmed.
  SetCounts(t, {3, 2});
  t.records[3].flags = 1;
  t.records[4].flags = 0;
  t.priority[1] = 1;
  t.ValidatePriority(1);
  EXPECT_EQ(t.priority[1], 1);
  t.priority[1] = 2;  // channel 5 is not programmed
  t.ValidatePriority(1);
  EXPECT_EQ(t.priority[1], 0);
  t.priority[1] = 3;  // beyond the group
  t.ValidatePriority(1);
  EXPECT_EQ(t.priority[1], 0);
}

// A table of both layouts with channels spread over groups, stored and loaded.
class ChannelTableLayouts : public ::testing::TestWithParam<int> {};

// Stores a filled table, loads the image into a second table and compares the two, then stores the
// second table to show that the image no longer changes.
TEST_P(ChannelTableLayouts, StoreAndLoadKeepTheModel) {
  ChannelEnv env(GetParam(), 1);
  ChannelTable& a = *env.table;
  a.LoadFromImage(env.image.data());
  // The counts add up to 24, which has to agree with usedTotal and with the number of records
  // filled below.
  SetCounts(a, {5, 0, 3, 16});
  a.usedTotal = 24;
  for (int j = 0; j < 24; ++j) {
    ChannelData& c = a.records[j];
    // Bit 0 is clear in every third record and bits 4 and 5 run through 0 to 3, so the round trip
    // covers mixed flag values.
    c.flags = (j % 3 ? 1 : 0) | ((j % 4) << 4);
    c.rxFreq = 40000000 + 2500 * j;
    c.txFreq = c.rxFreq + 500000;
    c.tag = "CH" + std::to_string(j);
    c.p25TxMode = c.p25RxMode = 2;
    c.squelchLevel = j % 16;
  }
  // The loop leaves record 0 unprogrammed because 0 % 3 is 0; this puts the first channel back in
  // use.
  a.records[0].flags |= 1;
  a.groupTags[0] = "ALPHA";
  a.groupTags[3] = "";
  a.priority[2] = 2;  // channel 7, programmed
  // Bit 0 of the scan mode is the VTS part, which loading drops without a suitable unit. Mode 3
  // would come back as 2 but for the unit code set below; mode 2 does not depend on it.
  a.groupScanMode[0] = 3;
  a.groupScanMode[2] = 2;
  a.scanStart[3] = 4;
  a.radioSelectedGroup = 2;
  a.radioSelectedChannel = 1;
  a.idDisplayFormat = 1;
  a.alignPoints[0] = 4000;
  a.alignTable[AlignTxVcv][0] = 77;
  env.options.unitCode = 4;  // a SUB-CPU unit: VTS scanning is read back
  env.image[40] = 4;
  a.StoreToImage(env.image.data());

  EXPECT_EQ(env.image[GroupByteOffset(ChannelTableFields::kGroupCounts, 0)], 5);
  EXPECT_EQ(env.image[61], 5);  // pairs are swapped
  EXPECT_EQ(env.image[60], 0);

  ChannelTable b;
  b.LoadFromImage(env.image.data());
  for (int j = 0; j < 24; ++j) {
    EXPECT_EQ(b.records[j].flags, a.records[j].flags) << j;
    EXPECT_EQ(Snapshot(b.records[j]), Snapshot(a.records[j])) << j;
    EXPECT_EQ(b.records[j].tag, a.records[j].tag) << j;
  }
  // StoreToImage may correct values in the table itself, so the comparison is with the first table
  // as it stands after the store.
  for (int g = 0; g < kGroups; ++g) {
    EXPECT_EQ(b.groupCounts[g], a.groupCounts[g]) << g;
    EXPECT_EQ(b.priority[g], a.priority[g]) << g;
    EXPECT_EQ(b.scanStart[g], a.scanStart[g]) << g;
    // Tags come back padded with blanks to 12 characters: "ALPHA" gains seven and the empty tag
    // becomes twelve blanks.
    EXPECT_EQ(b.groupTags[g], (a.groupTags[g] + std::string(12, ' ')).substr(0, 12)) << g;
  }
  EXPECT_EQ(b.groupScanMode[0], 3);
  EXPECT_EQ(b.groupScanMode[2], 2);
  EXPECT_EQ(b.usedTotal, 24);
  EXPECT_EQ(b.pool, b.totalChannels - 24);
  EXPECT_EQ(b.radioSelectedGroup, 2);
  EXPECT_EQ(b.radioSelectedChannel, 1);
  EXPECT_EQ(b.idDisplayFormat, 1);
  EXPECT_EQ(b.alignTable[AlignTxVcv][0], 77);

  // Keep a copy before storing over the same image; equal bytes show that loading lost nothing
  // that storing writes differently.
  ImageBytes first = env.image;
  b.StoreToImage(env.image.data());
  EXPECT_TRUE(SameImage(first, env.image));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ChannelTableLayouts, ::testing::Values(0, 2, 3),
                         [](const auto& tp) { return "ProductType" + std::to_string(tp.param); });

// VTS scanning of a group is read back only with a SUB-CPU or LTU-65 unit
// in the option state; the unit code the image holds does not count.
struct VtsCase {
  // stateUnit goes into the option state and imageUnit into image byte 40; mode is what a stored
  // VTS bit is expected to read back as, 1 if kept and 0 if dropped.
  const char* name;
  int stateUnit, imageUnit, mode;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const VtsCase& c, std::ostream* os) { *os << c.name; }

class ChannelTableVts : public ::testing::TestWithParam<VtsCase> {};

TEST_P(ChannelTableVts, ScanModeFollowsTheOptionState) {
  const VtsCase& t = GetParam();
  ChannelEnv env(0, 1);
  ChannelTable& a = *env.table;
  a.LoadFromImage(env.image.data());
  a.groupScanMode[0] = 1;
  a.groupScanMode[1] = 3;
  a.groupScanMode[2] = 0;
  a.StoreToImage(env.image.data());

  // Both unit codes are set after the store, so they can influence only the load.
  env.options.unitCode = static_cast<std::uint8_t>(t.stateUnit);
  env.image[40] = static_cast<std::uint8_t>(t.imageUnit);
  ChannelTable b;
  b.LoadFromImage(env.image.data());
  EXPECT_EQ(b.groupScanMode[0], t.mode);
  // Only bit 0 depends on the unit: the stored 3 comes back as 3 when the bit is kept and as 2
  // when it is dropped.
  EXPECT_EQ(b.groupScanMode[1], t.mode | 2);
  EXPECT_EQ(b.groupScanMode[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Units, ChannelTableVts,
                         ::testing::Values(VtsCase{"SubCpuInBoth", 4, 4, 1},
                                           VtsCase{"Ltu65InBoth", 6, 6, 1},
                                           VtsCase{"SubCpuOnlyInTheState", 4, 0, 1},
                                           VtsCase{"Ltu65OnlyInTheState", 6, 1, 1},
                                           VtsCase{"SubCpuOnlyInTheImage", 0, 4, 0},
                                           VtsCase{"Ltu65OnlyInTheImage", 3, 6, 0}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Each case alters a zero image, loads it and checks what the loader made of values that cannot
// stand as they are.
TEST(ChannelTableImage, RepairsOnLoad) {
  struct Case {
    const char* what;
    int productType, lcd;
    std::function<void(std::uint8_t*)> prepare;
    std::function<void(const ChannelTable&)> check;
  };
  const Case cases[] = {
      {"all counts zero", 0, 1, [](std::uint8_t*) {},
       [](const ChannelTable& t) {
         // A table without any channels is not accepted: group 0 receives all records, which
         // leaves the pool empty.
         EXPECT_EQ(t.groupCounts[0], 255);
         EXPECT_EQ(t.pool, 0);
         EXPECT_EQ(t.usedTotal, 255);
       }},
      {"all counts zero without display", 0, 0, [](std::uint8_t*) {},
       [](const ChannelTable& t) { EXPECT_EQ(t.groupCounts[0], 8); }},
      {"counts above the configuration", 3, 0,
       [](std::uint8_t* img) { img[61] = 10, img[60] = 10; },
       [](const ChannelTable& t) {
         // The two groups ask for 10 + 10 = 20 channels where 16 exist. The second group is not
         // cut to 6; the whole division is replaced by one group of 16.
         EXPECT_EQ(t.groupCounts[0], 16);
         EXPECT_EQ(t.groupCounts[1], 0);
       }},
      {"selected group beyond the groups", 2, 0,
       [](std::uint8_t* img) { img[61] = 5, img[42] = 3, img[43] = 1; },
       [](const ChannelTable& t) {
         // Only the group is reset. Channel 1 stays because it also lies inside group 0, which has
         // 5 channels.
         EXPECT_EQ(t.radioSelectedGroup, 0);
         EXPECT_EQ(t.radioSelectedChannel, 1);
       }},
      {"selected channel beyond its group", 0, 1,
       [](std::uint8_t* img) { img[61] = 5, img[43] = 6; },
       [](const ChannelTable& t) { EXPECT_EQ(t.radioSelectedChannel, 0); }},
      {"priority on an unprogrammed channel", 0, 1,
       [](std::uint8_t* img) {
         img[61] = 5;
         img[93] = 2;           // position 3
         // A set bit means unprogrammed, with bit 0 for channel 0. The value 0xFE thus leaves the
         // priority on an unprogrammed channel, and it is cleared.
         img[896] = 0xFF & ~1;  // only channel 0 programmed
       },
       [](const ChannelTable& t) { EXPECT_EQ(t.priority[0], 0); }},
      {"group tag ended by a control byte", 0, 1,
       [](std::uint8_t* img) { std::memcpy(img + 1036, "AB\0CDEFGHIJK", 12); },
       [](const ChannelTable& t) { EXPECT_EQ(t.groupTags[0], "AB"); }},
      {"group tag of blanks", 0, 1,
       [](std::uint8_t* img) { std::memset(img + 1036 + 12, ' ', 12); },
       [](const ChannelTable& t) { EXPECT_EQ(t.groupTags[1], "            "); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChannelEnv env(c.productType, 0, c.lcd);
    c.prepare(env.image.data());
    ChannelTable t;
    t.LoadFromImage(env.image.data());
    c.check(t);
  }
}

TEST(ChannelTableImage, StoreCorrectsBitmapsAndReferences) {
  ChannelEnv env(0, 0);
  ChannelTable& t = *env.table;
  t.LoadFromImage(env.image.data());
  // Records 0 to 3 belong to the first group and 4 to 7 to the third. The empty-group bitmap runs
  // from the top bit down: 0x5F is 0101 1111, clear just for these two groups among the first
  // eight.
  SetCounts(t, {4, 0, 4});
  for (int j = 0; j < 8; ++j) t.records[j].flags = j == 2 ? 0 : 1;
  t.scanStart[0] = 2;  // unprogrammed: moves to the first programmed
  t.groupTags[1] = "            ";
  std::uint8_t* img = env.image.data();
  img[156] = 0xE2, img[157] = 1;  // home: group 3 (empty? no: group 3 has 4), channel 2
  img[683] = 1;                   // switch table: group 2 (empty)
  // Distinct values that must all turn into 0xFF once the switch table's group proves to be empty.
  for (int i = 0; i < 16; ++i) img[684 + i] = static_cast<std::uint8_t>(i);
  img[715] = 0, img[716] = 2;  // SQC: channel 3, unprogrammed
  img[733] = 2, img[734] = 1;  // direct 1: group 3, second channel
  img[735] = 1, img[736] = 0;  // direct 2: empty group 2
  t.StoreToImage(img);

  // The correction is made in the table as well as in the image, so the model changes during a
  // store.
  EXPECT_EQ(t.scanStart[0], 0);
  EXPECT_EQ(img[124 + 1], 0);
  EXPECT_EQ(img[156], 0xE2);  // group 3, channel 6 programmed: kept
  EXPECT_EQ(img[157], 1);
  EXPECT_EQ(img[683], 0xFF);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(img[684 + i], 0xFF) << i;
  EXPECT_EQ(img[715], 0);
  EXPECT_EQ(img[716], 0);
  EXPECT_EQ(img[733], 2);
  EXPECT_EQ(img[734], 1);
  // A reference into an empty group returns to the first group and first channel, not to 0xFF as
  // the switch table does.
  EXPECT_EQ(img[735], 0);
  EXPECT_EQ(img[736], 0);
  // Bitmaps: channel 2 not programmed; mobile positions 501-511 all set.
  EXPECT_EQ(img[896] & 0x07, 0x04);
  // Byte 62 starts at position 496, so its bits 5 to 7 are 501 to 503; byte 63 holds 504 to 511.
  EXPECT_EQ(img[896 + 62] & 0xE0, 0xE0);
  EXPECT_EQ(img[896 + 63], 0xFF);
  EXPECT_EQ(img[960 + 63], 0xFF);
  EXPECT_EQ(img[170 + 2 * 31], 0xFF);
  // Empty-group bitmap: group 2 is empty, groups beyond too.
  EXPECT_EQ(img[162], 0x5F);
  EXPECT_EQ(std::memcmp(img + 1036 + 12, "            ", 12), 0);
}

TEST(ChannelTableImage, HomeChannelOnAnUnprogrammedChannelFallsBack) {
  ChannelEnv env(0, 0);
  ChannelTable& t = *env.table;
  t.LoadFromImage(env.image.data());
  SetCounts(t, {4, 4});
  // Record 5 is the second of group 2. The other records of that group are programmed, yet the
  // home channel falls back to the first channel of group 1.
  for (int j = 0; j < 8; ++j) t.records[j].flags = j == 5 ? 0 : 1;
  env.image[156] = 0xE1, env.image[157] = 1;  // group 2, channel 2 = channel 6
  t.StoreToImage(env.image.data());
  EXPECT_EQ(env.image[156], 0xE0);
  EXPECT_EQ(env.image[157], 0);
}

TEST(ChannelTableAlign, TestChannelsInstallAndStore) {
  ChannelEnv env(2, 1);
  // A 256-byte page takes five 48-byte blocks and leaves 16 bytes over, so seven pages have room
  // for 35. Block index 33 is the fourth on the seventh page: 6 * 256 + 3 * 48 = 1680.
  std::vector<std::uint8_t> buffer(256 * 7, 0);
  ChannelTable& t = *env.table;
  t.LoadFromImage(env.image.data());
  for (int j = 0; j < kAlignChannels; ++j) {
    t.records[j].rxFreq = t.records[j].txFreq = 41000000 + 100000 * j;
    t.records[j].p25TxMode = t.records[j].p25RxMode = 2;
  }
  t.StoreAlignChannels(buffer.data());
  ChannelTable u;
  // A record beyond the test channels is marked beforehand to show that loading them clears what
  // the table held.
  u.records[40].flags = 1;
  u.LoadAlignChannels(buffer.data());
  EXPECT_EQ(u.groupCounts[0], kAlignChannels);
  EXPECT_EQ(u.pool, kChannelRecords - kAlignChannels);
  EXPECT_TRUE(u.IsUsed(33));
  EXPECT_FALSE(u.IsUsed(40));
  for (int j = 0; j < kAlignChannels; ++j)
    EXPECT_EQ(u.records[j].rxFreq, 41000000 + 100000 * j) << j;
  // Block 34 lies after the sixth page's gap.
  EXPECT_EQ(ChannelTable::GetBlock(buffer.data(), 33) - buffer.data(), 48 * 33 + 16 * 6);
}

TEST(ChannelTableMisc, ClearPageCodeAndClear) {
  ChannelEnv env;
  ChannelTable& t = *env.table;
  // Type and number must both match: record 4 differs in the number and record 5 in the type, so
  // clearing code 4 leaves both alone.
  t.records[3].signalType = 3, t.records[3].signalNumber = 4;
  t.records[4].signalType = 3, t.records[4].signalNumber = 5;
  t.records[5].signalType = 2, t.records[5].signalNumber = 4;
  t.ClearPageCode(4);
  EXPECT_EQ(t.records[3].signalType + t.records[3].signalNumber, 0);
  EXPECT_EQ(t.records[4].signalNumber, 5);
  EXPECT_EQ(t.records[5].signalType, 2);
  t.records[7].flags = 1;
  // A cleared table keeps channel 0 in use and gives default tags numbered from 1, so record 9 is
  // CH-010.
  t.Clear();
  EXPECT_TRUE(t.IsUsed(0));
  EXPECT_FALSE(t.IsUsed(7));
  EXPECT_EQ(t.records[9].tag, "   CH-010   ");
  EXPECT_EQ(t.groupTags[31], "GROUP-32    ");
}
}  // namespace

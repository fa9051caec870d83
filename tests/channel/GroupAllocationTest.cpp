/*
 * Checks the bookkeeping behind the group sizes: committing a typed count, moving priority
 * positions when group boundaries shift, and finding the flash blocks of a channel range. Groups
 * lie one after another in the channel table and the pool is what they leave over, so counts plus
 * pool equal totalChannels. Tests that change counts by hand adjust the pool too, or leave it to
 * MovePriorities, which recomputes it.
 */
#include <gtest/gtest.h>

#include "SharedModelEnv.h"
#include "channel/GroupAllocation.h"

namespace {
// A table of 100 channels, at most 40 to a group, three groups in use.
struct SmallTable : ::testing::Test {
  // 10 + 20 + 30 channels in groups plus 40 in the pool make the 100.
  SmallTable() {
    t.totalChannels = 100;
    t.maxPerGroup = 40;
    t.groupCount = 32;
    t.groupCounts[0] = 10;
    t.groupCounts[1] = 20;
    t.groupCounts[2] = 30;
    t.pool = 40;
  }
  ChannelTable t;
};

struct CountCase {
  const char* name;
  int group;
  const char* typed;
  CountCommit result;
  int count;
  int pool;
};

class CountCommits : public SmallTable, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountCommits, PoolAndLimits) {
  const CountCase& c = GetParam();
  // Preset so that the clearing of the priority can be seen when a count drops to 0.
  t.priority[c.group] = 3;
  EXPECT_EQ(CommitGroupCount(t, c.group, c.typed), c.result);
  EXPECT_EQ(t.groupCounts[c.group], c.count);
  EXPECT_EQ(t.pool, c.pool);
  EXPECT_EQ(t.priority[c.group], c.count == 0 ? 0 : 3);
}

// A group may draw on the pool plus its own old count: going from 10 to 40 takes 30 and leaves 10.
// Counts above 40 are cut to 40 before the pool is checked, and negative numbers or text without a
// number count as 0.
INSTANTIATE_TEST_SUITE_P(
    Limits, CountCommits,
    ::testing::Values(CountCase{"Grows", 0, "015", CountCommit::Taken, 15, 35},
                      CountCase{"UsesEveryChannel", 3, "40", CountCommit::Taken, 40, 0},
                      CountCase{"AboveMaxPerGroup", 3, "300", CountCommit::Taken, 40, 0},
                      CountCase{"NotInThePool", 0, "040", CountCommit::Taken, 40, 10},
                      CountCase{"ClampedToMaxFits", 3, "41", CountCommit::Taken, 40, 0},
                      CountCase{"Emptied", 1, "0", CountCommit::Taken, 0, 60},
                      CountCase{"NoNumberIsZero", 2, "x", CountCommit::Taken, 0, 70},
                      CountCase{"Negative", 2, "-5", CountCommit::Taken, 0, 70}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Going from 10 to 20 needs 10 more but the pool has 5, so nothing changes; 15 needs exactly 5 and
// empties it.
TEST_F(SmallTable, CountThatDoesNotFitKeepsTheOldOne) {
  t.groupCounts[3] = 35;
  t.pool = 5;
  EXPECT_EQ(CommitGroupCount(t, 0, "20"), CountCommit::TooMany);
  EXPECT_EQ(t.groupCounts[0], 10);
  EXPECT_EQ(t.pool, 5);
  EXPECT_EQ(CommitGroupCount(t, 0, "15"), CountCommit::Taken);
  EXPECT_EQ(t.pool, 0);
}

// The last channel cannot be given up: 0 is stored as 1, and the pool grows by 9 to 99.
TEST_F(SmallTable, TheOnlyGroupWithChannelsKeepsOne) {
  t.groupCounts[1] = t.groupCounts[2] = 0;
  t.pool = 90;
  EXPECT_EQ(CommitGroupCount(t, 0, "0"), CountCommit::Taken);
  EXPECT_EQ(t.groupCounts[0], 1);
  EXPECT_EQ(t.pool, 99);
}

struct ShiftCase {
  const char* name;
  int group0Count;  // group 1's new count (was 10)
  int priority;     // group 2's priority before
  int expected;     // and after
};

class PriorityShift : public SmallTable, public ::testing::WithParamInterface<ShiftCase> {};

// A priority is a 1-based position in its group, 0 for none, and channel records stay in place
// while the group start moves. Position 1 with the start at 10 is record 10; with the start at 8
// it becomes position 3, and at 12 the record belongs to the group before, so the priority is
// cleared.
TEST_P(PriorityShift, PositionsFollowTheirRecords) {
  const ShiftCase& c = GetParam();
  const std::uint8_t saved[16] = {10, 20, 30};
  t.groupCounts[0] = static_cast<std::uint8_t>(c.group0Count);
  t.priority[1] = static_cast<std::uint8_t>(c.priority);
  EXPECT_EQ(MovePriorities(t, 0, saved), c.group0Count + 50);
  EXPECT_EQ(t.priority[1], c.expected);
  EXPECT_EQ(t.pool, 100 - (c.group0Count + 50));
}

INSTANTIATE_TEST_SUITE_P(Shifts, PriorityShift,
                         ::testing::Values(ShiftCase{"LoweredByTwo", 8, 1, 3},
                                           ShiftCase{"RaisedByTwoFirst", 12, 1, 0},
                                           ShiftCase{"RaisedByTwoSecond", 12, 2, 0},
                                           ShiftCase{"RaisedByTwoThird", 12, 3, 1},
                                           ShiftCase{"NoPriorityStaysNone", 8, 0, 0},
                                           ShiftCase{"Unchanged", 10, 20, 20},
                                           ShiftCase{"BeyondTheGroup", 10, 21, 0}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Group 15 growing from 0 to 4 moves the start of group 16 from 60 to 64, so position 5 (record
// 64) becomes 1. Group 2 lies before the change and keeps its 7.
TEST_F(SmallTable, LastGroupOfAPageMovesTheOtherPagesPriorities) {
  const std::uint8_t saved[16] = {10, 20, 30};
  t.groupCounts[15] = 4;  // was 0
  t.groupCounts[16] = 6;
  t.priority[16] = 5;
  t.priority[2] = 7;
  MovePriorities(t, 0, saved);
  EXPECT_EQ(t.priority[16], 1);
  EXPECT_EQ(t.priority[2], 7);
}

// The range is half open, which makes 5 to 5 empty, and the third argument is added to each block
// number.
TEST(ChannelFlashBlocks, ChannelsTenToTwelveLieInBlocksFourAndFive) {
  EXPECT_EQ(ChannelFlashBlocks(10, 13, 10), (std::vector<int>{14, 15}));
  EXPECT_EQ(ChannelFlashBlocks(0, 1, 9), (std::vector<int>{9}));
  EXPECT_EQ(ChannelFlashBlocks(2, 3, 0), (std::vector<int>{0, 1}));  // bytes 96-143
  EXPECT_TRUE(ChannelFlashBlocks(5, 5, 10).empty());
}
}  // namespace

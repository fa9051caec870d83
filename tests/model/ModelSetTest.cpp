/*
 * Follows a ModelSet through the global pointers: Create fills them, Free or the end of the set's
 * scope clears them. A ModelGlobalsGuard comes first in each test, so it is destroyed after the
 * set has cleaned up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelGlobalsGuard.h"
#include "model/ChannelTable.h"
#include "model/ModelSet.h"
#include "model/RadioSetup.h"

namespace {
bool AllGlobalsSet() {
  return RadioImage && TheOptionState && TheRadioTypeCode && TheRadioSetup && TheChannelTable;
}
bool NoGlobalSet() {
  return !RadioImage && !TheOptionState && !TheRadioTypeCode && !TheRadioSetup && !TheChannelTable;
}
}  // namespace

TEST(ModelSet, CreatesAFreshSetBehindTheGlobalsAndClearsThemWhenItEnds) {
  ModelGlobalsGuard globals;
  {
    ModelSet set;
    set.Create();
    ASSERT_TRUE(AllGlobalsSet());
    EXPECT_TRUE(std::all_of(RadioImage, RadioImage + kImageSize, [](auto b) { return b == 0; }));
  }
  EXPECT_TRUE(NoGlobalSet());
}

TEST(ModelSet, TheNextSetGetsTheTableBackRenewed) {
  ModelGlobalsGuard globals;
  ModelSet set;
  set.Create();
  ChannelTable* first = TheChannelTable;
  const int defaultRx = first->records[0].rxFreq;
  // The changed frequency tells a renewed table from one merely handed back: the address must be
  // the same while the value is the default again.
  first->records[0].rxFreq = defaultRx + 12500;
  set.Free();
  EXPECT_TRUE(NoGlobalSet());
  set.Create();
  EXPECT_EQ(TheChannelTable, first);
  EXPECT_EQ(TheChannelTable->records[0].rxFreq, defaultRx);
}

// What stands in for a member of the set is not the set's to free or clear.
TEST(ModelSet, FreeLeavesAGlobalThatPointsElsewhere) {
  ModelGlobalsGuard globals;
  RadioSetup own;
  ModelSet set;
  set.Create();
  // own is declared before the set and so outlives the set's destructor, which still runs after
  // this Free.
  TheRadioSetup = &own;
  set.Free();
  EXPECT_EQ(TheRadioSetup, &own);
  EXPECT_EQ(TheChannelTable, nullptr);
  EXPECT_EQ(RadioImage, nullptr);
}

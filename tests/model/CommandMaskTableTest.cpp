/*
 * Checks the rows of command mask words, first word by word and then through single commands.
 * CommandMaskVariant picks the row, so its results must match the order of the enum, and
 * IsCommandEnabled looks up one command ID in the row it is given. The first test notices a
 * changed mask word; the second shows its effect on the sampled commands.
 */
#include <gtest/gtest.h>

#include "model/CommandMaskTable.h"

namespace {
// These names serve as row numbers of CommandMaskTable: Five adds 2 and Handheld adds 1, so the
// order must not change on its own.
enum { TwoMobile, TwoHandheld, FiveMobile, FiveHandheld };
}  // namespace

TEST(CommandMaskTable, Words) {
  // Mobile and handheld rows differ in the second and sixth words, Two and Five rows in the third.
  const CommandMaskWords expected[4] = {
      {0xF, 0x5FFF, 0x20FFF, 0x3F, 5, 0x17FFFDF, 3},
      {0xF, 0x73FF, 0x20FFF, 0x3F, 5, 0x1EFFFFF, 3},
      {0xF, 0x5FFF, 0x3F87F, 0x3F, 5, 0x17FFFDF, 3},
      {0xF, 0x73FF, 0x3F87F, 0x3F, 5, 0x1EFFFFF, 3},
  };
  for (int v = 0; v < 4; ++v) EXPECT_EQ(CommandMaskTable[v], expected[v]) << v;
  EXPECT_EQ(CommandMaskVariant(1, false), TwoMobile);
  EXPECT_EQ(CommandMaskVariant(1, true), TwoHandheld);
  EXPECT_EQ(CommandMaskVariant(0, false), FiveMobile);
  EXPECT_EQ(CommandMaskVariant(0, true), FiveHandheld);
}

TEST(CommandMaskTable, CommandsByVariant) {
  // An offset added to an ID is a bit number in that ID's word. Bit 13 is clear in 0x5FFF and set
  // in 0x73FF, so ID_HARDWARE + 13 is on for handhelds alone; bit 1 of the word 5 (binary 101) is
  // clear in every row.
  const struct {
    int id;
    bool twoMobile, twoHandheld, fiveMobile, fiveHandheld;
  } cases[] = {
      {ID_CONFIGURE, true, true, true, true},          // Configure
      {ID_HARDWARE, true, true, true, true},           // Hardware
      {ID_HARDWARE + 13, false, true, false, true},    // Field Program: handheld only
      {ID_OTAR, false, false, false, false},           // OTAR: in none
      {ID_TWO_TONE_TABLE, true, true, false, false},   // 2-tone table
      {ID_TWO_TONE_ENCODE, true, true, false, false},  // 2-tone encode
      {ID_FIVE_TONE_TABLE, false, false, true, true},  // 5-tone commands
      {ID_FIVE_TONE_ENCODE, false, false, true, true},
      {ID_NONSTD_CTCSS, true, true, true, true},           // non-standard CTCSS
      {ID_UPLOAD, true, true, true, true},                 // Upload
      {ID_CHANNEL_ALLOC + 1, false, false, false, false},  // channel allocation word bit 1
      {ID_P25_SYSTEM, true, true, true, true},             // P25 System
      {ID_ABOUT, true, true, true, true},                  // About
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsCommandEnabled(CommandMaskTable[TwoMobile], c.id), c.twoMobile) << c.id;
    EXPECT_EQ(IsCommandEnabled(CommandMaskTable[TwoHandheld], c.id), c.twoHandheld) << c.id;
    EXPECT_EQ(IsCommandEnabled(CommandMaskTable[FiveMobile], c.id), c.fiveMobile) << c.id;
    EXPECT_EQ(IsCommandEnabled(CommandMaskTable[FiveHandheld], c.id), c.fiveHandheld) << c.id;
  }
}

#include <gtest/gtest.h>

#include "model/CommandMaskTable.h"

namespace {
enum { TwoMobile, TwoHandheld, FiveMobile, FiveHandheld };
}  // namespace

TEST(CommandMaskTable, Words) {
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
  const struct {
    int id;
    bool twoMobile, twoHandheld, fiveMobile, fiveHandheld;
  } cases[] = {
      {32891, true, true, true, true},         // Configure
      {32772, true, true, true, true},         // Hardware
      {32772 + 13, false, true, false, true},  // Field Program: handheld only
      {32787, false, false, false, false},     // OTAR: in none
      {32798, true, true, false, false},       // 2-tone table
      {32801, true, true, false, false},       // 2-tone encode
      {32803, false, false, true, true},       // 5-tone commands
      {32807, false, false, true, true},
      {32808, true, true, true, true},      // non-standard CTCSS
      {32851, true, true, true, true},      // Upload
      {32862, false, false, false, false},  // channel allocation word bit 1
      {32863, true, true, true, true},      // P25 System
      {32882, true, true, true, true},      // About
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsCommandEnabled(CommandMaskTable[TwoMobile], c.id), c.twoMobile) << c.id;
    EXPECT_EQ(IsCommandEnabled(CommandMaskTable[TwoHandheld], c.id), c.twoHandheld) << c.id;
    EXPECT_EQ(IsCommandEnabled(CommandMaskTable[FiveMobile], c.id), c.fiveMobile) << c.id;
    EXPECT_EQ(IsCommandEnabled(CommandMaskTable[FiveHandheld], c.id), c.fiveHandheld) << c.id;
  }
}

/*
 * Checks the integer arithmetic for straight lines through alignment points. One table feeds the
 * same two points to both slope functions, and a plain test covers the value and the offset taken
 * from a line at a given frequency.
 */
#include <gtest/gtest.h>

#include <string>

#include "align/LineArithmetic.h"

namespace {
struct SlopeCase {
  const char* name;
  int fa, fb, va, vb;
  int slope, truncated;
};

class LineSlopeTest : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(LineSlopeTest, MagnitudeAndTruncatedForms) {
  const SlopeCase& c = GetParam();
  EXPECT_EQ(LineSlope(c.fa, c.fb, c.va, c.vb), c.slope);
  EXPECT_EQ(LineSlopeTruncated(c.fa, c.fb, c.va, c.vb), c.truncated);
}

// Slopes are value steps per 100 frequency units: 20 over 200 gives 10. In HalfRoundsAway, 3 * 100
// / 200 is 1.5, which becomes 2 in one form and 1 in the other.
INSTANTIATE_TEST_SUITE_P(Cases, LineSlopeTest,
                         ::testing::Values(SlopeCase{"FallingAbove", 1540, 1740, 100, 80, 10, -10},
                                           SlopeCase{"RisingBelow", 1540, 1340, 100, 120, 10, -10},
                                           SlopeCase{"SameFrequency", 1540, 1540, 100, 200, 0, 0},
                                           SlopeCase{"SteepNegativeNegated", 0, 1, 2, 0, 200, 200},
                                           SlopeCase{"SmallNegativeStays", 0, 1, 1, 0, 100, -100},
                                           SlopeCase{"CappedAt255", 0, 1, 0, 9, 255, 255},
                                           SlopeCase{"HalfRoundsAway", 0, 200, 0, 3, 2, 1}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The third argument is the slope above the reference frequency, the fourth the one below. At
// 1640, 250 + 100 stops at 255; at 1440, 5 - 100 stops at 0.
TEST(LineValue, BothSidesScaleAndClamp) {
  EXPECT_EQ(LineValue(1540, 100, 10, 10, 1440, 1.0), 90);
  EXPECT_EQ(LineValue(1540, 100, 10, 10, 1640, 1.0), 110);
  EXPECT_EQ(LineValue(1540, 100, 10, 10, 1540, 0.5), 50);
  EXPECT_EQ(LineValue(1540, 250, 100, 0, 1640, 1.0), 255);
  EXPECT_EQ(LineValue(1540, 5, 0, 100, 1440, 1.0), 0);
  EXPECT_EQ(LineOffset(1540, 0, 200, 200, 1440, 1.0), -127);
  EXPECT_EQ(LineOffset(1540, 0, 200, 200, 1640, 1.0), 127);
  EXPECT_EQ(LineOffset(1540, 0, 30, 20, 1440, 1.0), -20);
}
}  // namespace

// Fitting a document's pages to the printable rectangle of the paper.
#include <gtest/gtest.h>

#include "qt/PageFit.h"

namespace {

TEST(PageFit, APageThatFitsKeepsItsSize) {
  PageFit fit(1000, 2000);
  fit.Add({0, 30, 0, 1000, 1990});
  EXPECT_DOUBLE_EQ(fit.Scale(), 1.0);
  EXPECT_DOUBLE_EQ(fit.FontScale(0), 1.0);
}

TEST(PageFit, TheTallestPageSetsOneScaleForAllPages) {
  PageFit fit(1000, 2000);
  fit.Add({0, 30, 0, 500, 100});
  fit.Add({0, 30, 2400, 500, 2500});
  EXPECT_DOUBLE_EQ(fit.Scale(), 0.8);
  EXPECT_DOUBLE_EQ(fit.FontScale(0), 0.8);
}

// The font of a line wider than the paper even after scaling is narrowed
// until the line ends at the right edge; the other fonts keep the scale.
TEST(PageFit, ALineWiderThanThePaperNarrowsItsFontOnly) {
  PageFit fit(1000, 2000);
  fit.Add({0, 0, 0, 600, 100});
  fit.Add({1, 100, 2400, 1700, 2500});
  const double s = 0.8;
  EXPECT_DOUBLE_EQ(fit.Scale(), s);
  EXPECT_DOUBLE_EQ(fit.FontScale(0), s);
  EXPECT_NEAR(s * 100 + fit.FontScale(1) * 1600, 1000, 1e-9);
}

}  // namespace

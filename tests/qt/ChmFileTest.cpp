#include <gtest/gtest.h>

#include "qt/ChmFile.h"

TEST(ChmFile, MissingFileDoesNotOpen) {
  ChmFile f;
  EXPECT_FALSE(f.Open("/nonexistent/KM31WIN.chm"));
  EXPECT_FALSE(f.IsOpen());
  EXPECT_FALSE(f.Read("/index.htm"));
  EXPECT_EQ(f.TopicForContext(98385), "");
}

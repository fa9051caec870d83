/*
 * Runs one start, print, trace and end cycle with the current directory switched to a temporary
 * one, and expects no log file there afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Inc/HLogPrint.h"
#include "TempDir.h"

TEST(HLogPrint, TracesAreDiscarded) {
  namespace fs = std::filesystem;
  TempDir temp;
  const fs::path dir = temp.Path();
  fs::path saved = fs::current_path();
  fs::current_path(dir);
  HLogPrint::Start();
  HLogPrint::Print(3, 0, __FILE__, __LINE__, "%s %d", "value", 42);
  HLogPrint::DebugTrace("%d", 7);
  HLogPrint::End();
  EXPECT_FALSE(fs::exists(dir / HLogPrint::kLogName));
  fs::current_path(saved);
}

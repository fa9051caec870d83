#pragma once
// Base fixture of screen tests: a headless host for the test's length; any
// unexpected message box, file dialog or modal dialog fails the test.
#include <gtest/gtest.h>

#include "platform/HeadlessHost.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(host.ErrorText(), "") << "unexpected platform activity"; }
  HeadlessHost host;
};

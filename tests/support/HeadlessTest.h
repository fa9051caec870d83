#pragma once
// Base fixture of screen tests: a headless host for the test's length; any
// unexpected message box, file dialog or modal dialog, any misuse of an id
// and any scripted answer never asked for fails the test.
#include <gtest/gtest.h>

#include <string>

#include "HostFailures.h"
#include "platform/HeadlessHost.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::string errors;
    for (const auto& e : host.TakeErrors()) errors += e + "\n";
    EXPECT_EQ(errors, "") << "unexpected platform activity";
  }
  HeadlessHost host;
};

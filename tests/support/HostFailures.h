#pragma once
// Errors a headless host still holds when it goes (misuse of ids, unmet
// expectations) fail the test that made it.
#include <gtest/gtest.h>

#include <string>

#include "platform/HeadlessHost.h"

inline const bool kHeadlessErrorsFailTests = [] {
  HeadlessHost::SetFailureHandler([](const std::string& errors) {
    ADD_FAILURE() << "platform errors:\n" << errors;
  });
  return true;
}();

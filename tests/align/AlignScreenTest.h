#pragma once
// The alignment screens on a scripted radio: a whole data set (AlignEnv),
// the engine talking to a FakeServicePort, and waits that cost nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "AlignTestEnv.h"
#include "FakeServicePort.h"
#include "SkipClock.h"
#include "align/SgLevelRowSelector.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "platform/Window.h"

// Two groups: records 0-3 (record 1 not programmed) and 4-6.
inline void ProgrammeTwoGroups(ChannelTable& t) {
  t.groupCount = 2;
  std::memset(t.groupCounts, 0, sizeof t.groupCounts);
  t.groupCounts[0] = 4;
  t.groupCounts[1] = 3;
  for (int j = 0; j < 7; ++j) {
    ChannelData& c = t.records[j];
    c.flags = j == 1 ? 0 : 1;
    c.rxFreq = c.txFreq = 15000000 + 100000 * j;
    c.txToneKind = 0;
    c.powerSelect = 0;
    c.rxTune = 100 + j;
  }
  t.currentGroup = 0;
  t.UpdateGroupWindow();
}

class AlignScreenTest : public ::testing::Test {
 protected:
  explicit AlignScreenTest(int productType = 0, int band = 0) : env(productType, band) {
    env.engine->SetServicePort(&port);
    env.engine->LoadFromImage(env.Img());
  }
  void TearDown() override {
    std::string errors;
    for (const auto& e : env.host.TakeErrors()) errors += e + "\n";
    EXPECT_EQ(errors, "");
  }

  // Runs w modally while script drives it; its result.
  int Run(Window& w, std::function<void(Window&)> script) {
    env.host.ExpectModal(0, std::move(script));
    return w.DoModal();
  }
  // Delivers posted messages until done holds (generous: a loaded machine).
  bool PumpUntil(const std::function<bool()>& done) { return env.host.PumpUntil(done, 20000); }
  static bool Enabled(Window& w, int id) { return w.FindControl(id)->enabled; }
  static bool Visible(Window& w, int id) { return w.FindControl(id)->visible; }

  SkipClock clock;
  AlignEnv env;
  FakeServicePort port;
};

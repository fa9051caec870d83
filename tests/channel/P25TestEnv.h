#pragma once
// A current data set for the P25 and allocation pages: the channel test
// environment, the ID display format, edition K and a sheet the page
// lives in.
#include <cstdint>
#include <vector>

#include "HeadlessTest.h"
#include "Inc/CPtSheetS.h"
#include "model/ChannelTestEnv.h"

struct EditionScope {
  int saved = EditionK;
  explicit EditionScope(int k) { EditionK = k; }
  ~EditionScope() { EditionK = saved; }
};

class P25PageTest : public HeadlessTest {
 protected:
  explicit P25PageTest(int productType = 0) : env(productType) {}
  std::vector<std::uint8_t> Bytes() const { return {env.image.begin(), env.image.end()}; }
  // A pattern image, so that a stray write shows.
  void FillPattern() {
    for (std::size_t i = 0; i < env.image.size(); ++i)
      env.image[i] = static_cast<std::uint8_t>(i % 2 ? 0x5A : 0xA5);
  }
  ChannelEnv env;
  CPtSheetS sheet{"P25 System"};
};

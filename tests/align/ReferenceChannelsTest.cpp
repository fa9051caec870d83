/*
 * Starts the alignment engine on a reference image made for the radio's own kind and band, and
 * checks the channel table the start installs. The image must be on disk, under the name the
 * engine derives, before Start is called.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "AlignTestEnv.h"
#include "align/CAlignEngine.h"
#include "align/ReferenceChannels.h"

namespace {
class ReferenceFiles : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ReferenceFiles, StartInstallsTheTestChannelsOfTheRadiosBand) {
  AlignEnv env(std::get<0>(GetParam()), std::get<1>(GetParam()));
  // The band as the radio's image gives it.
  const int productType = env.setup.productType, band = env.setup.band;
  auto ref = std::make_unique<ImageBytes>();
  BuildReferenceImage(productType, band, env.setup.txPowerMid, ref->data());
  // Name and image are made from the same three values, so the file found by that name fits the
  // radio.
  const std::string name = CAlignEngine::ReferenceFileName(productType, band, env.setup.txPowerMid);
  std::FILE* f = std::fopen(env.dir.File(name).c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(ref->data(), 1, ref->size(), f);
  // Closing flushes the buffered bytes, so Start sees the whole image.
  std::fclose(f);
  ASSERT_TRUE(env.engine->Start()) << env.host.ErrorText();
  const ChannelData* t = env.table->records;
  // Records 0, 1 and 2 must climb in frequency and stay within the band's limits.
  EXPECT_GE(t[0].rxFreq, BandLowLimit);
  EXPECT_LT(t[0].rxFreq, t[1].rxFreq);
  EXPECT_LT(t[1].rxFreq, t[2].rxFreq);
  EXPECT_LE(t[2].rxFreq, BandHighLimit);
  EXPECT_EQ(t[4].bandwidth, 0);
  EXPECT_NE(t[10].p25TxMode, 0);
  EXPECT_EQ(t[24].txToneKind, 1);
  EXPECT_EQ(t[26].txToneKind, 2);
  EXPECT_LT(t[28].rxFreq, t[30].rxFreq);
  for (int j = 0; j < kAlignChannels; ++j) EXPECT_TRUE(env.table->IsUsed(j)) << j;
}

// Two kinds times four bands make eight runs, with names such as "HandheldBand3".
INSTANTIATE_TEST_SUITE_P(KindsAndBands, ReferenceFiles,
                         ::testing::Combine(::testing::Values(0, 2), ::testing::Range(0, 4)),
                         [](const auto& tp) {
                           return std::string(std::get<0>(tp.param) ? "Handheld" : "Mobile") +
                                  "Band" + std::to_string(std::get<1>(tp.param));
                         });
}  // namespace

/*
 * Checks the list of MDC pairs against the word accessors and the correction of PTT IDs on load.
 * One side of each image check goes through fsetMdc and fgetMdc calls and the other through
 * Mdc1200Data, so both must agree on the place and order of the words. ExtendedMdcMode changes how
 * an erased ID is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelGlobalsGuard.h"
#include "ModelTestSupport.h"
#include "model/Mdc1200Data.h"
#include "model/MdcAccessors.h"
#include "model/ModelGlobals.h"

namespace {
// Pair n's PTT ID is the first word of the pair, its message value the
// second: what the model holds of each is the word the layout names.
TEST(Mdc1200Data, PairsFollowTheLayout) {
  for (int pt : {0, 2}) {
    LayoutGuard guard(pt);
    ImageBytes img = PatternImage();
    fsetMdcPttId(img.data(), 3, "1234");
    fsetMdcMessageValue(img.data(), 3, "8005");
    Mdc1200Data mdc;
    mdc.LoadFromImage(img.data());
    EXPECT_EQ(mdc.pttId[3], "1234") << pt;
    EXPECT_EQ(mdc.messageValue[3], "8005") << pt;

    // Pair 0 keeps its defaults and pair 3 is changed, so the store has to put each value into its
    // own pair.
    mdc.SetDefaults();
    mdc.pttId[3] = "0042";
    mdc.StoreToImage(img.data());
    std::string text;
    fgetMdcPttId(img.data(), 0, text);
    EXPECT_EQ(text, "0001") << pt;
    fgetMdcMessageValue(img.data(), 0, text);
    EXPECT_EQ(text, "8000") << pt;
    fgetMdcPttId(img.data(), 3, text);
    EXPECT_EQ(text, "0042") << pt;
  }
}

struct EmptyIdCase {
  const char* name;
  const char* word;  // the PTT-ID word as text ("" for 0xFFFF)
  int extended;
  const char* loaded;
};

class Mdc1200EmptyId : public ::testing::TestWithParam<EmptyIdCase> {};

TEST_P(Mdc1200EmptyId, IdCorrectedOnLoad) {
  const EmptyIdCase& c = GetParam();
  LayoutGuard guard(0);
  ModelGlobalsGuard globals;
  // The load reads this global, so it must be set first. In normal mode an erased or zero ID
  // becomes "0001"; in extended mode an erased one stays "FFFF".
  ExtendedMdcMode = c.extended;
  ImageBytes img = PatternImage();
  for (int n = 0; n < Mdc1200Data::kPairs; ++n) fsetMdcPttId(img.data(), n, c.word);
  Mdc1200Data mdc;
  mdc.LoadFromImage(img.data());
  for (int n = 0; n < Mdc1200Data::kPairs; ++n) EXPECT_EQ(mdc.pttId[n], c.loaded) << n;
}

INSTANTIATE_TEST_SUITE_P(Words, Mdc1200EmptyId,
                         ::testing::Values(EmptyIdCase{"ErasedIsFirstId", "", 0, "0001"},
                                           EmptyIdCase{"ErasedStaysInExtendedMode", "", 1, "FFFF"},
                                           EmptyIdCase{"ZeroIsFirstId", "0000", 0, "0001"},
                                           EmptyIdCase{"OtherKept", "DEEE", 0, "DEEE"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Typed text is filled on the left, so "2A" means 002A, whereas fsetMdcPttId fills on the right
// and would store 0x2A00. Zero is no valid PTT ID and becomes "0001", but it is a valid message
// value.
TEST(Mdc1200Data, TypedTextsAreLeftFilled) {
  EXPECT_EQ(Mdc1200Data::PttIdOfText("1"), "0001");
  EXPECT_EQ(Mdc1200Data::PttIdOfText("0"), "0001");
  EXPECT_EQ(Mdc1200Data::PttIdOfText("2A"), "002A");
  EXPECT_EQ(Mdc1200Data::MessageValueOfText("0"), "0000");
  EXPECT_EQ(Mdc1200Data::MessageValueOfText(""), "0000");
}
}  // namespace

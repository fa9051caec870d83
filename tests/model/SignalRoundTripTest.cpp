// Load then store of every signalling model, on a pseudo-random image of
// both layouts: the bytes outside the model stay untouched and a second
// load and store changes nothing more.
#include <functional>
#include <string>

#include "SignalTestSupport.h"
#include "model/FormatTimings.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "model/SelTones.h"
#include "model/ToneAccessors.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "model/ToneFreqTables.h"
#include "model/ToneSystems.h"
#include "model/ToneTiming.h"

namespace {
namespace signal_round_trip_test {
// Uses a new object, so nothing but the loaded image and the constructor's defaults can reach the
// store.
template <class M>
void Cycle(std::uint8_t* img) {
  M m;
  m.LoadFromImage(img);
  m.StoreToImage(img);
}

struct RoundTripCase {
  const char* name;
  std::function<void(std::uint8_t*)> cycle;
  // Byte runs the model may write, given as area, offset and byte count.
  std::vector<OwnedBits> footprint;
};

const OwnedBits kCommon{Area::Signalling, 27760, 26};
const OwnedBits kAccByte{Area::Eeprom, 235, 1};

// A footprint can exceed the model's own records: a store of ToneEncodes also reaches the system
// records, where it drops references to emptied entries, and the common bytes. NonStdDcs lists the
// handheld table as well as the mobile words, so one row serves both layouts.
const RoundTripCase kCases[] = {
    {"ToneDecodes",
     [](std::uint8_t* img) {
       ToneDecodes m;
       m.LoadFromImage(img);
       // This model stores through format, so the Cycle template, which calls StoreToImage, does
       // not fit it.
       m.format(img);
     },
     {{Area::Signalling, kDecodeBase, 17 * kDecodeSizeMobile}}},
    {"ToneEncodes",
     Cycle<ToneEncodes>,
     {{Area::Signalling, kEncodeBase, 32 * kEncodeSize},
      {Area::Signalling, kSystemBase, 16 * kSystemSize},
      kCommon,
      kAccByte}},
    {"ToneSystems", Cycle<ToneSystems>, {{Area::Signalling, kSystemBase, 16 * kSystemSize}}},
    {"ToneCommon1", Cycle<ToneCommon1>, {kCommon, {Area::Settings, 668, 1}}},
    {"ToneCommon2", Cycle<ToneCommon2>, {kCommon, kAccByte}},
    {"ToneTiming", Cycle<ToneTiming>, {{Area::ToneTable, 29376, 29}, {Area::ToneTable, 29407, 4}}},
    {"ToneFreqTables",
     Cycle<ToneFreqTables>,
     {{Area::ToneTable, kToneTableBase, 14 * 32}, {Area::ToneTable, kToneUnitOffset, 2}}},
    {"FormatTimings", Cycle<FormatTimings>, {{Area::ToneTable, kFormatTimingBase, 14 * 64}}},
    {"SelTones1",
     [](std::uint8_t* img) {
       SelTones m;
       // Must be set before the load. The ranges of table 0 are left out of the footprint, so a
       // write into the wrong table fails the test.
       m.tableIndex = 1;
       m.LoadFromImage(img);
       m.StoreToImage(img);
     },
     {{Area::Signalling, kSelToneBase + 2, 2},
      {Area::Signalling, kSelToneBase + 36, 32},
      {Area::Signalling, kSelToneBase + 148, 80}}},
    {"NonStdCtcss", Cycle<NonStdCtcss>, {{Area::SharedTone, 32384, 56}}},
    {"NonStdDcs", Cycle<NonStdDcs>, {{Area::SharedTone, 32512, 16}, {Area::Settings, 717, 16}}},
};

class SignalRoundTrip : public SignalTest,
                        public ::testing::WithParamInterface<std::tuple<int, int>> {};

// The first pass may normalise values inside the footprint, so the second result is compared with
// the first and not with the pseudo-random original.
TEST_P(SignalRoundTrip, LeavesOtherBytesAndIsStable) {
  const auto [caseIndex, productType] = GetParam();
  const RoundTripCase& c = kCases[caseIndex];
  // The layouts also cover both families: mobile runs with family 1, handheld with 0.
  SetLayout(productType, 1, productType == 0 ? 1 : 0);
  // The handheld decode record is two bytes longer.
  std::vector<OwnedBits> footprint = c.footprint;
  if (std::string(c.name) == "ToneDecodes" && productType != 0)
    footprint[0].count = 17 * kDecodeSizeHandheld;

  const ImageBytes original = image;
  c.cycle(img());
  const ImageBytes once = image;
  ASSERT_TRUE(OnlyOwnedBitsChanged(original, once, OwnedMask({footprint}))) << c.name;

  c.cycle(img());
  EXPECT_TRUE(SameImage(once, image)) << c.name;
}

// Eleven models in two layouts give 22 tests; a row added to kCases joins through std::size.
INSTANTIATE_TEST_SUITE_P(AllModels, SignalRoundTrip,
                         ::testing::Combine(::testing::Range(0, int(std::size(kCases))),
                                            ::testing::Values(0, 2)),
                         [](const auto& tp) {
                           return std::string(kCases[std::get<0>(tp.param)].name) +
                                  (std::get<1>(tp.param) ? "_Handheld" : "_Mobile");
                         });
}  // namespace signal_round_trip_test
}  // namespace

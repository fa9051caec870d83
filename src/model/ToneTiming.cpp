/*
 * Keeps the tone timing of each table and the decoder timing as plain numbers, copied field by
 * field to and from an image. Load and store cover the same fields, so a new field has to go into
 * both.
 */
#include "model/ToneTiming.h"

#include "model/ToneAccessors.h"

namespace {
// Indexed by tone table, in step with kDefaultGap: table 6 has a period of 100 ms and a gap of 30
// units, which is 150 ms.
constexpr int kDefaultPeriod[ToneTiming::kTables] = {70, 70,  70, 70, 70, 70, 100,
                                                     70, 100, 40, 33, 70, 60, 60};
constexpr int kDefaultGap[ToneTiming::kTables] = {21, 21, 21, 21, 21, 21, 30,
                                                  21, 30, 12, 10, 21, 60, 60};
// In the units of the fields this is 0.4069 us, and the bandwidth below is 3 %.
constexpr int kDefaultDecodeTick = 4069;
constexpr int kDefaultDecodeBandwidth = 30;
}  // namespace

void ToneTiming::SetDefaults5Tone() {
  for (int t = 0; t < kTables; ++t) {
    tonePeriod[t] = kDefaultPeriod[t];
    toneGap[t] = kDefaultGap[t];
  }
  decodeTick = kDefaultDecodeTick;
  decodeBandwidth = kDefaultDecodeBandwidth;
  timingSpare = 0;
}

void ToneTiming::SetDefaults2Tone() { SetDefaults5Tone(); }

void ToneTiming::LoadFromImage(const std::uint8_t* img) {
  for (int t = 0; t < kTables; ++t) {
    tonePeriod[t] = fgetTonePeriod(img, t);
    toneGap[t] = fgetToneGap(img, t);
  }
  groupTonePeriod = fgetGroupTonePeriod(img);
  decodeTick = fgetDecodeTick(img);
  decodeBandwidth = fgetDecodeBandwidth(img);
  timingSpare = fgetTimingSpare(img);
}

void ToneTiming::StoreToImage(std::uint8_t* img) const {
  for (int t = 0; t < kTables; ++t) {
    fsetTonePeriod(img, t, tonePeriod[t]);
    fsetToneGap(img, t, toneGap[t]);
  }
  fsetGroupTonePeriod(img, groupTonePeriod);
  fsetDecodeTick(img, decodeTick);
  fsetDecodeBandwidth(img, decodeBandwidth);
  fsetTimingSpare(img, timingSpare);
}

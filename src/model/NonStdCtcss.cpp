/*
 * Turns four tone texts into the words and timer bytes of the image and back. Only the frequency
 * word, in tenths of a hertz, is read on loading; the timer pairs, cycle counts and tone code are
 * derived again on storing. StoreToImage parses each text, works out the period in microseconds
 * and hands the timer counts to TimerPair.
 */
#include "model/NonStdCtcss.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/Codecs.h"
#include "model/RadioImage.h"
#include "model/ToneCode.h"

namespace {
// The blocks lie end to end for four tones: kDetect + 5 x 4 is kToneCode and kToneCode + 4 is
// kFrequency, so a larger kCount would overwrite the next block.
constexpr int kPairA = 32384;
constexpr int kPairB = 32392;
constexpr int kPairC = 32400;
constexpr int kDetect = 32408;  // 5 bytes a tone: pair D, cycle bytes
constexpr int kToneCode = 32428;
constexpr int kFrequency = 32432;
constexpr double kTimerUnitUs = 0.8138;

struct StdTone {
  double hz;
  int code;
};
// Must stay ascending in hz, since NearestToneCode takes the first entry that is high enough; the
// codes are not in order, as 159.8 has 39.
constexpr StdTone kStandardTones[] = {
    {67.0, 0},   {69.3, 1},   {71.9, 2},   {74.4, 3},   {77.0, 4},   {79.7, 5},   {82.5, 6},
    {85.4, 7},   {88.5, 8},   {91.5, 9},   {94.8, 10},  {97.4, 11},  {100.0, 12}, {103.5, 13},
    {107.2, 14}, {110.9, 15}, {114.8, 16}, {118.8, 17}, {123.0, 18}, {127.3, 19}, {131.8, 20},
    {136.5, 21}, {141.3, 22}, {146.2, 23}, {151.4, 24}, {156.7, 25}, {159.8, 39}, {162.2, 26},
    {165.5, 40}, {167.9, 27}, {171.3, 41}, {173.8, 28}, {177.3, 42}, {179.9, 29}, {183.5, 43},
    {186.2, 30}, {189.9, 44}, {192.8, 31}, {196.6, 45}, {199.5, 46}, {203.5, 32}, {206.5, 47},
    {210.7, 33}, {218.1, 34}, {225.7, 35}, {229.1, 48}, {233.6, 36}, {241.8, 37}, {250.3, 38},
    {254.1, 49}};

int Count(double x) { return static_cast<int>(RoundToDecimals(x, 0)); }
}  // namespace

void NonStdCtcss::SetDefaults() {
  for (auto& t : tones) t = "  0.0";
}

void NonStdCtcss::LoadFromImage(const std::uint8_t* img) {
  for (int n = 0; n < kCount; ++n) {
    unsigned w = GetBE(img, kFrequency + 2 * n, 2);
    // 3000 tenths is kMaxHz, so a word of 0xFFFF reads as "300.0".
    if (w > 3000) w = 3000;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5.1f", w / 10.0);
    tones[n] = buf;
  }
}

// The prescaler search: the first offset b of 0, -1, 1, -2, 2, -3, 3 for
// which c + b splits into j x k with j and k below 256, the smallest j.
// A count that no offset splits gets the closest product instead.
void NonStdCtcss::TimerPair(int c, std::uint8_t& p, std::uint8_t& q) {
  static constexpr int kOffsets[] = {0, -1, 1, -2, 2, -3, 3};
  for (int b : kOffsets) {
    const int v = c + b;
    if (v < 0) continue;
    for (int j = 1; j <= 255; ++j) {
      // For 6144 the first j that fits is 32, with 192 as k, giving p = 31 and q = 191.
      if (v % j == 0 && v / j < 256) {
        p = static_cast<std::uint8_t>(j - 1);
        // A count of 0 ends here at once with p = 0 and q wrapped to 255, the pair stored for no
        // tone.
        q = static_cast<std::uint8_t>((static_cast<unsigned>(v) / j - 1) & 0xFF);
        return;
      }
    }
  }
  int bestErr = -1;
  for (int j = 1; j <= 256; ++j) {
    // Rounds c / j to the nearest, then limits it so that k - 1 fits a byte.
    int k = (c + j / 2) / j;
    if (k < 1) k = 1;
    if (k > 256) k = 256;
    const int err = std::abs(j * k - c);
    if (bestErr < 0 || err < bestErr) {
      bestErr = err;
      p = static_cast<std::uint8_t>(j - 1);
      q = static_cast<std::uint8_t>(k - 1);
    }
  }
}

std::string NonStdCtcss::ToneTextOf(const std::string& typed) {
  constexpr double kLowestHz = 67.0, kHighestHz = 259.0;
  double f = ParseDecimalText(typed);
  if (f > kHighestHz)
    f = kHighestHz;
  else if (f > 0.0 && f < kLowestHz)
    f = kLowestHz;
  else if (f > 0.0)
    f = RoundToDecimals(f, 1);
  else
    f = 0.0;
  // Tenths counted to the nearest, so 100.3 does not fall to 100.2.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%5.1f", static_cast<double>(std::lround(f * 10)) / 10.0);
  return buf;
}

int NonStdCtcss::NearestToneCode(double hz) {
  if (hz <= 0.0) return 0;
  if (hz >= 260.0) return 55;
  if (hz >= 254.1) return 49;
  for (const auto& t : kStandardTones)
    if (t.hz >= hz) return t.code;
  return 0;
}

void NonStdCtcss::StoreToImage(std::uint8_t* img) const {
  for (int n = 0; n < kCount; ++n) {
    double f = ParseDecimalText(tones[n]);
    if (f > kMaxHz) f = kMaxHz;
    if (f < 0.0) f = 0.0;
    SetBE(img, kFrequency + 2 * n, 2, static_cast<unsigned>(f * 10));

    const double t = f > 0.0 ? 1000000.0 / f : 0.0;
    // Half, whole, five sixths and an eighth of the period: at 100.0 Hz the counts are 6144,
    // 12288, 10240 and 1536.
    const double counts[4] = {t / 2, t / 2 + t / 2, t / 3 + t / 2, t / 8};
    const int places[4] = {kPairA + 2 * n, kPairB + 2 * n, kPairC + 2 * n, kDetect + 5 * n};
    for (int i = 0; i < 4; ++i)
      TimerPair(f > 0.0 ? Count(counts[i] / kTimerUnitUs) : 0, img[places[i]], img[places[i] + 1]);

    std::uint8_t cycles = 0;
    unsigned cycles1500 = 0;
    if (f > 0.0) {
      // The periods that fit in 175, 125 or 75 ms are rounded, less 10, times 10: at 100.0 Hz 12.5
      // periods round to 13 and store 30.
      const double k = f < 100.0 ? 175.0 : (f < 180.0 ? 125.0 : 75.0);
      cycles = static_cast<std::uint8_t>(Count((Count(k / (t / 1000)) - 10) * 10.0) & 0xFF);
      cycles1500 = static_cast<unsigned>(Count(1500 / (t / 1000)) - 1);
    }
    img[kDetect + 5 * n + 2] = cycles;
    SetBE(img, kDetect + 5 * n + 3, 2, cycles1500);
    img[kToneCode + n] = static_cast<std::uint8_t>(NearestToneCode(f));
  }
}

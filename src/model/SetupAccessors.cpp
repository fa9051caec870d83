#include "model/SetupAccessors.h"

#include <cmath>
#include <cstdio>

namespace {
using namespace SetupField;

// A PLL register value split over two bytes: the high part in the low bits
// of the first byte (its other bits belong to other fields), the low byte
// whole in the second.
struct RegisterPair {
  int offset;
  long long stepHz;
  int bias = 0;

  // Whole hertz divided in integers: a product in binary floating point
  // can land just under an exact multiple and truncate a step low.
  int Value(long long hz) const { return static_cast<int>(hz / stepHz) - bias; }
  void Set(std::uint8_t* img, int highBits, long long hz) const {
    const unsigned value = static_cast<unsigned>(Value(hz));
    ImageField{Area::Settings, offset, 0, highBits}.Set(img, (value >> 8) & ((1u << highBits) - 1));
    ImageField{Area::Settings, offset + 1}.Set(img, value & 0xFF);
  }
  unsigned Get(const std::uint8_t* img, int highBits) const {
    return ImageField{Area::Settings, offset, 0, highBits}.Get(img) << 8 |
           ImageField{Area::Settings, offset + 1}.Get(img);
  }
  double MHzOf(unsigned value) const { return static_cast<double>(value * stepHz) / 1e6; }
};

long long WholeHz(double mhz) { return std::llround(mhz * 1e6); }

constexpr int kOscHighBits = 4;
constexpr RegisterPair kOscPairs[] = {{549, 40000}, {553, 40000}, {557, 50000}, {561, 50000},
                                      {565, 20000}, {569, 20000}, {573, 10000}, {577, 10000}};
constexpr int kIfHighBits = 7;
// Main and sub-band receiver pairs of each step; the 1.25 kHz register is biased.
constexpr RegisterPair kIfPairs[] = {{581, 5000},        {589, 5000},       {583, 6250},
                                     {591, 6250},        {585, 2500},       {593, 2500},
                                     {587, 1250, 16384}, {595, 1250, 16384}};
constexpr int kSideCopies = 4;
}  // namespace

double fgetLocalOffsetFreq(const std::uint8_t* img) {
  return kIfPairs[0].MHzOf(kIfPairs[0].Get(img, kIfHighBits));
}
void fsetLocalOffsetFreq(std::uint8_t* img, double mhz) {
  for (const auto& p : kIfPairs) p.Set(img, kIfHighBits, WholeHz(mhz));
}
double LocalOffsetFreqAsStored(double mhz) {
  const RegisterPair& main = kIfPairs[0];
  const unsigned mask = (1u << (8 + kIfHighBits)) - 1;
  return main.MHzOf(static_cast<unsigned>(main.Value(WholeHz(mhz))) & mask);
}

double fgetMasterOscFreq(const std::uint8_t* img) {
  return kOscPairs[0].MHzOf(kOscPairs[0].Get(img, kOscHighBits));
}
void fsetMasterOscFreq(std::uint8_t* img, double mhz) {
  for (const auto& p : kOscPairs) p.Set(img, kOscHighBits, WholeHz(mhz));
}

unsigned fgetLocalOffsetSide(const std::uint8_t* img) { return LocalOffsetSide.Get(img); }
void fsetLocalOffsetSide(std::uint8_t* img, unsigned value) {
  for (int i = 0; i < kSideCopies; ++i) LocalOffsetSide.Set(img, i, value);
}

unsigned fgetSubLocalOffsetSide(const std::uint8_t* img) { return SubLocalOffsetSide.Get(img); }
void fsetSubLocalOffsetSide(std::uint8_t* img, unsigned value) {
  for (int i = 0; i < kSideCopies; ++i) SubLocalOffsetSide.Set(img, i, value);
}

std::string fgetModemVersion(const std::uint8_t* img) {
  unsigned v = ModemVersion.Get(img);
  if (v == 0) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%02X.%02X", v >> 8, v & 0xFF);
  return text;
}

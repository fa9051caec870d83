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
  double stepKHz;
  int bias = 0;

  void Set(std::uint8_t* img, int highBits, double kHz) const {
    unsigned value = static_cast<unsigned>(static_cast<int>(std::trunc(kHz / stepKHz)) - bias);
    ImageField{Area::Settings, offset, 0, highBits}.Set(img, (value >> 8) & ((1u << highBits) - 1));
    ImageField{Area::Settings, offset + 1}.Set(img, value & 0xFF);
  }
  unsigned Get(const std::uint8_t* img, int highBits) const {
    return ImageField{Area::Settings, offset, 0, highBits}.Get(img) << 8 |
           ImageField{Area::Settings, offset + 1}.Get(img);
  }
};

constexpr int kOscHighBits = 4;
constexpr RegisterPair kOscPairs[] = {{549, 40}, {553, 40}, {557, 50}, {561, 50},
                                      {565, 20}, {569, 20}, {573, 10}, {577, 10}};
constexpr int kIfHighBits = 7;
// Main and sub-band receiver pairs of each step; the 1.25 kHz register is biased.
constexpr RegisterPair kIfPairs[] = {{581, 5},           {589, 5},          {583, 6.25},
                                     {591, 6.25},        {585, 2.5},        {593, 2.5},
                                     {587, 1.25, 16384}, {595, 1.25, 16384}};
constexpr int kSideCopies = 4;
}  // namespace

double fgetLocalOffsetFreq(const std::uint8_t* img) {
  return kIfPairs[0].Get(img, kIfHighBits) * kIfPairs[0].stepKHz / 1000.0;
}
void fsetLocalOffsetFreq(std::uint8_t* img, double mhz) {
  for (const auto& p : kIfPairs) p.Set(img, kIfHighBits, mhz * 1000.0);
}

double fgetMasterOscFreq(const std::uint8_t* img) {
  return kOscPairs[0].Get(img, kOscHighBits) * kOscPairs[0].stepKHz / 1000.0;
}
void fsetMasterOscFreq(std::uint8_t* img, double mhz) {
  for (const auto& p : kOscPairs) p.Set(img, kOscHighBits, mhz * 1000.0);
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

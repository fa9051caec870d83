#include "model/OptionAccessors.h"

namespace {
constexpr unsigned kGainCodes[] = {253, 160, 113, 80, 57, 40, 25};
constexpr unsigned kGainCount = 7;
}  // namespace

unsigned GainCodeToIndex(unsigned code) {
  for (unsigned i = 1; i < kGainCount; ++i) {
    if (code >= kGainCodes[i]) {
      // Signed: a byte above the first code is nearer to it than to the second.
      int below = static_cast<int>(code) - static_cast<int>(kGainCodes[i]);
      int above = static_cast<int>(kGainCodes[i - 1]) - static_cast<int>(code);
      return below < above ? i : i - 1;
    }
  }
  // Below the last code: the last code is the nearest.
  return kGainCount - 1;
}

unsigned GainIndexToCode(unsigned index) {
  return kGainCodes[index < kGainCount ? index : kGainCount - 1];
}

std::string fgetPowerOnTag(const std::uint8_t* img) {
  const std::uint8_t* p = img + option_field::kPowerOnTag.Offset();
  return std::string(reinterpret_cast<const char*>(p), option_field::kPowerOnTagLength);
}

void fsetPowerOnTag(std::uint8_t* img, const std::string& tag) {
  std::uint8_t* p = img + option_field::kPowerOnTag.Offset();
  for (int i = 0; i < option_field::kPowerOnTagLength; ++i)
    p[i] = i < static_cast<int>(tag.size()) ? static_cast<std::uint8_t>(tag[i]) : ' ';
}

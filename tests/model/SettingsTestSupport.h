#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "LayoutGuard.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

namespace settings_test {

// Makes a local set-up record (and option state) current for one test.
struct ModelScope {
  LayoutGuard layout;
  OptionState options;
  OptionState* savedOptions = TheOptionState;
  explicit ModelScope(int productType, int lcdType = 1, int band = 0) : layout(productType) {
    layout.setup.lcdType = static_cast<std::uint8_t>(lcdType);
    layout.setup.band = static_cast<std::uint8_t>(band);
    TheOptionState = &options;
  }
  ~ModelScope() { TheOptionState = savedOptions; }
};

inline ImageBytes PatternImage(unsigned seed) {
  ImageBytes img{};
  unsigned x = seed * 2654435761u + 12345u;
  for (auto& b : img) {
    x = x * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(x >> 16);
  }
  return img;
}

// The bits of one image byte that a model owns (mobile offset of its area).
struct OwnedBits {
  Area area;
  int offset;
  std::uint8_t mask;
};

inline std::vector<std::uint8_t> OwnedMask(std::initializer_list<std::vector<OwnedBits>> groups) {
  std::vector<std::uint8_t> mask(kImageSize, 0);
  for (const auto& g : groups)
    for (const auto& b : g) mask[FieldOffset(b.area, b.offset)] |= b.mask;
  return mask;
}

// Load+store of a pattern image changes no bit outside the owned ones, and a
// second load+store reproduces the first result byte for byte.
inline void ExpectRoundTrip(const std::function<void(std::uint8_t*)>& loadStore,
                            const std::vector<std::uint8_t>& owned, const char* what) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    ImageBytes original = PatternImage(seed);
    ImageBytes once = original;
    loadStore(once.data());
    for (int i = 0; i < kImageSize; ++i)
      ASSERT_EQ(original[i] & ~owned[i], once[i] & ~owned[i])
          << what << ": byte " << i << " outside the model changed, seed " << seed;
    ImageBytes twice = once;
    loadStore(twice.data());
    for (int i = 0; i < kImageSize; ++i)
      ASSERT_EQ(once[i], twice[i]) << what << ": byte " << i << " not reproduced, seed " << seed;
  }
}

}  // namespace settings_test

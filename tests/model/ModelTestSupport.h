#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

#include "ModelGlobalsGuard.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

// Support shared by the data model tests: scopes that make a local layout,
// option state, image or band globals current, pattern images, and the check
// that a model writes only the bits it owns.

// Makes a set-up record of the given product type the layout selector for
// the life of the guard.
struct LayoutGuard {
  RadioSetup setup;
  RadioSetup* saved = TheRadioSetup;
  explicit LayoutGuard(int pt) {
    setup.productType = static_cast<std::uint8_t>(pt);
    TheRadioSetup = &setup;
  }
  ~LayoutGuard() { TheRadioSetup = saved; }
  LayoutGuard(const LayoutGuard&) = delete;
  LayoutGuard& operator=(const LayoutGuard&) = delete;
};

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
  ModelScope(const ModelScope&) = delete;
  ModelScope& operator=(const ModelScope&) = delete;
};

// Makes img the current RadioImage for the life of the guard.
struct CurrentImage {
  std::uint8_t* saved = RadioImage;
  explicit CurrentImage(ImageBytes& img) { RadioImage = img.data(); }
  ~CurrentImage() { RadioImage = saved; }
  CurrentImage(const CurrentImage&) = delete;
  CurrentImage& operator=(const CurrentImage&) = delete;
};

// An image filled with a pseudo-random pattern, so that a stray write shows.
inline ImageBytes PatternImage(unsigned seed = 7) {
  ImageBytes img;
  std::mt19937 gen(seed);
  for (auto& b : img) b = static_cast<std::uint8_t>(gen());
  return img;
}

// The image byte of an area at a mobile offset, in the current layout.
inline std::uint8_t& At(ImageBytes& img, Area a, int m) { return img[FieldOffset(a, m)]; }

// The bits a model owns: count bytes from a mobile offset of an area.
struct OwnedBits {
  Area area;
  int offset;
  int count = 1;
  std::uint8_t mask = 0xFF;
};

// Image-wide mask of the owned bits in the current layout.
inline ImageBytes OwnedMask(std::initializer_list<std::vector<OwnedBits>> groups) {
  ImageBytes mask{};
  for (const auto& g : groups)
    for (const auto& o : g)
      for (int k = 0; k < o.count; ++k) mask[FieldOffset(o.area, o.offset + k)] |= o.mask;
  return mask;
}

// No bit outside owned differs between before and after.
inline ::testing::AssertionResult OnlyOwnedBitsChanged(const ImageBytes& before,
                                                       const ImageBytes& after,
                                                       const ImageBytes& owned) {
  for (int i = 0; i < kImageSize; ++i)
    if ((before[i] ^ after[i]) & ~owned[i])
      return ::testing::AssertionFailure() << "byte " << i << " outside the owned bits changed";
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameImage(const ImageBytes& a, const ImageBytes& b) {
  return OnlyOwnedBitsChanged(a, b, ImageBytes{});
}

// Load+store of a pattern image changes no bit outside the owned ones, and a
// second load+store reproduces the first result byte for byte.
inline void ExpectRoundTrip(const std::function<void(std::uint8_t*)>& loadStore,
                            const ImageBytes& owned, const char* what) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    const ImageBytes original = PatternImage(seed);
    ImageBytes once = original;
    loadStore(once.data());
    ASSERT_TRUE(OnlyOwnedBitsChanged(original, once, owned)) << what << ", seed " << seed;
    ImageBytes twice = once;
    loadStore(twice.data());
    ASSERT_TRUE(SameImage(once, twice)) << what << ": not reproduced, seed " << seed;
  }
}

constexpr int kBothLayouts[] = {0, 2};

// Load then store on a pattern image changes no bit outside the owned ones.
template <class Model, class Load, class Store>
void ExpectOnlyOwnedBitsWritten(const std::vector<OwnedBits>& owned, Load load, Store store) {
  for (int pt : kBothLayouts) {
    LayoutGuard guard(pt);
    const ImageBytes mask = OwnedMask({owned});
    const ImageBytes before = PatternImage();
    ImageBytes after = before;
    Model m;
    load(m, static_cast<const std::uint8_t*>(after.data()));
    store(static_cast<const Model&>(m), after.data());
    ASSERT_TRUE(OnlyOwnedBitsChanged(before, after, mask)) << "product type " << pt;
  }
}

// Valid values stored, loaded again and stored once more give the same image.
template <class Model, class Set, class Load, class Store>
void ExpectValidValuesRoundTrip(Set set, Load load, Store store) {
  for (int pt : kBothLayouts) {
    LayoutGuard guard(pt);
    ImageBytes first = PatternImage(11);
    Model m;
    set(m);
    store(static_cast<const Model&>(m), first.data());
    ImageBytes second = first;
    Model again;
    load(again, static_cast<const std::uint8_t*>(second.data()));
    store(static_cast<const Model&>(again), second.data());
    EXPECT_TRUE(SameImage(first, second)) << "product type " << pt;
  }
}

// Plain LoadFromImage / StoreToImage.
inline auto PlainLoad = [](auto& m, const std::uint8_t* img) { m.LoadFromImage(img); };
inline auto PlainStore = [](const auto& m, std::uint8_t* img) { m.StoreToImage(img); };

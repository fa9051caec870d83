#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "LayoutGuard.h"
#include "model/RadioImage.h"

// Checks shared by the settings model tests: images filled with a
// pseudo-random pattern, so that a stray write shows.
inline ImageBytes PatternImage(unsigned seed = 7) {
  ImageBytes img;
  std::mt19937 gen(seed);
  for (auto& b : img) b = static_cast<std::uint8_t>(gen());
  return img;
}

// The bits a model owns: count bytes from a mobile offset of an area.
struct OwnedBits {
  Area area;
  int offset;
  int count = 1;
  std::uint8_t mask = 0xFF;
};

constexpr int kBothLayouts[] = {0, 2};

// Load then store on a pattern image changes no bit outside the owned ones.
template <class Model, class Load, class Store>
void ExpectOnlyOwnedBitsWritten(const std::vector<OwnedBits>& owned, Load load, Store store) {
  for (int pt : kBothLayouts) {
    LayoutGuard guard(pt);
    ImageBytes mask{};
    for (const auto& o : owned)
      for (int k = 0; k < o.count; ++k) mask[FieldOffset(o.area, o.offset + k)] |= o.mask;
    ImageBytes before = PatternImage();
    ImageBytes after = before;
    Model m;
    load(m, static_cast<const std::uint8_t*>(after.data()));
    store(static_cast<const Model&>(m), after.data());
    for (int i = 0; i < kImageSize; ++i)
      ASSERT_EQ((before[i] ^ after[i]) & ~mask[i], 0) << "byte " << i << " product type " << pt;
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
    EXPECT_TRUE(first == second) << "product type " << pt;
  }
}

// Plain LoadFromImage / StoreToImage.
inline auto PlainLoad = [](auto& m, const std::uint8_t* img) { m.LoadFromImage(img); };
inline auto PlainStore = [](const auto& m, std::uint8_t* img) { m.StoreToImage(img); };

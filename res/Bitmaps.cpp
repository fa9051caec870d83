#include "Bitmaps.h"

#include <array>
#include <cstring>
#include <vector>

namespace {
// Check mark of the grids, 10 x 10: '#' mark, '+' its shade, '.' white.
const char* const kCheckArt[10] = {
    "..........", "........#.", ".......##.", ".#....##+.", ".##..##+..",
    ".#####+...", "..###+....", "...#+.....", "..........", "..........",
};

struct Art {
  int id;
  std::uint32_t mark, shade, paper;
};
constexpr Art kArts[] = {
    {190, 0xFF000000u, 0xFF808080u, 0xFFFFFFFFu},  // dark check
    {193, 0xFFC0C0C0u, 0xFFC0C0C0u, 0xFFFFFFFFu},  // light check
};

struct Built {
  std::vector<std::uint32_t> pixels;
  BitmapResource res;
};

const std::vector<Built>& Bitmaps() {
  static const std::vector<Built> built = [] {
    std::vector<Built> v;
    v.reserve(std::size(kArts));
    for (const Art& a : kArts) {
      Built b;
      for (const char* row : kCheckArt)
        for (std::size_t x = 0; x < std::strlen(row); ++x)
          b.pixels.push_back(row[x] == '#' ? a.mark : row[x] == '+' ? a.shade : a.paper);
      v.push_back(std::move(b));
    }
    for (std::size_t i = 0; i < v.size(); ++i) v[i].res = {kArts[i].id, 10, 10, v[i].pixels.data()};
    return v;
  }();
  return built;
}
}  // namespace

const BitmapResource* FindBitmap(int id) {
  for (const auto& b : Bitmaps())
    if (b.res.id == id) return &b.res;
  return nullptr;
}

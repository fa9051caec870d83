/*
 * Turns character drawings into 32-bit pixel arrays and hands them out by resource id. The first
 * lookup expands every drawing into one static table; later lookups only search it. Returned
 * pointers lead into that table, so they stay valid until static destruction and callers must not
 * free them.
 */
#include "Bitmaps.h"

#include <cstring>
#include <iterator>
#include <vector>

namespace {
// Check mark of the grids, 10 x 10: '#' mark, '+' its shade, '.' white.
const char* const kCheckArt[10] = {
    "..........", "........#.", ".......##.", ".#....##+.", ".##..##+..",
    ".#####+...", "..###+....", "...#+.....", "..........", "..........",
};

// Copy button of the 2-Tone Table, 16 x 16: two pages, the front one over
// the back one. '#' outline, '+' page, '.' transparent.
const char* const kCopyArt[16] = {
    "................", ".#######........", ".#+++++#........", ".#+++++#........",
    ".#++#######.....", ".#++#+++++#.....", ".#++#+++++#.....", ".#++#+++++#.....",
    ".#++#+++++#.....", ".####+++++#.....", "....#+++++#.....", "....#+++++#.....",
    "....#######.....", "................", "................", "................",
};

struct Art {
  int id;
  const char* const* rows;
  int size;  // square
  std::uint32_t mark, shade, paper;
};
constexpr Art kArts[] = {
    {190, kCheckArt, 10, 0xFF000000u, 0xFF808080u, 0xFFFFFFFFu},  // dark check
    {193, kCheckArt, 10, 0xFFC0C0C0u, 0xFFC0C0C0u, 0xFFFFFFFFu},  // light check
    {242, kCopyArt, 16, 0xFF000000u, 0xFFFFFFFFu, 0x00000000u},   // copy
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
      for (int y = 0; y < a.size; ++y)
        for (std::size_t x = 0; x < std::strlen(a.rows[y]); ++x) {
          const char p = a.rows[y][x];
          // Any character other than '#' and '+' becomes paper.
          b.pixels.push_back(p == '#' ? a.mark : p == '+' ? a.shade : a.paper);
        }
      v.push_back(std::move(b));
    }
    // Pixel addresses are taken once every buffer is filled, since push_back could still
    // reallocate one. Moving a vector keeps its buffer, so returning v leaves them valid.
    for (std::size_t i = 0; i < v.size(); ++i)
      v[i].res = {kArts[i].id, kArts[i].size, kArts[i].size, v[i].pixels.data()};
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

#pragma once
#include <cstdint>

// Small bitmaps compiled into the program (check marks, icons, cursors).
// Pixels are 0xAARRGGBB, row by row from the top.
struct BitmapResource {
  int id;
  int width;
  int height;
  const std::uint32_t* pixels;
};

// The bitmap of resource id, or nullptr.
const BitmapResource* FindBitmap(int id);

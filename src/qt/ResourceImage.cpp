/*
 * Copies a compiled bitmap, stored row by row from the top, into a QImage; an id that FindBitmap
 * does not know gives a null image.
 */
#include "qt/ResourceImage.h"

#include "Bitmaps.h"

QImage ResourceImage::Bitmap(int id) {
  const BitmapResource* bmp = FindBitmap(id);
  if (!bmp) return {};
  QImage image(bmp->width, bmp->height, QImage::Format_ARGB32);
  for (int y = 0; y < bmp->height; ++y)
    for (int x = 0; x < bmp->width; ++x) image.setPixel(x, y, bmp->pixels[y * bmp->width + x]);
  return image;
}

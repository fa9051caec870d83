#pragma once
#include <QImage>

// The Qt image of a bitmap compiled into the program; null when none.
struct ResourceImage {
  static QImage Bitmap(int id);
};

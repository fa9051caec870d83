/*
 * Scales are computed on request from the boxes added so far, so add every box first.
 */
#include "qt/PageFit.h"

#include <algorithm>

PageFit::PageFit(double width, double height) : width_(width), height_(height) {}

void PageFit::Add(const Box& box) {
  bottom_ = std::max(bottom_, box.bottom);
  boxes_.push_back(box);
}

double PageFit::Scale() const { return bottom_ > height_ && bottom_ > 0 ? height_ / bottom_ : 1.0; }

double PageFit::FontScale(int font) const {
  const double s = Scale();
  double narrow = 1.0;
  for (const Box& b : boxes_) {
    if (b.font != font || s * b.right <= width_ || b.right <= b.left) continue;
    // The left edge stays put: at width 100 and scale 1, a box from 20 to 120 gives 80 / 100 =
    // 0.8.
    narrow = std::min(narrow, (width_ - s * b.left) / (s * (b.right - b.left)));
  }
  // A box starting beyond the width makes narrow negative.
  return s * std::max(narrow, 0.0);
}

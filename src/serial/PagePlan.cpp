/*
 * Works out how far the channel pages of a transfer reach from the number of channels allotted to
 * groups.
 */
#include "serial/PagePlan.h"

#include <algorithm>

#include "model/RadioImage.h"

int UsedChannelCount(const std::uint8_t* image, bool handheld) {
  int n = 0;
  for (int i = 60; i < 92; ++i) n += image[i];
  return std::min(n, handheld ? 512 : 501);
}

PagePlan PagePlan::Of(bool handheld) {
  PagePlan p;
  p.handheld = handheld;
  p.first = handheld ? kHandheldFirst : kMobileFirst;
  return p;
}

PagePlan PagePlan::Current(const std::uint8_t* image) {
  PagePlan p = Of(GetProductType() != 0);
  p.used = UsedChannelCount(image, p.handheld);
  return p;
}

// Rounds up to whole sets of five records: 7 mobile channels give 14 + 2 * 2 = 18.
int PagePlan::HeadEnd() const { return ChannelStart() + 2 * ((used + 4) / 5); }

int PagePlan::HeadEndFine() const {
  // The same 7 leave a rest of 2, which adds one page: 14 + 2 + 1 = 17.
  const int rest = used % 5;
  const int extra = rest == 0 ? 0 : (rest <= 2 ? 1 : 2);
  return ChannelStart() + 2 * (used / 5) + extra;
}

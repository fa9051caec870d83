/*
 * Moves a whole page by using each array position as the name index within the page.
 */
#include "model/StatusNameList.h"

void StatusNameList::LoadFromImage(int page, const std::uint8_t* img) {
  for (int i = 0; i < kNames; ++i) names[i].LoadFromImage(img, i, page);
}

void StatusNameList::StoreToImage(int page, std::uint8_t* img) const {
  for (int i = 0; i < kNames; ++i) names[i].StoreToImage(img, i, page);
}

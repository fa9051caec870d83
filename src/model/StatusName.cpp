/*
 * Reads and writes one name at a place computed from its index and page.
 */
#include "model/StatusName.h"

#include "model/Codecs.h"
#include "model/RadioImage.h"

namespace {
constexpr int kNameLength = 12;
}

int StatusNameOffset(int index, int page) {
  // Ten names fill 120 bytes and 8 are skipped before the next ten: name 10 of page 0 is at 30336
  // + 120 + 8 = 30464.
  int m = 30336 + 256 * page + kNameLength * index + (index >= 10 ? 8 : 0);
  return FieldOffset(Area::StatusAlign, m);
}

void StatusName::LoadFromImage(const std::uint8_t* img, int index, int page) {
  text = GetNameText(img + StatusNameOffset(index, page), kNameLength);
}

void StatusName::StoreToImage(std::uint8_t* img, int index, int page) const {
  SetNameText(img + StatusNameOffset(index, page), text.substr(0, kNameLength), kNameLength);
}

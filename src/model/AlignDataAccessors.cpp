#include "model/AlignDataAccessors.h"

#include <cstring>

#include "model/Codecs.h"

int ComputeAdjustChecksum(const std::uint8_t* img) {
  return static_cast<int>(WordSum16(img + 6, 17));
}

int ComputeShippingDefaultChecksum(const std::uint8_t* img) {
  auto at = [img](int m) { return img + FieldOffset(Area::StatusAlign, m); };
  // Each copy keeps the word half of its working byte; zeros stand where
  // working bytes 21 and 25 would be.
  std::uint8_t buf[34] = {};
  std::memcpy(buf, at(31616), 5);
  std::memcpy(buf + 5, at(31631), 3);
  std::memcpy(buf + 8, at(32032), 15);
  std::memcpy(buf + 24, at(32047), 3);
  std::memcpy(buf + 28, at(32050), 6);
  return static_cast<int>(WordSum16(buf, 17));
}

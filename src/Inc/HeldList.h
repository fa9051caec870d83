#pragma once
// A model list a screen holds while it is open: loaded from the image as
// the screen opens, stored on its OK, let go as it closes.
#include <cstdint>

class HeldList {
 public:
  virtual ~HeldList() = default;
  virtual void LoadHeld() = 0;
  virtual void StoreHeld(std::uint8_t* image) = 0;
  virtual void FreeHeld() = 0;
};

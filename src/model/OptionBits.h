#pragma once
#include <cstdint>

// Read-only copy of the model bits of header bytes 39 and 40, taken raw.
class OptionBits {
 public:
  OptionBits();
  virtual ~OptionBits() = default;

  void LoadFromImage(const std::uint8_t* img);

  std::uint8_t modelVariant = 0;
  std::uint8_t productType = 0;
  std::uint8_t handheldLcdType = 0;
  std::uint8_t mobileLcdType = 0;
  std::uint8_t unitCode = 0;
};

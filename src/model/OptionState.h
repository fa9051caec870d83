#pragma once
#include <cstdint>

// The shared option record: option unit, signalling family and P25
// encryption type. The family is always decoded as 2-tone here; the 2-tone
// common parameters own the image's real family bit.
class OptionState {
 public:
  OptionState();
  virtual ~OptionState() = default;

  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  std::uint8_t unitCode = 0;
  std::uint8_t unitVariant = 0;
  std::uint8_t signallingFamily = 1;  // 0 5-tone, 1 2-tone
  std::uint8_t p25Encryption = 0;
};

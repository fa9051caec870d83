#pragma once
#include <cstdint>

// The power-on password: six radio keys (handheld codes 0-20, mobile
// codes 10-17).
class PowerOnPassword {
 public:
  static constexpr int kKeys = 6;

  PowerOnPassword() = default;
  virtual ~PowerOnPassword() = default;

  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  int disabled = 1;
  std::uint8_t keys[kKeys] = {14, 14, 14, 14, 14, 14};
};

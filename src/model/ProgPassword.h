#pragma once
#include <cstdint>

// The programming password that the radio asks for before a transfer: six
// DTMF digit codes (0-15, the positions in "0123456789ABCD*#").
class ProgPassword {
 public:
  static constexpr int kDigits = 6;

  ProgPassword() = default;
  virtual ~ProgPassword() = default;

  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  int enabled = 0;
  std::uint8_t digits[kDigits] = {};
};

#pragma once
#include <cstdint>

// The shared option record: option unit, signalling family and P25
// encryption type. The family is the image's family bit, the same bit the
// 2-tone common parameters read and write, so a family chosen on the
// Signalling Type screen holds through a save and a reopen.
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

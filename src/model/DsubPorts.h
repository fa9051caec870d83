#pragma once
#include <cstdint>

// Functions of the DSUB-15 accessory connector pins, with the in-use flags
// of the functions (flag f - 1 for function f).
class DsubPorts {
 public:
  static constexpr int kPins = 6;

  DsubPorts() { SetDefaults(); }
  virtual ~DsubPorts() = default;

  void SetDefaults();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;
  // Sets every 5-tone output (functions 10-13) to "None".
  void ClearFiveToneOutputs();

  std::uint8_t inputs[kPins] = {};
  std::uint8_t outputs[kPins] = {};
  std::uint8_t inputInUse[25] = {};
  std::uint8_t outputInUse[18] = {};
};

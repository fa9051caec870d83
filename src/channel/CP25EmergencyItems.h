#pragma once
// How the radio signals a received P25 emergency: LED blink mode, LED
// colour, LED brightness, beep tone and beep mode, five bit fields of two
// settings bytes read and written through the field codec.
#include <cstdint>

#include "model/FieldDescriptor.h"

class CP25EmergencyItems {
 public:
  static constexpr int kItems = 5;

  CP25EmergencyItems();  // the descriptors of the current layout
  virtual ~CP25EmergencyItems() = default;

  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;
  int GetItemValue(int item) const { return values_[item]; }
  void SetItemValue(int item, int value) { values_[item] = value; }
  const FieldDescriptor& Descriptor(int item) const { return fields_[item]; }

 private:
  std::int32_t values_[kItems] = {};
  FieldDescriptor fields_[kItems];
};

#pragma once
#include <cstdint>

#include "model/FieldDescriptor.h"

// The twenty permissions of the radio's field programming, one bit each.
// The byte offsets follow the layout in force when the object is created.
class FieldProgramItems {
 public:
  static constexpr int kItems = 20;

  FieldProgramItems();
  virtual ~FieldProgramItems() = default;

  void SetDefaults();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;
  int GetItem(int i) const { return values[i]; }
  void SetItem(int i, int v) { values[i] = v; }

  FieldDescriptor descriptors[kItems];
  int values[kItems] = {};
};

#pragma once
#include <cstdint>
#include <string>

#include "model/SelTone.h"

// One of the two selectable-tone tables ("ST Table 1", "ST Table 2").
class SelTones {
 public:
  static constexpr int kCount = 16;

  SelTones() = default;
  virtual ~SelTones() = default;

  // Both work on table tableIndex, which the owner sets first.
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  void CellAction(int entry, int column);
  bool GetCellText(int entry, int column, std::string& text) const;
  void SetCellText(int entry, int column, const std::string& text);
  // Opens the tone picker for the decode (2) or encode (3) code; beeps
  // when that side has no kind.
  void PickCode(int entry, int column);

  SelTone entries[kCount];
  int tableIndex = 0;
  int currentRow = 1;
  int currentEntry = 0;
};

#pragma once
#include <cstdint>
#include <string>

#include "model/ToneEncode.h"

// The encode table: the 32 codes the radio can send.
class ToneEncodes {
 public:
  static constexpr int kCount = 32;

  ToneEncodes();
  virtual ~ToneEncodes() = default;

  void SetDefaults2Tone();
  void SetDefaults5Tone();
  void LoadFromImage(const std::uint8_t* img);
  // Also drops system references to entries left without a code, and
  // turns the PTT call off when no entry is selected.
  void StoreToImage(std::uint8_t* img);

  int GetCurrentEntry() const { return currentEntry; }
  void CellAction(int entry, int column);
  bool GetCellText(int entry, int column, std::string& text);
  void SetCellText(int entry, int column, const std::string& text);
  void SelectCell(int, int) {}

  ToneEncode entries[kCount];
  int currentRow = 1;
  int currentEntry = 0;

 private:
  void SetDefaults(bool twoTone);
};

#pragma once
#include <cstdint>
#include <string>

#include "model/ToneSystem.h"

// The system table: 16 call systems.
class ToneSystems {
 public:
  static constexpr int kCount = 16;

  ToneSystems();
  virtual ~ToneSystems() = default;

  void SetDefaults2Tone();
  void SetDefaults5Tone();
  // Both check encode references against the encode records of img.
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img);

  int GetCurrentEntry() const { return currentEntry; }
  // Checks against decode and encode lists read from RadioImage.
  void CellAction(int entry, int column);
  bool GetCellText(int, int, std::string&) { return false; }
  void SetCellText(int, int, const std::string&) {}
  void SelectCell(int, int) {}

  // Takes decode entry k out of every system.
  void MarkDecodeUnused(int k);

  ToneSystem entries[kCount];
  int currentRow = 1;
  int currentEntry = 0;

 private:
  void SetDefaults(bool twoTone);
};

#pragma once
#include <cstdint>
#include <string>

#include "model/ToneList.h"
#include "model/ToneSystem.h"

// The system table: 16 call systems.
class ToneSystems : public ToneList<ToneSystem, 16> {
 public:
  ToneSystems();
  virtual ~ToneSystems() = default;

  void SetDefaults2Tone();
  void SetDefaults5Tone();
  // Both check encode references against the encode records of img.
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img);

  // Checks against decode and encode lists read from RadioImage.
  void CellAction(int entry, int column);
  bool GetCellText(int, int, std::string&) { return false; }
  void SetCellText(int, int, const std::string&) {}

  // Takes decode entry k out of every system.
  void MarkDecodeUnused(int k);

 private:
  void SetDefaults(bool twoTone);
};

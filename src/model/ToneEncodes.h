#pragma once
#include <cstdint>
#include <string>

#include "model/ToneEncode.h"
#include "model/ToneList.h"

// The encode table: the 32 codes the radio can send.
class ToneEncodes : public ToneList<ToneEncode, 32> {
 public:
  ToneEncodes();
  virtual ~ToneEncodes() = default;

  void SetDefaults2Tone();
  void SetDefaults5Tone();
  void LoadFromImage(const std::uint8_t* img);
  // Also drops system references to entries left without a code, and
  // turns the PTT call off when no entry is selected.
  void StoreToImage(std::uint8_t* img);

  void CellAction(int entry, int column);
  bool GetCellText(int entry, int column, std::string& text);
  void SetCellText(int entry, int column, const std::string& text);

 private:
  void SetDefaults(bool twoTone);
};

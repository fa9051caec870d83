#pragma once
#include <cstdint>
#include <string>

#include "model/ToneDecode.h"
#include "model/ToneList.h"

// The decode table: entries 0-15 and the group entry 16 ("Grp").
class ToneDecodes : public ToneList<ToneDecode, 17> {
 public:
  static constexpr int kGroupEntry = 16;

  ToneDecodes();
  virtual ~ToneDecodes() = default;

  void SetDefaults2Tone();
  void SetDefaults5Tone();
  void LoadFromImage(const std::uint8_t* img);
  void format(std::uint8_t* img) const;
  void StoreToImage(std::uint8_t* img) const { format(img); }
  // Reads the records of an image in the layout sourceIsHandheld names.
  void LoadFromOtherLayout(const std::uint8_t* sourceImage, bool sourceIsHandheld);

  void CellAction(int entry, int column);
  bool GetCellText(int entry, int column, std::string& text);
  void SetCellText(int entry, int column, const std::string& text);

 private:
  void SetDefaults(bool twoTone);
  void LoadRecords(const std::uint8_t* img, bool handheld);
};

#pragma once
#include <cstdint>

class ToneFreqTables;

// For each tone table the decoder window (lower, upper limit in decode
// timer ticks) of each of its 16 tones.
class FormatTimings {
 public:
  static constexpr int kFormats = 14;
  static constexpr int kValues = 32;
  static constexpr int kTwoToneFormat = 12;

  FormatTimings() = default;
  virtual ~FormatTimings() = default;

  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;
  // Entry 12 alone, in the layout of productType (0 mobile, other handheld).
  void LoadFormat12(const std::uint8_t* img, int productType);
  void StoreFormat12(std::uint8_t* img, int productType) const;
  // Entry 12 from the 2-tone frequencies (table 13, 0.1 Hz) of tables.
  void ComputeFormat12(int productType, const ToneFreqTables& tables, int decodeTick,
                       int decodeBandwidth);

  // The window of a tone of hz; 0, 0 for no tone or no decode tick.
  static void DecoderWindow(double hz, int decodeTick, int decodeBandwidth, int& lower, int& upper);

  int entries[kFormats][kValues] = {};
  int currentRow = 1;
};

#pragma once
#include <cstdint>

// Tone period and gap of each tone table and the radio's decoder timing.
class ToneTiming {
 public:
  static constexpr int kTables = 14;

  ToneTiming() = default;
  virtual ~ToneTiming() = default;

  // The two families share the values; groupTonePeriod is kept.
  void SetDefaults2Tone();
  void SetDefaults5Tone();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  int tonePeriod[kTables] = {};  // ms; table 12 in 2-tone: 50 ms units
  int toneGap[kTables] = {};     // 5 ms units
  int groupTonePeriod = 0;       // 50 ms units
  int decodeTick = 0;            // 0.0001 us units
  int decodeBandwidth = 0;       // 0.1 % of the tone period
  int timingSpare = 0;
};

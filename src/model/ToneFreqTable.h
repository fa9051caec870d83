#pragma once
#include <string>

// One tone table: 16 tones as tone-generator counts (table 13: 0.1 Hz);
// 0 is no tone.
class ToneFreqTable {
 public:
  static constexpr int kTones = 16;

  ToneFreqTable() = default;
  virtual ~ToneFreqTable() = default;

  // Typed entry of the table screen: columns 1-16 a tone in Hz (clamped to
  // the range of the open tables, decoder window recomputed), 17 the tone
  // period in ms, 18 the gap in ms of the current table.
  void SetCellText(int column, const std::string& text);

  int values[kTones] = {};
};

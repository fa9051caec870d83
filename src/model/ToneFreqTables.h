#pragma once
#include <cstdint>
#include <string>

#include "model/ToneAccessors.h"
#include "model/ToneFreqTable.h"

// The 14 tone tables: the 5-tone formats 0-11, the 2-tone table 12 as
// generator counts and table 13 as frequencies in 0.1 Hz.
class ToneFreqTables {
 public:
  static constexpr int kTables = 14;
  static constexpr int kCountTable = 12;
  static constexpr int kFrequencyTable = 13;

  ToneFreqTables() = default;
  virtual ~ToneFreqTables() = default;

  void LoadFromImage(const std::uint8_t* img);
  // The tables of an image in the layout of productType (0 mobile).
  void LoadFromLayout(const std::uint8_t* img, int productType);
  void StoreToImage(std::uint8_t* img) const;
  // The generator of the radio kind; table 12 recomputed from table 13.
  void SetToneClock(bool handheld);

  int GetCurrentTable() const { return currentTable; }
  bool GetCellText(int table, int column, std::string& text) const;
  void SetCellText(int table, int column, const std::string& text);
  void MarkModified(int table, int column);

  ToneFreqTable tables[kTables];
  int currentRow = 1;
  int currentTable = 0;
  double toneUnit = kDefaultToneUnit;  // Hz per generator count
  double minHz = 300.0;
  double maxHz = 3000.0;

  static constexpr double kDefaultToneUnit = double(kDefaultToneUnitWord) / kToneUnitWordScale;
  static constexpr double kMobileToneUnit = double(kMobileToneUnitWord) / kToneUnitWordScale;
  static constexpr double kHandheldToneUnit = double(kHandheldToneUnitWord) / kToneUnitWordScale;
};

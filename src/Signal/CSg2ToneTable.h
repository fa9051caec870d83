#pragma once
// The "2-Tone Table" screen: the fifteen tones 0-E of the 2-tone signalling
// as frequencies (and generator counts), the decode band width, and the
// built-in paging tone groups that can be copied into the table.
#include <array>
#include <string>

#include "Inc/BindingTable.h"
#include "Inc/CEnterCombo.h"
#include "Inc/HStatusDialog.h"
#include "Inc/HeldValue.h"
#include "model/FormatTimings.h"
#include "model/ToneFreqTables.h"
#include "model/ToneTiming.h"

class CSg2ToneTable : public HStatusDialog {
 public:
  static constexpr int kGroups = 16;  // list positions 1-16; 0 is "None"
  static constexpr int kLowestBandWidth = 5;
  static constexpr int kHighestBandWidth = 30;

  // The screen's three models.
  struct Tables {
    ToneFreqTables freq;
    FormatTimings timings;
    ToneTiming timing;
    // The frequency text of tone i (',' as '.', no number is 0), clamped
    // to 288.5-3000.0 Hz or 0, into table 13 (0.1 Hz) and table 12 (counts).
    void SetTone(int i, const std::string& text);
    int Tone(int i) const { return freq.tables[ToneFreqTables::kFrequencyTable].values[i]; }
    // Format 12's decoder windows from the tones, the tick and band width.
    void DeriveWindows();
  };

  explicit CSg2ToneTable(Window* parent = nullptr);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnHelpInfo(const HelpInfo& info) override;

  const Tables& Data() const { return data_; }
  // The eleven texts of group position 1-16 as the screen shows them.
  static std::string GroupToneText(int group, int slot);
  static const char* GroupName(int group);

 private:
  // The three models, in the order they are loaded and stored.
  std::array<HeldList*, 3> Lists() { return {&freq_, &timings_, &timing_}; }
  void ShowGroup(int group);
  void CopyGroup();

  Tables data_;
  HeldValue<ToneFreqTables> freq_{data_.freq};
  HeldValue<FormatTimings> timings_{data_.timings};
  HeldValue<ToneTiming> timing_{data_.timing};
  BindingTable<Tables> fields_;
  CEnterCombo groups_, widths_;
};

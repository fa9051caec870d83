#pragma once
// The signal-generator levels the RX measuring dialogs ask for.

// The unit chosen on the "VCO/Tune/SQL" page: 0 "dBuV (EMF)", 1 "dBuV (PD)",
// 2 "uV (EMF)", 3 "uV (PD)", 4 "dBm".
extern int SgLevelUnit;

// Picks the half of the level table that fits the radio kind.
class SgLevelRowSelector {
 public:
  virtual ~SgLevelRowSelector() = default;
  // 5 for product type 3, else 0.
  int GetRowOffset() const;
};

// The level of column (0-7 the squelch items, 8 the RX sensitivity) in the
// current unit for the current radio kind.
const char* SgLevelText(int column);

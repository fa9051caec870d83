/*
 * Applies a value typed on the tone table screen. A tone is turned into generator counts and kept
 * in this table, while the period and gap go into ActiveToneTiming under the current table of the
 * open list. The unit, the limits and the current table all come from that open list, so a column
 * does nothing to the values when the object it needs is not set.
 */
#include "model/ToneFreqTable.h"

#include <algorithm>

#include "model/Codecs.h"
#include "model/FormatTimings.h"
#include "model/ModelGlobals.h"
#include "model/ToneCode.h"
#include "model/ToneFreqTables.h"
#include "model/ToneGlobals.h"
#include "model/ToneTiming.h"

namespace {
bool ValidTable(int t) { return t >= 0 && t < ToneFreqTables::kTables; }
}  // namespace

void ToneFreqTable::SetCellText(int column, const std::string& text) {
  const double number = ParseDecimalText(text);
  const ToneFreqTables* open = ActiveToneFreqTables;
  const int current = open ? open->currentTable : -1;
  if (column >= 1 && column <= 16 && open && open->toneUnit > 0.0) {
    const int i = column - 1;
    double f = number;
    // Zero means no tone and escapes the lower limit. With limits of 300 and 3000, 250 becomes 300
    // and 3500 becomes 3000.
    if (f < open->minHz && f != 0.0) f = open->minHz;
    if (f > open->maxHz) f = open->maxHz;
    // The tone unit comes from the file: a tiny one must not overflow the word.
    values[i] = RoundIntoRange(f / open->toneUnit, 0, 0xFFFE);
    if (ActiveFormatTimings && ActiveToneTiming && ValidTable(current)) {
      // The window is computed from the stored count, not the typed number, so it fits the tone
      // after rounding. Each tone has two neighbouring window values: index 3 uses places 6 and 7.
      const double hz = RoundToDecimals(values[i] * open->toneUnit, 0);
      int* window = &ActiveFormatTimings->entries[current][2 * i];
      FormatTimings::DecoderWindow(hz, ActiveToneTiming->decodeTick,
                                   ActiveToneTiming->decodeBandwidth, window[0], window[1]);
    }
  } else if (column == 17 && ActiveToneTiming && ValidTable(current)) {
    // Typing a period also resets the gap to one and a half times it, in steps of 5 ms: 40 ms
    // gives 60 ms, stored as 12.
    const double f = std::clamp(number, 5.0, 255.0);
    ActiveToneTiming->tonePeriod[current] = static_cast<int>(f);
    ActiveToneTiming->toneGap[current] = static_cast<int>(f * 1.5 / 5);
  } else if (column == 18 && ActiveToneTiming && ValidTable(current)) {
    // Rounded down to steps of 5 ms: 62 is stored as 12 and shown as 60. The clamp keeps the gap
    // between 5 and 1275 ms.
    ActiveToneTiming->toneGap[current] = static_cast<int>(std::clamp(number / 5, 1.0, 255.0));
  }
  DataModified = 1;
}

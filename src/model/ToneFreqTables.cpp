/*
 * Holds the tone tables together with the unit that turns their counts into Hz, and moves both
 * between memory and an image. A count times toneUnit is the frequency, so changing the unit alone
 * shifts every tone kept as a count. Tone text comes from the table asked for, whereas period and
 * gap text come from ActiveToneTiming.
 */
#include "model/ToneFreqTables.h"

#include <cstdio>

#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/ToneAccessors.h"
#include "model/ToneGlobals.h"
#include "model/ToneTiming.h"

namespace {
// A table is 16 words of two bytes, hence 32 bytes: table 2 starts 64 bytes after the base.
int TableOffset(int t, int productType) {
  return FieldOffsetByType(Area::ToneTable, kToneTableBase + 32 * t, productType);
}
std::string Format(const char* fmt, int v) {
  // Sixteen bytes hold any 32-bit number: at most 11 characters and the terminator.
  char buf[16];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}
}  // namespace

void ToneFreqTables::LoadFromImage(const std::uint8_t* img) {
  LoadFromLayout(img, GetProductType());
}

void ToneFreqTables::LoadFromLayout(const std::uint8_t* img, int productType) {
  currentRow = 1;
  for (int t = 0; t < kTables; ++t)
    fgetWordList16(img + TableOffset(t, productType), tables[t].values);
  toneUnit = fgetToneUnitByType(img, productType) / double(kToneUnitWordScale);
}

void ToneFreqTables::StoreToImage(std::uint8_t* img) const {
  for (int t = 0; t < kTables; ++t)
    fsetWordList16(img + TableOffset(t, GetProductType()), tables[t].values);
  // Truncated like the radio's word, but a unit read from the image must
  // give its word back despite the binary fraction (0.0029 x 10000 < 29).
  fsetToneUnitWord(img, static_cast<unsigned>(toneUnit * kToneUnitWordScale + 1e-6));
}

// Table 13 does not depend on the unit, so it can serve as the source when the unit changes. The
// new unit must be set before the loop: 10000 tenths are 1000 Hz, which at a unit of 0.5 would be
// 2000 counts. Where table 13 has 0, the count in table 12 stays as it is; tables 0-11 keep their
// counts.
void ToneFreqTables::SetToneClock(bool handheld) {
  toneUnit = handheld ? kHandheldToneUnit : kMobileToneUnit;
  for (int i = 0; i < ToneFreqTable::kTones; ++i) {
    const int tenths = tables[kFrequencyTable].values[i];
    if (tenths != 0)
      tables[kCountTable].values[i] =
          static_cast<int>(RoundToDecimals(tenths / 10.0 / toneUnit, 0));
  }
}

bool ToneFreqTables::GetCellText(int table, int column, std::string& text) const {
  if (table < 0 || table >= kTables) return false;
  if (column >= 1 && column <= 16) {
    text = Format(
        "%5d", static_cast<int>(RoundToDecimals(tables[table].values[column - 1] * toneUnit, 0)));
    return true;
  }
  if (column != 17 && column != 18) return false;
  // Period and gap belong to the current table, not to the table passed in, which is only checked
  // for range. The open list's choice goes before this object's own, matching where
  // ToneFreqTable::SetCellText writes.
  const int current = ActiveToneFreqTables ? ActiveToneFreqTables->currentTable : currentTable;
  if (!ActiveToneTiming || current < 0 || current >= kTables) return false;
  // The gap is kept in steps of 5 ms, so a stored 12 reads as 60.
  text = column == 17 ? Format("%3d", ActiveToneTiming->tonePeriod[current])
                      : Format("%4d", ActiveToneTiming->toneGap[current] * 5);
  return true;
}

void ToneFreqTables::SetCellText(int table, int column, const std::string& text) {
  if (table >= 0 && table < kTables)
    tables[table].SetCellText(column, text);
  else
    DataModified = 1;
}

void ToneFreqTables::MarkModified(int, int) { DataModified = 1; }

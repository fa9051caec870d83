/*
 * Moves the decode table between its entries and the signalling area of a radio image, and passes
 * the grid's cell operations on to single entries. Loading and storing each settle on one layout,
 * handheld or mobile, which fixes the base offset, the record size and the record format together.
 * An entry number outside the table is ignored, or answered with false when text is asked for.
 */
#include "model/ToneDecodes.h"

#include "model/RadioImage.h"
#include "model/ToneAccessors.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"

namespace {
int RecordSize(bool handheld) { return handheld ? kDecodeSizeHandheld : kDecodeSizeMobile; }
int RecordBase(bool handheld) {
  // The offset lookup takes a product type, not a layout flag, so handheld is passed as 2 and
  // mobile as 0.
  return FieldOffsetByType(Area::Signalling, kDecodeBase, handheld ? 2 : 0);
}
}  // namespace

ToneDecodes::ToneDecodes() {
  for (int i = 0; i < kCount; ++i) entries[i].decodeNo = i;
  SetDefaults5Tone();
}

void ToneDecodes::SetDefaults(bool twoTone) {
  for (int i = 0; i < kCount; ++i) entries[i].SetDefaults(i == kGroupEntry, twoTone);
}
void ToneDecodes::SetDefaults2Tone() { SetDefaults(true); }
void ToneDecodes::SetDefaults5Tone() { SetDefaults(false); }

// Puts the grid back on its first row and entry. Records lie back to back, so entry 3 starts three
// record sizes after the base.
void ToneDecodes::LoadRecords(const std::uint8_t* img, bool handheld) {
  currentRow = 1;
  currentEntry = 0;
  const int base = RecordBase(handheld);
  for (int i = 0; i < kCount; ++i) {
    entries[i].decodeNo = i;
    entries[i].extract(img + base + i * RecordSize(handheld), handheld);
  }
}

// One layout selector for base, size and format: a product type that counts
// as mobile reads mobile records throughout.
void ToneDecodes::LoadFromImage(const std::uint8_t* img) { LoadRecords(img, IsHandheldLayout()); }

void ToneDecodes::LoadFromOtherLayout(const std::uint8_t* sourceImage, bool sourceIsHandheld) {
  LoadRecords(sourceImage, sourceIsHandheld);
}

void ToneDecodes::format(std::uint8_t* img) const {
  const bool handheld = IsHandheldLayout();
  const int base = RecordBase(handheld);
  for (int i = 0; i < kCount; ++i)
    entries[i].format(img + base + i * RecordSize(handheld), handheld);
}

namespace {
bool ValidEntry(int entry) { return entry >= 0 && entry < ToneDecodes::kCount; }
}  // namespace

void ToneDecodes::CellAction(int entry, int column) {
  if (ValidEntry(entry)) entries[entry].CellAction(column);
}

bool ToneDecodes::GetCellText(int entry, int column, std::string& text) {
  return ValidEntry(entry) && entries[entry].GetCellText(column, text);
}

void ToneDecodes::SetCellText(int entry, int column, const std::string& text) {
  if (!ValidEntry(entry)) return;
  // Text that is empty or starts with a blank counts as no code. A system has decode flags for
  // entries 0-15 only, so the group entry is left out.
  if (entry < kGroupEntry && column == DecodeColumn::kCode && (text.empty() || text[0] == ' ') &&
      ActiveToneSystems)
    ActiveToneSystems->MarkDecodeUnused(entry);
  entries[entry].SetCellText(column, text);
}

/*
 * Moves the 16 call systems between memory and a radio image and hands grid edits to the single
 * entries. Load, store and cell edits first set up scratch lists read from an image, and these
 * stay in scope while the entries check their references against them.
 */
#include "model/ToneSystems.h"

#include "model/ToneAccessors.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "model/ToneGlobals.h"

namespace {
int RecordOffset(int i) { return FieldOffset(Area::Signalling, kSystemBase + i * kSystemSize); }
}  // namespace

ToneSystems::ToneSystems() { SetDefaults5Tone(); }

void ToneSystems::SetDefaults(bool twoTone) {
  for (auto& e : entries) e.SetDefaults(twoTone);
}
void ToneSystems::SetDefaults2Tone() { SetDefaults(true); }
void ToneSystems::SetDefaults5Tone() { SetDefaults(false); }

void ToneSystems::LoadFromImage(const std::uint8_t* img) {
  ScratchList<ToneEncodes> encodes(ScratchToneEncodes, img);
  currentRow = 1;
  currentEntry = 0;
  for (int i = 0; i < kCount; ++i) entries[i].LoadFromRecord(img + RecordOffset(i));
}

void ToneSystems::StoreToImage(std::uint8_t* img) {
  // Has to exist before the first entry is stored, because storing drops references to unused
  // encodes.
  ScratchList<ToneEncodes> encodes(ScratchToneEncodes, img);
  for (int i = 0; i < kCount; ++i) entries[i].StoreToRecord(img + RecordOffset(i));
}

void ToneSystems::CellAction(int entry, int column) {
  if (entry < 0 || entry >= kCount) return;
  ScratchList<ToneDecodes> decodes(ScratchToneDecodes, RadioImage);
  ScratchList<ToneEncodes> encodes(ScratchToneEncodes, RadioImage);
  entries[entry].CellAction(column);
}

void ToneSystems::MarkDecodeUnused(int k) {
  // kCount is the number of systems, but it also fits the decode index, as decodeOff has 16
  // places.
  if (k < 0 || k >= kCount) return;
  for (auto& e : entries) e.decodeOff[k] = 1;
}

/*
 * Reads and writes the 32 encode records of an image and answers the encode grid. Storing goes
 * beyond the entries' own records: the systems in the same image are stored again, and one common
 * setting changes when no entry is selected. The order of the steps in StoreToImage therefore
 * matters.
 */
#include "model/ToneEncodes.h"

#include "model/ModelGlobals.h"
#include "model/ToneAccessors.h"
#include "model/ToneCommon2.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"

namespace {
int RecordOffset(int i) { return FieldOffset(Area::Signalling, kEncodeBase + i * kEncodeSize); }
}  // namespace

ToneEncodes::ToneEncodes() {
  // Numbers come before defaults because only the entry numbered 0 gets a code and is selected.
  for (int i = 0; i < kCount; ++i) entries[i].encodeNo = i;
  SetDefaults5Tone();
}

void ToneEncodes::SetDefaults(bool twoTone) {
  for (auto& e : entries) e.SetDefaults(twoTone);
}
void ToneEncodes::SetDefaults2Tone() { SetDefaults(true); }
void ToneEncodes::SetDefaults5Tone() { SetDefaults(false); }

void ToneEncodes::LoadFromImage(const std::uint8_t* img) {
  currentRow = 1;
  for (int i = 0; i < kCount; ++i) {
    entries[i].encodeNo = i;
    entries[i].LoadFromRecord(img + RecordOffset(i));
  }
}

// The systems are read before the new records are written and stored after
// them, so that their encode references are checked against the new codes.
void ToneEncodes::StoreToImage(std::uint8_t* img) {
  ScratchList<ToneSystems> systems(ScratchToneSystems, img);
  bool anySelected = false;
  for (int i = 0; i < kCount; ++i) {
    entries[i].StoreToRecord(img + RecordOffset(i));
    // Read after StoreToRecord, which may just have cleared selected on an entry without a code.
    anySelected = anySelected || entries[i].selected == 1;
  }
  systems.get()->StoreToImage(img);
  if (!anySelected) {
    // The common settings are loaded first so that storing them again carries the image's own
    // values for everything except pttCall, where 1 is off.
    ToneCommon2 common;
    common.LoadFromImage(img);
    common.pttCall = 1;
    common.StoreToImage(img);
  }
}

void ToneEncodes::CellAction(int entry, int column) {
  if (entry >= 0 && entry < kCount) entries[entry].CellAction(column);
}

bool ToneEncodes::GetCellText(int entry, int column, std::string& text) {
  if (entry < 0 || entry >= kCount) return false;
  if (column == EncodeColumn::kCode) {
    entries[entry].GetIdText(text);
    return true;
  }
  // The tag can be shown and edited only when the set-up has a display.
  if (column == EncodeColumn::kTag && HasDisplay()) {
    text = entries[entry].tag;
    return true;
  }
  return false;
}

void ToneEncodes::SetCellText(int entry, int column, const std::string& text) {
  if (entry < 0 || entry >= kCount) return;
  if (column == EncodeColumn::kCode) SetPaddedCode(entries[entry].code, text);
  // The record takes a tag of 12, so longer text is cut at entry.
  if (column == EncodeColumn::kTag && HasDisplay()) entries[entry].tag = CutText(text, 12);
  DataModified = 1;
}

/*
 * Loads, edits and stores one of two 16-entry tone tables in the signalling area. Each table has
 * in-use bits, pairs of encode and decode bytes, and five-byte names, all located by the small
 * offset functions. Loading and storing pick the table by tableIndex, while the cell methods
 * change only the entries in memory and set DataModified, so edits reach the image through
 * StoreToImage.
 */
#include "model/SelTones.h"

#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/SignalPickers.h"
#include "model/ToneAccessors.h"

namespace {
constexpr int kNoCode = 0xFF;

// Places of entry a of table t, from the area's first byte.
int InUseByte(int t, int a) { return 2 * t + a / 8; }
// Encode and decode bytes alternate. Entry 9 of table 1 has its in-use bit in byte 3, its codes in
// bytes 54 and 55 and its name from byte 193.
int EncodeByte(int t, int a) { return 4 + 32 * t + 2 * a; }
int DecodeByte(int t, int a) { return 5 + 32 * t + 2 * a; }
int NameByte(int t, int a) { return 68 + 80 * t + 5 * a; }

// Bit 7 selects DCS and the low seven bits are the code index: 0x85 is DCS index 5. The 0xFF test
// must come first, or an unused side would read as DCS. An index beyond its list keeps the kind
// but becomes 0, as 0x40 does (CTCSS 64 of 50).
void ReadSide(unsigned codeByte, bool inUse, int& kind, int& code) {
  kind = code = 0;
  if (!inUse || codeByte == kNoCode) return;
  kind = (codeByte & 0x80) ? SelTone::kDcs : SelTone::kCtcss;
  code = codeByte & 0x7F;
  if (code >= (kind == SelTone::kDcs ? SelTone::kDcsCodes : SelTone::kCtcssCodes)) code = 0;
}

// The highest DCS index, 109, gives 0xED, so a valid code cannot be mistaken for kNoCode.
std::uint8_t CodeByte(int kind, int code) {
  return static_cast<std::uint8_t>((kind == SelTone::kDcs ? 0x80 : 0) | (code & 0x7F));
}

bool ValidEntry(int e) { return e >= 0 && e < SelTones::kCount; }
}  // namespace

void SelTones::LoadFromImage(const std::uint8_t* img) {
  currentRow = 1;
  currentEntry = 0;
  const std::uint8_t* area = img + FieldOffset(Area::Signalling, kSelToneBase);
  const int t = tableIndex & 1;
  for (int a = 0; a < kCount; ++a) {
    SelTone& e = entries[a];
    const bool inUse = (area[InUseByte(t, a)] >> (a % 8)) & 1;
    ReadSide(area[DecodeByte(t, a)], inUse, e.decodeKind, e.decodeCode);
    ReadSide(area[EncodeByte(t, a)], inUse, e.encodeKind, e.encodeCode);
    const std::uint8_t* p = area + NameByte(t, a);
    int len = 0;
    // The name ends at its last character above 31; trailing control bytes are dropped and SetName
    // pads with blanks.
    for (int i = 0; i < 5; ++i)
      if ((p[i] & 0x7F) > 31) len = i + 1;
    std::string name;
    for (int i = 0; i < len; ++i) name += static_cast<char>(p[i] & 0x7F);
    e.SetName(name);
  }
}

void SelTones::StoreToImage(std::uint8_t* img) const {
  std::uint8_t* area = img + FieldOffset(Area::Signalling, kSelToneBase);
  const int t = tableIndex & 1;
  for (int a = 0; a < kCount; ++a) {
    const SelTone& e = entries[a];
    std::uint8_t& inUse = area[InUseByte(t, a)];
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << (a % 8));
    area[DecodeByte(t, a)] = kNoCode;
    // Both sides share this bit, so it is cleared once here and then set by either side that has a
    // kind. Clearing it again for the encode side would lose a decode-only entry.
    inUse &= static_cast<std::uint8_t>(~bit);
    if (e.decodeKind > 0) {
      inUse |= bit;
      area[DecodeByte(t, a)] = CodeByte(e.decodeKind, e.decodeCode);
    }
    area[EncodeByte(t, a)] = kNoCode;
    if (e.encodeKind > 0) {
      inUse |= bit;
      area[EncodeByte(t, a)] = CodeByte(e.encodeKind, e.encodeCode);
    }
    for (int i = 0; i < 5; ++i) area[NameByte(t, a) + i] = static_cast<std::uint8_t>(e.name[i]);
  }
}

void SelTones::CellAction(int entry, int column) {
  if (ValidEntry(entry)) {
    SelTone& e = entries[entry];
    if (column == 2) {
      // The kind steps none, CTCSS, DCS and back to none. Column 2 makes the encode side follow
      // the decode side; column 3 moves encode alone. The code restarts at 0 because an index from
      // one list does not fit the other.
      e.decodeKind = e.encodeKind = (e.decodeKind + 1) % 3;
      e.decodeCode = e.encodeCode = 0;
    } else if (column == 3) {
      e.encodeKind = (e.encodeKind + 1) % 3;
      e.encodeCode = 0;
    }
  }
  DataModified = 1;
}

bool SelTones::GetCellText(int entry, int column, std::string& text) const {
  if (!ValidEntry(entry) || column != 1) return false;
  entries[entry].GetNameText(text);
  return true;
}

void SelTones::SetCellText(int entry, int column, const std::string& text) {
  if (ValidEntry(entry) && column == 1) entries[entry].SetName(text);
  DataModified = 1;
}

void SelTones::PickCode(int entry, int column) {
  if (!ValidEntry(entry) || (column != 2 && column != 3)) return;
  SelTone& e = entries[entry];
  // References let the picked value go straight back to the side that was chosen.
  int& kind = column == 2 ? e.decodeKind : e.encodeKind;
  int& code = column == 2 ? e.decodeCode : e.encodeCode;
  if (kind == SelTone::kNone) {
    SignalBeep();
    return;
  }
  TonePickRequest req{kind, code, column};
  // No row chosen (-1) keeps the code.
  if (RunTonePick(req) && req.value >= 0) {
    code = req.value;
    DataModified = 1;
  }
}

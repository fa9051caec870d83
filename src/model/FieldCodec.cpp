/*
 * Reads and writes numbers, packed decimals and fixed-width texts in a buffer the codec does not
 * own, as a descriptor table directs. GetValue and SetValue choose by kind between the raw and the
 * decimal path. The decimal path itself goes through GetRaw and SetRaw, so bit position, byte
 * order, inversion and scaling are handled there alone. Table and buffer must outlive the codec,
 * and byteBase and bitBase move every numeric field until Init sets them back to 0.
 */
#include "model/FieldCodec.h"

#include <algorithm>

namespace {
// Where a field lies: its first byte, the shift of its lowest bit, the bytes
// it spans and its mask within them.
struct Span {
  std::uint8_t* first;
  int shift;
  int bytes;
  std::uint64_t mask;
};

// Bit offset 10 and width 12 give the second byte, shift 2, (2 + 12 + 7) / 8 = 2 bytes and mask
// 0x3FFC. Shift plus width must stay within 64 bits, or the top of the mask is lost.
Span SpanOf(const FieldDescriptor& d, std::uint8_t* buffer, int byteBase, int bitBase) {
  int p = d.bitOffset + bitBase;
  Span s;
  s.first = buffer + byteBase + d.byteOffset + p / 8;
  s.shift = p % 8;
  s.bytes = (s.shift + d.width + 7) / 8;
  // Shifting a 64-bit one by 64 is undefined, so the full width has its own case.
  std::uint64_t ones = d.width >= 64 ? ~0ull : (1ull << d.width) - 1;
  s.mask = ones << s.shift;
  return s;
}

std::uint64_t ReadBE(const std::uint8_t* p, int n) {
  std::uint64_t v = 0;
  for (int k = 0; k < n; ++k) v = (v << 8) | p[k];
  return v;
}

void WriteBE(std::uint8_t* p, int n, std::uint64_t v) {
  for (int k = n - 1; k >= 0; --k, v >>= 8) p[k] = static_cast<std::uint8_t>(v);
}

int Digits(const FieldDescriptor& d) { return (d.width + 3) / 4; }
}  // namespace

void FieldCodec::Init(const FieldDescriptor* table, int count, std::uint8_t* buffer) {
  table_ = table;
  // A negative count becomes 0, which makes every index invalid.
  count_ = std::clamp(count, 0, 255);
  buffer_ = buffer;
  byteBase = 0;
  bitBase = 0;
}

int FieldCodec::GetDefault(int i) const { return Valid(i) ? table_[i].defaultValue : -1; }

int FieldCodec::GetValue(int i) const {
  if (!Valid(i)) return -1;
  switch (table_[i].kind) {
    case 0:
      return GetRaw(i);
    case 1:
      return GetBcd(i);
    default:
      return -1;
  }
}

void FieldCodec::SetValue(int i, int v) {
  if (!Valid(i)) return;
  if (table_[i].kind == 0)
    SetRaw(i, v);
  else if (table_[i].kind == 1)
    SetBcd(i, v);
}

// Undoes SetRaw in reverse: position first, then inversion, then scaling.
int FieldCodec::GetRaw(int i) const {
  if (!Valid(i)) return -1;
  const FieldDescriptor& d = table_[i];
  Span s = SpanOf(d, buffer_, byteBase, bitBase);
  std::uint64_t v = 0;
  if (d.byteOrder == 0) {
    for (int k = 0; k < s.bytes; ++k) v |= (s.first[k] & ((s.mask >> (8 * k)) & 0xFF)) << (8 * k);
  } else {
    // The span is computed without scaleAmount, so the raised mask must still fall inside its
    // bytes. Width 4, shift 0 and amount 4 give mask 0xF0: byte 0x5A reads as 5.
    std::uint64_t mask = d.scaleKind == 2 ? s.mask << d.scaleAmount : s.mask;
    v = ReadBE(s.first, s.bytes) & mask;
  }
  if (!d.keepPosition) {
    v >>= s.shift;
    if (d.scaleKind == 2) v >>= d.scaleAmount;
  }
  // Inversion is logical, not bitwise: whatever is non-zero becomes 0.
  if (d.invert) v = v == 0 ? 1 : 0;
  if (d.scaleKind == 3) v *= static_cast<std::uint64_t>(d.scaleAmount);
  if (d.scaleKind == 4 && d.scaleAmount != 0) v /= static_cast<std::uint64_t>(d.scaleAmount);
  return static_cast<int>(v);
}

void FieldCodec::SetRaw(int i, int value) {
  if (!Valid(i) || table_[i].readOnly) return;
  const FieldDescriptor& d = table_[i];
  Span s = SpanOf(d, buffer_, byteBase, bitBase);
  // Going through 32 bits keeps a negative value from being sign-extended into the upper half of a
  // wide field.
  std::uint64_t v = static_cast<std::uint32_t>(value);
  // Integer division drops the remainder: with amount 5, a value of 12 is stored as 2 and reads
  // back as 10.
  if (d.scaleKind == 3 && d.scaleAmount != 0) v /= static_cast<std::uint64_t>(d.scaleAmount);
  if (d.scaleKind == 4) v *= static_cast<std::uint64_t>(d.scaleAmount);
  if (d.invert) v = v == 0 ? 1 : 0;
  if (!d.keepPosition) v <<= s.shift;
  if (d.byteOrder == 0) {
    // The value is cut to the field, so that a wide value cannot spill
    // into the neighbouring bits.
    for (int k = 0; k < s.bytes; ++k) {
      auto m = static_cast<std::uint8_t>(s.mask >> (8 * k));
      auto b = static_cast<std::uint8_t>(v >> (8 * k));
      s.first[k] = static_cast<std::uint8_t>((s.first[k] & ~m) | (b & m));
    }
  } else {
    std::uint64_t mask = s.mask;
    if (d.scaleKind == 2) {
      mask <<= d.scaleAmount;
      v <<= d.scaleAmount;
    }
    std::uint64_t n = ReadBE(s.first, s.bytes);
    WriteBE(s.first, s.bytes, (n & ~mask) | (v & mask));
  }
}

// Takes the digits from the lowest nibble up: 0x123 gives 3 + 20 + 100 = 123.
int FieldCodec::GetBcd(int i) const {
  if (!Valid(i)) return -1;
  auto raw = static_cast<unsigned>(GetRaw(i));
  int v = 0;
  int scale = 1;
  for (int k = 0; k < Digits(table_[i]); ++k, raw >>= 4, scale *= 10)
    v += static_cast<int>(raw & 0xF) * scale;
  return v;
}

// Packs from the highest digit the field holds and drops those above it: 1234 in a 12-bit field
// becomes 0x234.
void FieldCodec::SetBcd(int i, int v) {
  if (!Valid(i) || table_[i].readOnly) return;
  int n = Digits(table_[i]);
  int power = 1;
  for (int k = 1; k < n; ++k) power *= 10;
  unsigned packed = 0;
  for (int k = 0; k < n; ++k, power /= 10)
    packed = (packed << 4) | static_cast<unsigned>((v / power) % 10);
  SetRaw(i, static_cast<int>(packed));
}

// Width counts characters here, and the bit offsets play no part. The text ends at a zero byte or
// at the full width.
std::string FieldCodec::GetText(int i) const {
  if (!Valid(i)) return {};
  const FieldDescriptor& d = table_[i];
  const std::uint8_t* p = buffer_ + byteBase + d.byteOffset;
  std::string text;
  for (int k = 0; k < d.width && p[k] != 0; ++k) text += DecodeChar(static_cast<char>(p[k]));
  return text;
}

// Cuts a long text and fills a short one with scaleKind, which is not encoded. A full-width text
// gets no terminator, and a non-zero pad reads back as part of the text.
void FieldCodec::SetText(int i, const std::string& text) {
  if (!Valid(i) || table_[i].readOnly) return;
  const FieldDescriptor& d = table_[i];
  std::uint8_t* p = buffer_ + byteBase + d.byteOffset;
  for (int k = 0; k < d.width; ++k) {
    char c =
        k < static_cast<int>(text.size()) ? EncodeChar(text[k]) : static_cast<char>(d.scaleKind);
    p[k] = static_cast<std::uint8_t>(c);
  }
}

std::uint32_t FieldCodec::SwapBytes(std::uint32_t w) {
  return (w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) | (w << 24);
}

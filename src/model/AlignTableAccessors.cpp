/*
 * Reads and writes the frequency-point table inside the radio image and interpolates between
 * points. EntryOffset locates an entry for the accessors, while InterpolateAlignValue works on
 * arrays its caller has already filled. Indexes are not checked, so callers must stay within the
 * table.
 */
#include "model/AlignTableAccessors.h"

#include "model/ChannelBlock.h"

namespace {
int EntryOffset(int i) {
  return FieldOffset(Area::StatusAlign, kAlignTableOffset + kAlignEntrySize * i);
}
}  // namespace

int fgetAlignPoint(const std::uint8_t* img, int i) {
  return static_cast<int>(GetBE(img, EntryOffset(i), 2));
}
void fsetAlignPoint(std::uint8_t* img, int i, int v) {
  SetBE(img, EntryOffset(i), 2, static_cast<unsigned>(v) & 0xFFFF);
}

int fgetAlignColumn(const std::uint8_t* img, int column, int i) {
  std::uint8_t b = img[EntryOffset(i) + 2 + column];
  return AlignColumnSigned(column) ? GetSignMagnitude(b) : b;
}
void fsetAlignColumn(std::uint8_t* img, int column, int i, int v) {
  img[EntryOffset(i) + 2 + column] =
      AlignColumnSigned(column) ? MakeSignMagnitude(v) : static_cast<std::uint8_t>(v & 0xFF);
}

int InterpolateAlignValue(int f, const int points[kAlignPoints], const int values[kAlignPoints]) {
  auto at = [&](int i) { return static_cast<long long>(points[i]) * 10000; };
  if (f < at(0)) return values[0];
  if (f >= at(kAlignPoints - 1)) return values[kAlignPoints - 1];
  int i = 0;
  while (i < kAlignPoints - 2 && !(at(i) <= f && f < at(i + 1))) ++i;
  if (values[i] == values[i + 1]) return values[i];
  double span = static_cast<double>(at(i + 1) - at(i));
  // Repeated or descending points can leave no positive span to divide by.
  if (span <= 0) return values[i];
  double d = values[i] + (values[i + 1] - values[i]) * static_cast<double>(f - at(i)) / span;
  // The cast drops the fraction toward zero: halfway between -3 and -2, d is -2.5, whole is -2 and
  // the result is -3.
  int whole = static_cast<int>(d);
  double frac = d - whole;
  if (d > 0 && frac >= 0.5) return whole + 1;
  if (d < 0 && frac <= -0.5) return whole - 1;
  return whole;
}

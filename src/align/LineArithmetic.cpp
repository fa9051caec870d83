/*
 * Fits a tuning line through measured values and evaluates it at other frequencies. LineThrough
 * builds the two slopes around the centre point; LineValue and LineOffset both evaluate through
 * LineAt and differ only in their clamp.
 */
#include "align/LineArithmetic.h"

#include <algorithm>
#include <cstdlib>

#include "model/Codecs.h"

namespace {
int LineAt(int fRef, int vRef, int slopeAbove, int slopeBelow, int f, double scale) {
  // The product is widened before the division, which drops the fraction: with vRef 100,
  // slopeBelow 50 and f 3 below fRef, 150 / 100 gives 1, so 99.
  const long long t = f < fRef ? vRef - static_cast<long long>(fRef - f) * slopeBelow / 100
                               : vRef + static_cast<long long>(f - fRef) * slopeAbove / 100;
  return static_cast<int>(RoundHalfAway(static_cast<double>(t), 0) * scale);
}
}  // namespace

int LineSlope(int fa, int fb, int va, int vb) {
  if (fa == fb) return 0;
  const double s = (vb - va) * 100.0 / (fb - fa);
  return std::min(255, std::abs(static_cast<int>(RoundHalfAway(s, 0))));
}

int LineSlopeTruncated(int fa, int fb, int va, int vb) {
  if (fa == fb) return 0;
  int s = (vb - va) * 100 / (fb - fa);
  if (s < -127) s = -s;
  return std::min(255, s);
}

void LineThrough(int line[4], int fl, int fc, int fh, const int v[3]) {
  line[0] = fc;
  line[1] = v[1];
  line[2] = LineSlope(fc, fh, v[1], v[2]);
  // Taken from the centre downwards; both differences change sign, so the slope does not.
  line[3] = LineSlope(fc, fl, v[1], v[0]);
}

int LineValue(int fRef, int vRef, int slopeAbove, int slopeBelow, int f, double scale) {
  return std::clamp(LineAt(fRef, vRef, slopeAbove, slopeBelow, f, scale), 0, 255);
}

int LineOffset(int fRef, int vRef, int slopeAbove, int slopeBelow, int f, double scale) {
  return std::clamp(LineAt(fRef, vRef, slopeAbove, slopeBelow, f, scale), -127, 127);
}

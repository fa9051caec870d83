#pragma once
// Alignment lines: a value as a function of frequency around a reference
// point. Frequencies in 100 kHz units, slopes as value change x 100 per
// 100 kHz, kept as magnitudes: a line rises with the frequency on both sides.

// Magnitude of the slope through two points, rounded, 0-255.
int LineSlope(int fa, int fb, int va, int vb);
// Signed slope by integer division; below -127 negated, capped at 255.
int LineSlopeTruncated(int fa, int fb, int va, int vb);
// The line {fc, v[1], slope above, slope below} through the values v tuned at
// the low, centre and high frequencies.
void LineThrough(int line[4], int fl, int fc, int fh, const int v[3]);
// The line's value at f, times scale, clamped to 0-255.
int LineValue(int fRef, int vRef, int slopeAbove, int slopeBelow, int f, double scale);
// The same clamped to -127..127.
int LineOffset(int fRef, int vRef, int slopeAbove, int slopeBelow, int f, double scale);

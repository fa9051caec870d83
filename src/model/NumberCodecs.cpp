/*
 * Rounds numbers, turns frequencies into integer units of 1/100000 MHz and sums image words.
 * FreqTextToUnits parses the text itself, then hands the number to FreqToUnits, so text and number
 * round alike: 146.52 gives 14652000.
 */
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

#include "model/Codecs.h"

double RoundHalfAway(double x, int decimals) {
  return decimals == 0 ? std::round(x) : std::round(x * 10.0) / 10.0;
}

// Halves go up for positive x only; a negative x is cut towards zero, so -2.7 gives -2.
double RoundToDecimals(double x, int k) {
  double scaled = k == 0 ? x : x * 10.0;
  double cut = std::trunc(scaled);
  if (scaled - cut >= 0.5) cut += 1.0;
  return k == 0 ? cut : cut / 10.0;
}

int RoundIntoRange(double x, int lo, int hi) {
  // Written as a negation so that NaN gives lo.
  if (!(x >= lo)) return lo;
  if (x >= hi) return hi;
  return static_cast<int>(RoundToDecimals(x, 0));
}

int FreqToUnits(double mhz) {
  double units = RoundHalfAway(mhz * 100000.0, 0);
  // NaN and out-of-range values are caught here because casting them to int is undefined.
  if (std::isnan(units)) return 0;
  if (units <= INT_MIN) return INT_MIN;
  if (units >= INT_MAX) return INT_MAX;
  return static_cast<int>(units);
}

int FreqTextToUnits(const std::string& text) {
  // The leading decimal number, read the same under any locale.
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  // std::from_chars takes no plus sign, so start is set after it.
  if (i < text.size() && text[i] == '+') ++i;
  size_t start = i;
  if (i < text.size() && text[i] == '-') ++i;
  auto digits = [&] {
    size_t n = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++n;
    return n;
  };
  size_t n = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    n += digits();
  }
  if (n == 0) return 0;
  double mhz = 0.0;
  std::from_chars(text.data() + start, text.data() + i, mhz, std::chars_format::fixed);
  return FreqToUnits(mhz);
}

// n counts big-endian words, so 2 x n bytes are read.
unsigned WordSum16(const std::uint8_t* data, int n) {
  unsigned sum = 0;
  for (int i = 0; i < n; ++i) sum += data[2 * i] * 256u + data[2 * i + 1];
  return sum & 0xFFFF;
}

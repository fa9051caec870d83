#pragma once
// IDs of the P25 pages in the channel table's ID display format: 0 shows
// and reads them as hexadecimal, 1 as decimal.
#include <string>

constexpr int kP25IdMax = 9999999;  // 0x98967F

// The display format of the current channel table (0 when there is none).
int P25IdFormat();
// "%06X" (format 0) or "%d" (format 1).
std::string FormatP25Id(long value, int format);
// The leading digits of text in the format; no digits reads 0. Large
// inputs saturate above kP25IdMax instead of overflowing.
long ParseP25Id(const std::string& text, int format);

/*
 * Packs and unpacks the fields of a channel record that need more than a plain bit copy, chiefly
 * the frequencies. To store one, RxWord or TxWord turns it into a divider code and a check
 * constant, and PllCode::Write spreads these over the group. To load one, PllCode::Read rebuilds
 * the code, which is multiplied by the step. Both directions must be given the same step row and
 * spacing, and for receive the same offset and side, or the frequency comes back different.
 */
#include "model/ChannelBlock.h"

#include "model/Codecs.h"

const int PllStepTable[4][4] = {
    {500, 500, 500, 1000},
    {625, 625, 625, 1250},
    {250, 250, 250, 250},
    {125, 125, 125, 125},
};

namespace {
int Step(int row, int spacing) { return PllStepTable[row & 3][spacing & 3]; }

constexpr int kNacHigh = 0;
constexpr int kNacLow = 1;
// NAC 0x293 is stored as byte 0x29 and high nibble 3; the low nibble of the second byte is kept,
// which for transmit holds KeySlot.
void SetNac(std::uint8_t* b, int off, unsigned v) {
  b[off + kNacHigh] = static_cast<std::uint8_t>((v >> 4) & 0xFF);
  SetBits(b, off + kNacLow, 4, 4, v & 0xF);
}
unsigned GetNac(const std::uint8_t* b, int off) {
  return (static_cast<unsigned>(b[off + kNacHigh]) << 4) | GetBits(b, off + kNacLow, 4, 4);
}
}  // namespace

int PllCode::Read(const std::uint8_t* g) {
  int f = g[0] >> 4;
  int m = ((g[0] & 0x0F) << 8) | g[1];
  // Low-band codes (small dividers) are written with a negative M; every
  // valid code has M below 0x800, so the top bit is its sign.
  if (m & 0x800) m -= 0x1000;
  int a = g[2] >> 4;
  int b = g[2] & 0x0F;
  int n = 64 * m + 72 * a + 65 * b + 200;
  return 8 * n + f;
}

// Inverse of Read; n must be at least 8 to keep the remainder from going negative. Code 30000
// gives n 3750, f 0, r 30, b 6, a 3 and m 46, and Read returns 64*46 + 72*3 + 65*6 + 200 = 3750.
// Byte g[3] is left alone because it holds the correction.
void PllCode::Write(std::uint8_t* g, int code, int k) {
  int n = code / 8;
  int f = code % 8;
  int r = (n - 8) % 64;
  int b = r % 8;
  int a = r / 8;
  int m = (n - 8) / 64 - 3 - b - a;
  g[2] = static_cast<std::uint8_t>(a * 16 + b);
  g[1] = static_cast<std::uint8_t>(m & 0xFF);
  g[0] = static_cast<std::uint8_t>(f * 16 + ((m >> 8) & 0x0F));
  unsigned check = static_cast<unsigned>(code - k) & 0xFFFF;
  g[4] = static_cast<std::uint8_t>(check >> 8);
  g[5] = static_cast<std::uint8_t>(check & 0xFF);
}

// Unlike Write, this also zeroes the correction in the fourth byte.
void PllCode::Clear(std::uint8_t* g) {
  for (int i = 0; i < 6; ++i) g[i] = 0;
}

int GetSignMagnitude(std::uint8_t v) { return (v & 0x80) ? -(v & 0x7F) : (v & 0x7F); }

// -5 becomes 0x85. The magnitude must fit in seven bits, as higher bits are masked off.
std::uint8_t MakeSignMagnitude(int v) {
  return v < 0 ? static_cast<std::uint8_t>(0x80 | ((-v) & 0x7F))
               : static_cast<std::uint8_t>(v & 0x7F);
}

// Bit 7 belongs to DtmfAni unless aniType is 1, so reader and writer must agree on aniType.
unsigned fgetChSignalType(const std::uint8_t* b, int aniType) {
  return GetBits(b, 4, 5, aniType == 1 ? 3 : 2);
}
void fsetChSignalType(std::uint8_t* b, int aniType, unsigned v) {
  SetBits(b, 4, 5, aniType == 1 ? 3 : 2, v);
}

unsigned fgetChRxNac(const std::uint8_t* b) { return GetNac(b, 42); }
void fsetChRxNac(std::uint8_t* b, unsigned v) {
  // Must come before SetNac, which puts the low NAC digit in this byte's high nibble.
  b[43] = 0;
  SetNac(b, 42, v);
}
unsigned fgetChTxNac(const std::uint8_t* b) { return GetNac(b, 44); }
void fsetChTxNac(std::uint8_t* b, unsigned v) { SetNac(b, 44, v); }
unsigned fgetChTgid(const std::uint8_t* b) { return GetBE(b, 46, 2); }
void fsetChTgid(std::uint8_t* b, unsigned v) { SetBE(b, 46, 2, v & 0xFFFF); }

std::string fgetChTag(const std::uint8_t* b) { return GetNameText(b + 28, 12); }
void fsetChTag(std::uint8_t* b, const std::string& tag) { SetNameText(b + 28, tag, 12); }

int fgetChRxFrequency(const std::uint8_t* b, int stepRow, int spacing, int band, double offsetMHz,
                      int side) {
  const std::uint8_t* g = b + kRxPllOffset;
  if (PllCode::IsEmpty(g)) return band != 0 ? 45000000 : 15000000;
  int f = PllCode::Read(g) * Step(stepRow, spacing);
  int off = FreqToUnits(offsetMHz);
  return side == 1 ? f - off : f + off;
}

namespace {
// The divider code of a frequency and the constant its check word is taken from.
struct PllWord {
  int code;
  int k;
};

PllWord RxWord(int freq, int stepRow, int spacing, int band, double offsetMHz, int side,
               int subBand) {
  // Rounded as the decoder rounds it: truncating the binary product can
  // leave it 10 Hz low and the code a step off.
  const int t = FreqToUnits(offsetMHz);
  int x = side == 1 ? freq + t : freq - t;
  // A sum one unit short of a multiple of ten would lose a whole step in the division: 19499999 at
  // step 500 would give 38999 instead of 39000.
  if (x % 10 == 9) ++x;
  // k shifts only the stored check word; Read ignores it, so it does not affect the decoded
  // frequency.
  int k = 0;
  if (subBand != 0)
    k = band == 0 ? 0xA000 : 0;
  else if (spacing == 0)
    k = (band >= 1 && band <= 3) ? 0xA000 : 0;
  else
    k = (band == 0 && spacing == 1 && stepRow == 2) ? 0x8000 : 0;
  return {x / Step(stepRow, spacing), k};
}

PllWord TxWord(int freq, int stepRow, int spacing, int band, int subBand) {
  int x = freq;
  if (x % 5 == 4) ++x;
  int k = 0;
  if (spacing == 0)
    k = (band >= 1 && band <= 3 && subBand == 0) ? 0xA000 : 0;
  else if (band == 0 && spacing == 1 && stepRow == 2)
    k = 0x8000;
  else if (band == 0 && spacing == 2 && stepRow == 3)
    k = 0x14000;
  return {x / Step(stepRow, spacing), k};
}
}  // namespace

void fsetChRxFrequency(std::uint8_t* b, int freq, int stepRow, int spacing, int band,
                       double offsetMHz, int side, int subBand) {
  std::uint8_t* g = b + kRxPllOffset;
  if (freq == 0) {
    PllCode::Clear(g);
    return;
  }
  const PllWord w = RxWord(freq, stepRow, spacing, band, offsetMHz, side, subBand);
  PllCode::Write(g, w.code, w.k);
}

int fgetChTxFrequency(const std::uint8_t* b, int stepRow, int spacing, int band) {
  const std::uint8_t* g = b + kTxPllOffset;
  if (PllCode::IsEmpty(g)) return band != 0 ? 45000000 : 15000000;
  return PllCode::Read(g) * Step(stepRow, spacing);
}

void fsetChTxFrequency(std::uint8_t* b, int freq, int stepRow, int spacing, int band, int subBand) {
  std::uint8_t* g = b + kTxPllOffset;
  if (freq == 0) {
    PllCode::Clear(g);
    return;
  }
  const PllWord w = TxWord(freq, stepRow, spacing, band, subBand);
  PllCode::Write(g, w.code, w.k);
}

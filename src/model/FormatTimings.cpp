/*
 * Keeps the decoder windows of the tone tables, moves them to and from the image, and computes
 * those of the 2-tone table from its frequencies. ComputeFormat12 changes the entries only; a
 * store must follow for the image to get them.
 */
#include "model/FormatTimings.h"

#include "model/Codecs.h"
#include "model/ToneAccessors.h"
#include "model/ToneFreqTables.h"

namespace {
// The widest window word: 0xFFFF is the erased word, which reads back as 0.
constexpr int kMaxStoredTicks = 0xFFFE;

// Each table takes 64 bytes: 32 words of two bytes.
int EntryOffset(int t, int productType) {
  return FieldOffsetByType(Area::ToneTable, kFormatTimingBase + 64 * t, productType);
}
}  // namespace

void FormatTimings::LoadFromImage(const std::uint8_t* img) {
  currentRow = 1;
  for (int t = 0; t < kFormats; ++t)
    fgetWordList32(img + EntryOffset(t, GetProductType()), entries[t]);
}

void FormatTimings::StoreToImage(std::uint8_t* img) const {
  for (int t = 0; t < kFormats; ++t)
    fsetWordList32(img + EntryOffset(t, GetProductType()), entries[t]);
}

// The caller names the layout here, while LoadFromImage takes the current one.
void FormatTimings::LoadFormat12(const std::uint8_t* img, int productType) {
  fgetWordList32(img + EntryOffset(kTwoToneFormat, productType), entries[kTwoToneFormat]);
}

void FormatTimings::StoreFormat12(std::uint8_t* img, int productType) const {
  fsetWordList32(img + EntryOffset(kTwoToneFormat, productType), entries[kTwoToneFormat]);
}

void FormatTimings::DecoderWindow(double hz, int decodeTick, int decodeBandwidth, int& lower,
                                  int& upper) {
  lower = upper = 0;
  if (hz <= 0.0 || decodeTick <= 0) return;
  // The tone's period in microseconds over the tick length, which decodeTick gives in units of
  // 1/10000 microsecond. For 1000 Hz and 10000 this is 1000 ticks; a bandwidth of 20 thousandths
  // then gives 980 to 1020.
  const double period = (1.0 / hz * 1000000.0) / (decodeTick / 10000.0);
  const double band = period * decodeBandwidth / 1000.0;
  lower = RoundIntoRange(period - band, 0, kMaxStoredTicks);
  upper = RoundIntoRange(period + band, 0, kMaxStoredTicks);
}

void FormatTimings::ComputeFormat12(int, const ToneFreqTables& tables, int decodeTick,
                                    int decodeBandwidth) {
  for (int i = 0; i < ToneFreqTable::kTones; ++i) {
    const int v = tables.tables[ToneFreqTables::kFrequencyTable].values[i];
    // Limits lie in pairs: tone 3 fills values 6 and 7. A frequency of 0 leaves both at 0.
    int* window = &entries[kTwoToneFormat][2 * i];
    DecoderWindow(v / 10.0, decodeTick, decodeBandwidth, window[0], window[1]);
  }
}

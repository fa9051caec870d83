/*
 * Builds a complete radio image for alignment. A temporary RadioSetup supplies the band limits and
 * stands in as the global while the default image, the setup and the test channels are written in
 * turn. Each channel is encoded from a table record into its block of the image.
 */
#include "align/ReferenceChannels.h"

#include <memory>

#include "align/CAlignEngine.h"
#include "model/ChannelTable.h"
#include "model/DefaultImage.h"
#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"

namespace {
constexpr int kStep = 10000;  // 100 kHz in 10 Hz units

// Integer division rounds down to a whole 100 kHz step, so 13794000 becomes 13790000.
int OnGrid(int f) { return f / kStep * kStep; }

struct Point {
  int low, centre, high;
};

// Test points 5% inside the band edges and in the middle.
Point PointsOf(int low, int high) {
  // For a band of 13600000 to 17400000 the margin is 190000, giving 13790000, 15500000 and
  // 17210000.
  const int margin = (high - low) / 20;
  return {OnGrid(low + margin), OnGrid((low + high) / 2), OnGrid(high - margin)};
}
}  // namespace

void BuildReferenceImage(int productType, int band, int variant, std::uint8_t* image) {
  RadioSetup setup;
  setup.productType = static_cast<std::uint8_t>(productType);
  setup.band = static_cast<std::uint8_t>(band);
  setup.txPowerMid = static_cast<std::uint8_t>(variant & 1);
  double offset = 0;
  int low = 0, high = 0, subLow = 0, subHigh = 0;
  setup.SetupBand(band, offset, low, high, subLow, subHigh);
  RadioSetup* saved = TheRadioSetup;
  // The global must point at the local setup until the last channel is encoded; it is put back
  // before the local one goes out of scope.
  TheRadioSetup = &setup;

  BuildDefaultImage(band, productType, image);
  setup.StoreToImage(image);
  const Point main = PointsOf(low, high);
  // Without a usable sub-band the later channels reuse the main band's points.
  const bool hasSubBand = subLow > 0 && subHigh > subLow;
  const Point sub = hasSubBand ? PointsOf(subLow, subHigh) : main;

  auto table = std::make_unique<ChannelTable>();
  std::uint8_t* area = image + FieldOffset(Area::Channel, kChannelAreaMobile);
  for (int t = 0; t < kAlignChannels; ++t) {
    ChannelData& c = table->records[t];
    c.SetDefaults();
    c.flags = 1;
    c.bandwidth = 1;
    int f = main.centre;
    if (t == 0) f = main.low;
    if (t == 2) f = main.high;
    if (t == 4 || t == 16 || t == 25 || t == 27) c.bandwidth = 0;
    if (t == 10 || t == 22) {
      c.bandwidth = 0;
      c.p25TxMode = c.p25RxMode = 1;
    }
    if (t == 24 || t == 25) {
      c.txToneKind = 1;
      c.txCtcss = 12;  // 100.0 Hz
    }
    if (t == 26 || t == 27) {
      c.txToneKind = 2;
      c.txDcs = 0;  // 023
    }
    if (t >= 28) {
      // Channels 28, 29 and 30 get low, centre and high; 31 to 33 repeat them.
      const int p = (t - 28) % 3;
      f = p == 0 ? sub.low : (p == 1 ? sub.centre : sub.high);
      c.subBand = hasSubBand ? 1 : 0;
    }
    c.rxFreq = c.txFreq = f;
    std::uint8_t* block = ChannelTable::GetBlock(area, t);
    table->EncodeChannel(t, block, image);
    if (c.subBand) {
      // A radio without the sub-band unit cannot hold the frequency: its
      // sub-band points then lie in the main band.
      ChannelData check;
      // The block is decoded again, because a changed frequency is the only sign that the encoding
      // could not hold it.
      check.LoadFromBlock(block, image);
      if (check.rxFreq != f) {
        const int p = (t - 28) % 3;
        c.subBand = 0;
        c.rxFreq = c.txFreq = p == 0 ? main.low : (p == 1 ? main.centre : main.high);
        table->EncodeChannel(t, block, image);
      }
    }
  }
  TheRadioSetup = saved;
}

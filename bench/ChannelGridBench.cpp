#include <benchmark/benchmark.h>

#include <algorithm>

#include "channel/CKM31View.h"
#include "model/ChannelColumns.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "platform/HeadlessHost.h"

namespace {
// The channel view over a data set: productType 2 gives a handheld with
// 512 channels in 32 groups of 16; 0 a mobile set whose first group holds
// the most a group can (255).
struct BenchView {
  HeadlessHost host;
  RadioSetup setup;
  OptionState options;
  ImageBytes image{};
  ChannelTable table;
  CKM31View view;
  explicit BenchView(int productType) {
    setup.productType = static_cast<std::uint8_t>(productType);
    TheRadioSetup = &setup;
    TheOptionState = &options;
    RadioImage = image.data();
    setup.SetupBand(0, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                    SubBandHighLimit);
    setup.lcdType = 1;
    TheChannelTable = &table;
    std::fill(std::begin(table.groupCounts), std::end(table.groupCounts), 0);
    if (productType == 0) {
      table.groupCounts[0] = 255;
      table.groupCounts[1] = 246;
    } else {
      for (int g = 0; g < kGroups; ++g) table.groupCounts[g] = 16;
    }
    for (int j = 0; j < kChannelRecords; ++j) {
      ChannelData& c = table.records[j];
      c.flags = 1;
      c.rxFreq = 14600000 + 1250 * j;
      c.txFreq = c.rxFreq + 60000;
      c.rxToneKind = j % 3;
      c.txToneKind = (j + 1) % 3;
      c.p25RxMode = j % 3;
      c.p25TxMode = (j / 3) % 3;
      c.compander = j % 2;
    }
    std::fill(ItemVisible, ItemVisible + kItemGroupCount, 1);
    table.SetGroup(0);
    view.Create();
    view.GotoDlgCtrl(CKM31View::kGridId);
  }
};

// Every channel of a 512-channel handheld rebuilt from the model: the full
// refresh of each of its 32 groups.
void BM_RebuildAll512Channels(benchmark::State& state) {
  BenchView b(2);
  for (auto _ : state) {
    for (int g = 0; g < kGroups; ++g) {
      b.table.SetGroup(g);
      b.view.RefreshAll();
    }
    benchmark::DoNotOptimize(b.view.Grid().GetRows());
  }
}
BENCHMARK(BM_RebuildAll512Channels)->Unit(benchmark::kMillisecond);

// The full refresh of the largest group (255 rows).
void BM_RebuildLargestGroup(benchmark::State& state) {
  BenchView b(0);
  for (auto _ : state) {
    b.view.RefreshAll();
    benchmark::DoNotOptimize(b.view.Grid().GetRows());
  }
}
BENCHMARK(BM_RebuildLargestGroup)->Unit(benchmark::kMillisecond);

// One typed receive frequency committed into the model and its cells
// refreshed, in a 255-row grid.
void BM_EditReceiveFrequency(benchmark::State& state) {
  BenchView b(0);
  const int row = b.view.RowOfChannel(100);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    b.table.SetCellText(100, kColRxFreq, flip ? "146.5" : "147.5");
    b.view.RefreshCell(100, row, kColRxFreq);
  }
}
BENCHMARK(BM_EditReceiveFrequency)->Unit(benchmark::kMicrosecond);

// Space on a check cell: the cell action and its refresh through the keys.
void BM_ToggleCheckCell(benchmark::State& state) {
  BenchView b(0);
  b.view.Grid().SetRow(b.view.RowOfChannel(100));
  b.view.Grid().SetCol(kColCompander);
  for (auto _ : state) b.view.InputKey(VK_SPACE);
}
BENCHMARK(BM_ToggleCheckCell)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();

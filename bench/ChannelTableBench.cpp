/*
 * Times both directions of the channel table's conversion, image bytes to records and records to
 * image bytes. Each benchmark builds its own filled model ahead of its timed loop, so the setup is
 * not measured, and every pass then works on that same table and image.
 */
#include <benchmark/benchmark.h>

#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

namespace {
// A handheld with a display: 512 channels in 32 groups of 16.
struct BenchModel {
  RadioSetup setup;
  ImageBytes image{};
  ChannelTable table;
  BenchModel() {
    setup.productType = 2;
    TheRadioSetup = &setup;
    RadioImage = image.data();
    setup.SetupBand(1, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                    SubBandHighLimit);
    setup.band = 1;
    setup.lcdType = 1;
    TheChannelTable = &table;
    table.LoadFromImage(image.data());
    for (int g = 0; g < kGroups; ++g) table.groupCounts[g] = 16;
    for (int j = 0; j < kChannelRecords; ++j) {
      table.records[j].flags = 1;
      // With j = 511 the receive value ends at 40319375, still below the first transmit value of
      // 41000000.
      table.records[j].rxFreq = 40000000 + 625 * j;
      table.records[j].txFreq = 41000000 + 625 * j;
      table.records[j].rxToneKind = j % 3;
    }
    // Puts the records set above into the image; without this BM_DecodeTable would decode the
    // bytes as they were before the channels were filled in.
    table.StoreToImage(image.data());
  }
};

void BM_DecodeTable(benchmark::State& state) {
  BenchModel m;
  for (auto _ : state) {
    m.table.LoadFromImage(m.image.data());
    benchmark::DoNotOptimize(m.table.records[511].rxFreq);
  }
  state.SetLabel("time per table of 512 channels");
}

void BM_StoreTable(benchmark::State& state) {
  BenchModel m;
  for (auto _ : state) {
    m.table.StoreToImage(m.image.data());
    benchmark::DoNotOptimize(m.image[kChannelAreaHandheld]);
  }
  state.SetLabel("time per table of 512 channels");
}
}  // namespace

BENCHMARK(BM_DecodeTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreTable)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

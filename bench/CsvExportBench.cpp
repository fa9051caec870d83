#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ExportModelEnv.h"
#include "TempDir.h"
#include "model/ChannelTable.h"
#include "model/ModelPasses.h"
#include "platform/HeadlessHost.h"
#include "report/CCsvExport.h"
#include "report/CCsvWriter.h"

namespace {
// The default handheld image with all 512 channels in use, 32 groups of 16.
void FillChannels(ExportModelEnv& env) {
  for (int g = 0; g < kGroups; ++g) env.table.groupCounts[g] = 16;
  for (int j = 0; j < kChannelRecords; ++j) {
    ChannelData& c = env.table.records[j];
    c.flags = 1;
    c.rxFreq = 15000000 + 1250 * j;
    c.txFreq = 15000000 + 1250 * j;
    c.rxToneKind = j % 3;
    c.tag = "CH" + std::to_string(j + 1);
  }
  StoreModelToImage();
  LoadModelFromImage();
}

// Goal: under 20 ms for the whole file, written and put in place.
void BM_ExportFullHandheld(benchmark::State& state) {
  HeadlessHost host;
  ExportModelEnv env(ExportImage::Handheld);
  FillChannels(env);
  TempDir dir;
  for (auto _ : state) {
    CCsvWriter writer;
    writer.SetOption("Dialog", "OFF");
    writer.SetOption("FilePath", dir.File("export.csv"));
    CCsvExport csv;
    if (!csv.Run(writer)) state.SkipWithError("the export failed");
  }
  state.SetLabel("time per export of a 512-channel handheld");
}

// The sections alone, the rows formatted and dropped: the export's own share
// of the time above (the rest is the disk's, the file made durable).
void BM_ExportSectionsOnly(benchmark::State& state) {
  HeadlessHost host;
  ExportModelEnv env(ExportImage::Handheld);
  FillChannels(env);
  for (auto _ : state) {
    CExportWriter writer;
    CCsvExport csv;
    if (!csv.WriteSections(writer)) state.SkipWithError("a section failed");
  }
  state.SetLabel("time per export of a 512-channel handheld, no file");
}
}  // namespace

BENCHMARK(BM_ExportSectionsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFullHandheld)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

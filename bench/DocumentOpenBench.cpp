/*
 * Times opening a data file from disk through the document. One full file is written ahead of the
 * loop, and every pass opens that same path again, so building and writing the model stay out of
 * the measurement.
 */
#include <benchmark/benchmark.h>

#include "TempDir.h"
#include "app/CKM31Doc.h"
#include "model/ChannelTable.h"
#include "model/DataFile.h"
#include "model/DataFolders.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "platform/HeadlessHost.h"

namespace {
// File Open of a full handheld file: 512 programmed channels in 32 groups of
// 16, the whole model decoded and checked for what it cannot store.
void OpenHandheldFile(benchmark::State& state) {
  TempDir dir;
  HeadlessHost host;
  DataFolders::SetProgramDirectory(dir.Path());
  DocumentHost frame;
  CKM31Doc doc(frame);
  doc.CreateDefaultModel(1, 2, 1);
  for (int g = 0; g < kGroups; ++g) TheChannelTable->groupCounts[g] = 16;
  for (int j = 0; j < kChannelRecords; ++j) {
    ChannelData& c = TheChannelTable->records[j];
    c.flags = 1;
    c.rxFreq = 40000000 + 625 * j;
    c.txFreq = 41000000 + 625 * j;
    c.rxStep = c.txStep = 1;
  }
  // WriteDataFile is handed RadioImage, not the table, so the records edited above must be stored
  // there first.
  StoreModelToImage();
  const std::string path = dir.File("full.k31h");
  if (!WriteDataFile(path, RadioImage, DataFileTrailer::FromGlobals())) {
    state.SkipWithError("cannot write the file");
    return;
  }
  for (auto _ : state) {
    doc.OpenDocumentFile(path);
    benchmark::DoNotOptimize(TheChannelTable->records[511].rxFreq);
  }
  // Checked once after the loop, which keeps the test itself out of the measured time.
  if (!host.MessageBoxes().empty()) state.SkipWithError("Open changed the file's values");
  state.SetLabel("time per Open of 512 channels");
  doc.FreeModel();
}
BENCHMARK(OpenHandheldFile)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>

#include "BenchApp.h"
#include "Signal/C2ToneSystem.h"
#include "model/DefaultImage.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "qt/QtHost.h"

namespace {
// The largest of the signalling grids (2-Tone System: 25 columns, 16
// systems, 400 cells of pictures and texts) filled again on a shown window,
// as the screen fills it when it opens.
void BM_FillTwoToneSystemGrid(benchmark::State& state) {
  App();
  QtHost host;
  RadioSetup setup;
  setup.lcdType = 1;
  OptionState options;
  ImageBytes image{};
  BuildDefaultImage(0, 0, image.data());
  TheRadioSetup = &setup;
  TheOptionState = &options;
  RadioImage = image.data();
  C2ToneSystem screen;
  screen.Create();
  screen.ShowWindow(true);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    screen.Cells().FillGrid();
    QCoreApplication::processEvents();
  }
  screen.DestroyWindow();
  RadioImage = nullptr;
  TheRadioSetup = nullptr;
  TheOptionState = nullptr;
}
BENCHMARK(BM_FillTwoToneSystemGrid)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include "BenchApp.h"
#include "TempDir.h"
#include "app/AllScreens.h"
#include "app/CKM31Doc.h"
#include "app/CMainFrame.h"
#include "app/FrameView.h"
#include "menus/128_mainframe.h"
#include "model/DataFolders.h"
#include "model/ModelPasses.h"
#include "qt/MainWindow.h"
#include "qt/QtHost.h"

namespace {
struct NoView : FrameView {
  void RefreshAll() override {}
  void UpdateStatusLines() override {}
  void PaintCurrentRow() override {}
  unsigned GetHelpContext() override { return 0; }
  bool OnViewCommand(int) override { return false; }
};

// The "Hardware" command of the main frame until its screen is shown (the
// first turn of the event loop that finds it visible); the screen is then
// cancelled, outside the measured time. Goal: under 20 ms.
void BM_HardwareCommandToShown(benchmark::State& state) {
  App();
  QtHost host;
  MainWindow window;
  host.SetMainWindow(&window);
  TempDir dir;
  DataFolders::SetProgramDirectory(dir.Path());
  CMainFrame frame;
  CKM31Doc doc{frame};
  NoView view;
  doc.CreateDefaultModel(0, 0, 1);
  StoreModelToImage();
  frame.Attach(&doc, nullptr);
  frame.SetView(&view);
  RegisterAllScreens(frame);
  frame.Create();
  window.show();
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point shown{};
    const Clock::time_point start = Clock::now();
    // Turns of the event loop until the screen's modal loop shows it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&shown, &watch] {
      QWidget* dialog = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isModal()) dialog = top;
      if (!dialog) return;
      shown = Clock::now();
      watch.stop();
      dialog->close();
    });
    watch.start(0);
    frame.OnCommand(ID_HARDWARE, BN_CLICKED);
    watch.stop();
    if (shown == Clock::time_point{}) {
      state.SkipWithError("the Hardware screen was not shown");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
  }
  doc.FreeModel();
}
BENCHMARK(BM_HardwareCommandToShown)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

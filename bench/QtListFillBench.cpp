#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <string>

#include "BenchApp.h"
#include "DialogTemplate.h"
#include "platform/Window.h"
#include "qt/QtHost.h"

namespace {
constexpr int kCombo = 10, kList = 11;
constexpr int kItems = 2200;  // the longest lists the screens fill (channels over all groups)

const ControlTemplate kControls[] = {
    {kCombo, ControlKind::Combo, "", WS_VISIBLE | WS_TABSTOP, 10, 10, 120, 200, 0},
    {kList, ControlKind::ListBox, "", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL, 10, 30, 120, 200, 0},
};
const DialogTemplate kTemplate{900, "Lists", "Courier New", 8, 0, 140, 240, kControls, 2};

// Fills one list of a shown window with kItems entries and selects one,
// as a screen does in its initialisation.
void Fill(benchmark::State& state, int id) {
  App();
  QtHost host;
  Window w;
  w.UseTemplate(&kTemplate);
  w.Create();
  w.ShowWindow(true);
  std::vector<std::string> texts;
  for (int i = 0; i < kItems; ++i) texts.push_back("CH" + std::to_string(i + 1) + " GROUP-01");
  for (auto _ : state) {
    Control& list = w.Item(id);
    list.ResetContent();
    for (const auto& t : texts) list.AddString(t);
    list.SetCurSel(kItems / 2);
    QCoreApplication::processEvents();
  }
  w.DestroyWindow();
}

void BM_FillCombo(benchmark::State& state) { Fill(state, kCombo); }
void BM_FillListBox(benchmark::State& state) { Fill(state, kList); }
BENCHMARK(BM_FillCombo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillListBox)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

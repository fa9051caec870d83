// Start-up of the program against a bare Qt main window (menu bar, toolbar,
// status bar), each a fresh process on the offscreen platform, side by side:
// the "ratio" counter is the program's time over the bare window's,
// "peak_ratio" its peak resident memory over the bare window's (a child
// starts as a copy of this bench, whose own size is the floor).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {
char kBareArg[] = "--bare-window";

// The bare window: shown, then the process ends once its loop runs.
int BareWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"&File", "&Edit", "&View", "&Help"})
    window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("&Item"));
  window.addToolBar(QStringLiteral("Standard"))->addAction(QStringLiteral("New"));
  window.statusBar()->showMessage(QStringLiteral("Ready"));
  window.resize(640, 540);
  window.show();
  QTimer::singleShot(1, &app, [&app] { app.exit(0); });
  return app.exec();
}

struct Outcome {
  double seconds;  // from fork to the end of the child
  double peakMiB;  // the child's peak resident memory
};

Outcome Run(const std::vector<std::string>& args, const std::string& runtimeDir) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("KM31WIN_EXIT_AFTER_MS", "1", 1);
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          double(usage.ru_maxrss) / 1024};
}

std::string Self() {
  std::vector<char> buf(4096);
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  return n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The two start in pairs, alternating which goes first; the ratio is the
// median of the pairs' ratios: on a shared machine single runs stray far and
// the machine's pace drifts, which both runs of a pair share.
void StartUpAgainstBareWindow(benchmark::State& state) {
  char dir[] = "/tmp/km31start.XXXXXX";
  const std::string runtimeDir = mkdtemp(dir) ? dir : "/tmp";
  const std::vector<std::string> program = {KM31WIN_PROGRAM};
  const std::vector<std::string> bare = {Self(), kBareArg};
  std::vector<double> programTimes, bareTimes, ratios;
  double programPeak = 0, barePeak = 0;
  bool programFirst = true;
  for (auto _ : state) {
    Outcome p{}, b{};
    if (programFirst) {
      p = Run(program, runtimeDir);
      b = Run(bare, runtimeDir);
    } else {
      b = Run(bare, runtimeDir);
      p = Run(program, runtimeDir);
    }
    programFirst = !programFirst;
    programTimes.push_back(p.seconds);
    bareTimes.push_back(b.seconds);
    if (b.seconds > 0) ratios.push_back(p.seconds / b.seconds);
    programPeak = std::max(programPeak, p.peakMiB);
    barePeak = std::max(barePeak, b.peakMiB);
    state.SetIterationTime(p.seconds);
  }
  const double programMedian = Median(programTimes), bareMedian = Median(bareTimes);
  state.counters["program_ms"] = 1000 * programMedian;
  state.counters["bare_ms"] = 1000 * bareMedian;
  state.counters["ratio"] = Median(ratios);
  state.counters["program_peak_MiB"] = programPeak;
  state.counters["bare_peak_MiB"] = barePeak;
  state.counters["peak_ratio"] = barePeak > 0 ? programPeak / barePeak : 0;
  rmdir(runtimeDir.c_str());
}
BENCHMARK(StartUpAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kBareArg) == 0) return BareWindow(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

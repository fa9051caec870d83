#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "platform/SafeFile.h"
#include "platform/SaveRecord.h"

namespace {
// A start that finds a sparse file of range(0) MiB under a record's name
// (a hand-made or damaged one): it sets it aside without reading it, in
// well under a second and a hundred megabytes. Each start runs in a child,
// whose peak memory is its own.
void DamagedRecordStart(benchmark::State& state) {
  const TempDir temp;
  const std::string& dir = temp.Path();
  if (dir.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  ::setenv("XDG_STATE_HOME", dir.c_str(), 1);
  const std::string target = dir + "/x.k31";
  const auto* name = reinterpret_cast<const std::uint8_t*>(target.data());
  const std::string folder = dir + "/KM31Win";
  const std::string record =
      folder + "/save-" + SaveRecord::Hex(SaveRecord::Hash(name, target.size())) + ".old";
  std::filesystem::create_directories(folder);
  double peakMiB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(record, std::ios::binary).close();
    std::filesystem::resize_file(record, static_cast<std::uintmax_t>(state.range(0)) << 20);
    state.ResumeTiming();
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(2);  // the start's message goes nowhere
      SafeFile::RecoverInterruptedSaves();
      ::_exit(std::filesystem::exists(record) ? 1 : 0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the record stayed");
    peakMiB = std::max(peakMiB, static_cast<double>(usage.ru_maxrss) / 1024);
  }
  state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(DamagedRecordStart)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

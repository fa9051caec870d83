#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppSettings.h"
#include "platform/IniFile.h"

namespace {
// A settings file of the given size: the program's own keys plus a large
// section of someone else's, then a start-up read of it. Start-up should not
// grow with the file beyond reading it once.
void SettingsStart(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "km31bench.XXXXXX").string();
  if (!::mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = dir + "/KM31Win.ini";
  {
    IniFile first(path);
    AppSettings::ReadAtStartup(first);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << "[Other]\r\n";
    for (long written = 0; written < state.range(0); written += 40)
      out << "Key" << written << "=some value of another program\r\n";
  }
  for (auto _ : state) {
    IniFile ini(path);
    AppSettings::ReadAtStartup(ini);
    benchmark::DoNotOptimize(ini.GetInt("Initialize", "COM_PORT", 0));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(dir);
}
BENCHMARK(SettingsStart)->Arg(12 << 10)->Arg(5 << 20)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <future>
#include <string>

#include "platform/SingleInstance.h"

namespace {
// The single-instance part of a run: lock, listen, one raise request from a
// second start (so the listener is back in its wait), exit.
void BM_StartAndExit(benchmark::State& state) {
  char tmpl[] = "/tmp/km31bench.XXXXXX";
  const char* dir = mkdtemp(tmpl);
  if (!dir) {
    state.SkipWithError("no temporary folder");
    return;
  }
  setenv("XDG_RUNTIME_DIR", dir, 1);
  for (auto _ : state) {
    SingleInstance instance("KM31Bench");
    if (instance.Acquire() != SingleInstance::Outcome::First) state.SkipWithError("lock held");
    std::promise<void> raised;
    std::future<void> raisedLater = raised.get_future();
    instance.Listen([&](SingleInstance::Answer answer) {
      raised.set_value();
      answer();
    });
    SingleInstance second("KM31Bench");
    if (second.Acquire() != SingleInstance::Outcome::HandedOver)
      state.SkipWithError("no hand-over");
    raisedLater.wait();
    instance.Release();
  }
  const std::string base = std::string(dir) + "/KM31Bench-" + std::to_string(getuid());
  unlink((base + ".lock").c_str());
  rmdir(dir);
}
BENCHMARK(BM_StartAndExit)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();

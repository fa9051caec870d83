// Upload and download of full images against the virtual radio paced at
// 38400 bit/s (11 bits a byte on the wire, echoes included). Prints the time
// from the handshake answer to the radio's restart, and its ratio to the
// wire-time minimum: every byte on the wire plus the waits the protocol
// mandates. Each transfer runs again beside a CPU load of two busy threads
// per core, started and stopped here; that run prints its ratio to the
// quiet one (goal: under 1.10, and no failure).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ModelPointers.h"
#include "VirtualRadio.h"
#include "dialogs/210_serial.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/FactoryImage.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "model/ShellGlobals.h"
#include "platform/HeadlessHost.h"
#include "serial/ByteIo.h"
#include "serial/NarrowbandRule.h"
#include "serial/PagePlan.h"
#include "serial/SerialGlobals.h"
#include "serial/ServiceFrames.h"
#include "serial/TransferGlobals.h"
#include "serial/TransferOperations.h"

namespace {
constexpr unsigned kLineRate = 38400;
constexpr double kByteSeconds = 11.0 / kLineRate;
constexpr double kHandshakeWait = 1.5;

struct Bench {
  std::vector<std::uint8_t> image = std::vector<std::uint8_t>(kImageSize);
  RadioSetup setup;
  ChannelTable channels;
  OptionState options;
  RadioTypeCode typeCode;
  std::unique_ptr<VirtualRadio> radio;
  std::unique_ptr<RsDrv> driver;
  HeadlessHost host;
  bool radioKeepsPace = false;

  explicit Bench(int kind) {
    static bool prepared = false;
    if (!prepared) FactoryImage::Prepare();
    prepared = true;
    FactoryImage::Copy(kind, 0, image.data());
    ModelPointers{image.data(), &setup, &channels, &options, &typeCode}.Install();
    LoadModelFromImage();
    setup.SetupBand(0, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                    SubBandHighLimit);
    // Every channel allotted: the largest plan of the kind.
    std::memset(RadioImage + 60, 0, 32);
    const int total = kind == 0 ? 501 : 512;
    for (int g = 0, left = total; left > 0; ++g, left -= 255)
      RadioImage[60 + g] = static_cast<std::uint8_t>(left > 255 ? 255 : left);
    NarrowRuleChannels(RadioImage);
    radio = std::make_unique<VirtualRadio>(kind == 0 ? 4 : 16);
    auto& m = radio->Memory();
    std::memcpy(m.data(), RadioImage, kImageSize);
    m[0] = 0x01;
    m[1] = 0x50;
    m[2] = 0;
    SetBE(m.data(), 502, 2, 0x0600);
    // A mobile set with all its channels has a display (the display bit is
    // also the mobile's LCD type).
    if (kind == 0) {
      m[40] |= 0x08;
      RadioImage[40] |= 0x08;
    }
    SetBE(m.data(), 4, 2, WordSum16(m.data() + 6, 17));
    radio->SetLineRate(kLineRate);
    // The loaded runs measure the program, not the simulation of the radio.
    radioKeepsPace = radio->KeepPaceUnderLoad();
    ComPort = radio->Path();
    BaudIndex = 2;
    driver = std::make_unique<RsDrv>();
    SerialDriver = driver.get();
    host.AnswerAllMessageBoxes(IDOK);
    host.SetModalTimeout(120000);
  }
  ~Bench() {
    SerialDriver = nullptr;
    ModelPointers{}.Install();
    BackupImage = nullptr;
  }

  // Runs operation; returns seconds from the handshake answer to the
  // restart, or -1 when the operation failed.
  double Run(int operation) {
    radio->PowerOn(0x50);
    host.ExpectModal(IDD_ACCESS_GAUGE, nullptr);
    if (RunTransferOperation(operation) != IDOK) return -1;
    // The radio's thread may take the restart frame a moment after the
    // worker sent it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (radio->Restarts() < 1 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (radio->Restarts() != 1) return -1;
    return static_cast<double>(radio->LastFrameNs() - radio->CloneModeSinceNs()) / 1e9;
  }
};

// Two busy threads per core for at most limit, stopped when it goes.
class CpuLoad {
 public:
  explicit CpuLoad(std::chrono::seconds limit) : until_(std::chrono::steady_clock::now() + limit) {
    const unsigned n = 2 * std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { Spin(); });
  }
  ~CpuLoad() {
    stop_ = true;
    for (auto& t : threads_) t.join();
  }
  CpuLoad(const CpuLoad&) = delete;
  CpuLoad& operator=(const CpuLoad&) = delete;
  std::size_t Threads() const { return threads_.size(); }

 private:
  void Spin() {
    volatile unsigned sink = 0;
    while (!stop_ && std::chrono::steady_clock::now() < until_)
      for (unsigned i = 0; i < 100000; ++i) sink = sink + i;
  }
  const std::chrono::steady_clock::time_point until_;
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

constexpr std::chrono::seconds kLoadLimit{300};

// Seconds of the quiet runs, by name, for the ratio of the loaded ones.
std::map<std::string, double>& QuietSeconds() {
  static std::map<std::string, double> seconds;
  return seconds;
}

void Report(benchmark::State& state, const char* name, double seconds, const VirtualRadio& radio,
            double mandatedWaits, const char* waitNote) {
  // The return wire carries every echo and every answer: all bytes both ways.
  const double wire = static_cast<double>(radio.BytesOut()) * kByteSeconds;
  const double minimum = wire + kHandshakeWait + mandatedWaits;
  state.counters["seconds"] = seconds;
  state.counters["minimum"] = minimum;
  state.counters["ratio"] = seconds / minimum;
  const double gaps = static_cast<double>(radio.ShortIdleGaps());
  std::printf(
      "%s: %.2f s for %llu bytes on the wire (%.2f s) + handshake wait %.2f s%s; "
      "ratio %.3f; the wire stood idle %.0f times between a byte and its answer, "
      "%.0f us each (%.2f s)\n",
      name, seconds, static_cast<unsigned long long>(radio.BytesOut()), wire, kHandshakeWait,
      waitNote, seconds / minimum, gaps,
      gaps > 0 ? static_cast<double>(radio.ShortIdleNs()) / gaps / 1e3 : 0.0,
      static_cast<double>(radio.ShortIdleNs()) / 1e9);
}

// The transfers measured, by operation and radio kind.
struct TransferKind {
  const char* name;
  int operation;
};

const TransferKind kTransfers[2][2] = {{{"upload, mobile 501 channels", kTransferUpload},
                                        {"upload, handheld 512 channels", kTransferUpload}},
                                       {{"download, mobile 501 channels", kTransferDownload},
                                        {"download, handheld 512 channels", kTransferDownload}}};

// Runs a transfer; returns its seconds (-1 failed) and prints its report.
double RunTransfer(benchmark::State& state, const TransferKind& t, int kind, bool loaded) {
  Bench b(kind);
  std::vector<std::uint8_t> backup(RadioImage, RadioImage + kImageSize);
  double waits = 0.0;
  char note[96] = "";
  if (t.operation == kTransferDownload) {
    BackupImage = backup.data();
    // Without the radio's display bit each head page is followed by 30 ms.
    const PagePlan plan = PagePlan::Current(RadioImage);
    const bool display = (b.radio->Memory()[40] & 0x08) != 0;
    const int pausedPages = display ? 0 : plan.HeadEnd() - plan.first - 1;
    waits = 0.005 + pausedPages * 0.030;
    std::snprintf(note, sizeof note, " + 5 ms + %d head-page pauses of 30 ms (%.2f s)", pausedPages,
                  pausedPages * 0.030);
  }
  std::unique_ptr<CpuLoad> load;
  if (loaded) load = std::make_unique<CpuLoad>(kLoadLimit);
  const double s = b.Run(t.operation);
  const std::size_t loadThreads = load ? load->Threads() : 0;
  load.reset();
  std::string name = t.name;
  if (loaded) name += ", beside " + std::to_string(loadThreads) + " busy threads";
  if (loaded && !b.radioKeepsPace) name += " (the radio shares the processors)";
  if (s < 0) {
    std::string boxes;
    for (const auto& box : b.host.MessageBoxes()) boxes += " \"" + box.text + "\"";
    std::printf("%s: FAILED:%s\n", name.c_str(), boxes.c_str());
    state.SkipWithError("the transfer failed");
    return s;
  }
  Report(state, name.c_str(), s, *b.radio, waits, note);
  return s;
}

void BM_Transfer(benchmark::State& state) {
  const TransferKind& t = kTransfers[state.range(0)][state.range(1)];
  const int kind = static_cast<int>(state.range(1));
  const bool loaded = state.range(2) != 0;
  for (auto _ : state) {
    auto& quiet = QuietSeconds();
    if (loaded && quiet.count(t.name) == 0) quiet[t.name] = RunTransfer(state, t, kind, false);
    const double s = RunTransfer(state, t, kind, loaded);
    if (!loaded) {
      quiet[t.name] = s;
      continue;
    }
    const double base = quiet[t.name];
    if (s < 0 || base <= 0) continue;
    state.counters["loaded_ratio"] = s / base;
    std::printf("%s: beside the load %.2f s, quiet %.2f s: ratio %.3f (goal under 1.10)\n", t.name,
                s, base, s / base);
  }
}
// One flash block read whose reply stops for 150 ms part-way, against the
// same read without the pause: the cost of the pause (goal: under 0.5 s).
void BM_PausedReply(benchmark::State& state) {
  for (auto _ : state) {
    VirtualRadio radio;
    radio.SetLineRate(kLineRate);
    ComPort = radio.Path();
    RsDrv driver;
    SerialDriver = &driver;
    if (!OpenPort(2)) {
      state.SkipWithError("the port did not open");
      break;
    }
    radio.EnterCloneMode();
    std::uint8_t block[128];
    auto timed = [&] {
      const auto t0 = std::chrono::steady_clock::now();
      const int status = FlashReadBlock(2, block);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      return status == 0 ? s : -1.0;
    };
    const double plain = timed();
    radio.InjectFault({FaultKind::Pause, 0xF2, 0, 1, 40, 150});
    const double paused = timed();
    SerialDriver = nullptr;
    if (plain < 0 || paused < 0) {
      state.SkipWithError("the block read failed");
      break;
    }
    state.counters["pause_cost"] = paused - plain;
    std::printf(
        "flash block read: %.3f s; with a 150 ms pause inside the reply %.3f s: the pause "
        "costs %.3f s (goal under 0.5 s)\n",
        plain, paused, paused - plain);
  }
}
}  // namespace

BENCHMARK(BM_PausedReply)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Arguments: upload 0 or download 1, mobile 0 or handheld 1, quiet 0 or
// loaded 1; the quiet runs come first.
BENCHMARK(BM_Transfer)
    ->ArgsProduct({{0, 1}, {0, 1}, {0}})
    ->ArgsProduct({{0, 1}, {0, 1}, {1}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_MAIN();

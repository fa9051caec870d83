// Upload and download of full images against the virtual radio paced at
// 38400 bit/s (11 bits a byte on the wire, echoes included). Prints the time
// from the handshake answer to the radio's restart, and its ratio to the
// wire-time minimum: every byte on the wire plus the waits the protocol
// mandates.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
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
#include "serial/NarrowbandRule.h"
#include "serial/PagePlan.h"
#include "serial/SerialGlobals.h"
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

  // Runs operation; returns seconds from the handshake answer to the restart.
  double Run(int operation) {
    radio->PowerOn(0x50);
    host.ExpectModal(IDD_ACCESS_GAUGE, nullptr);
    RunTransferOperation(operation);
    return (radio->LastFrameNs() - radio->CloneModeSinceNs()) / 1e9;
  }
};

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
      waitNote, seconds / minimum, gaps, gaps > 0 ? radio.ShortIdleNs() / gaps / 1e3 : 0.0,
      radio.ShortIdleNs() / 1e9);
}

void BM_Upload(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Bench b(kind);
    const double s = b.Run(kTransferUpload);
    Report(state, kind == 0 ? "upload, mobile 501 channels" : "upload, handheld 512 channels", s,
           *b.radio, 0.0, "");
  }
}

void BM_Download(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Bench b(kind);
    std::vector<std::uint8_t> backup(RadioImage, RadioImage + kImageSize);
    BackupImage = backup.data();
    // Without the radio's display bit each head page is followed by 30 ms.
    const PagePlan plan = PagePlan::Current(RadioImage);
    const bool display = (b.radio->Memory()[40] & 0x08) != 0;
    const int pausedPages = display ? 0 : plan.HeadEnd() - plan.first - 1;
    const double s = b.Run(kTransferDownload);
    char note[96];
    std::snprintf(note, sizeof note, " + 5 ms + %d head-page pauses of 30 ms (%.2f s)", pausedPages,
                  pausedPages * 0.030);
    Report(state, kind == 0 ? "download, mobile 501 channels" : "download, handheld 512 channels",
           s, *b.radio, 0.005 + pausedPages * 0.030, note);
  }
}
}  // namespace

BENCHMARK(BM_Upload)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Download)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
